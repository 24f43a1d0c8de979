#pragma once

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>

#include <vector>

#include <halvane/graphics/Bitmap.h>
#include <halvane/graphics/Types.h>

// Sends a form's pixels to its window. With shared memory the pixels are copied into one of two
// segments that the server reads itself, so that a push never writes the segment the server may
// still be reading: the one written last once the server has read it, else the other. The
// server's completion events tell when it has read one, so a push waits for the server only when
// it is two pushes behind. Otherwise one image, kept from
// push to push, carries the pixels in the request. When the visual lays out pixels as the surface does, the surface goes out as it
// stands (no conversion); any other true-colour visual gets each pixel converted.
class TX11Push {
 public:
  TX11Push(Display* display, Window window, Visual* visual, int depth, bool sharedMemory);
  ~TX11Push();
  TX11Push(const TX11Push&) = delete;
  TX11Push& operator=(const TX11Push&) = delete;

  // Sends area (surface coordinates, clipped to it).
  void Push(const TBitmap& surface, const TRect& area);
  bool SharedMemory() const { return FShm[0].Image != nullptr || FWantShm; }

 private:
  struct TShmSegment {
    XImage* Image = nullptr;
    XShmSegmentInfo Info{};
    // The request that last put this segment: the server has read it once it has processed that.
    unsigned long PutSerial = 0;
  };

  bool DirectLayout() const;
  void Prepare(int width, int height);
  bool CreateShmSegment(TShmSegment& segment, int width, int height);
  void WaitUntilRead(const TShmSegment& segment);
  void DropCompletions();
  void DestroyImages();
  void CopyArea(const TBitmap& surface, const TRect& area, XImage& image);
  unsigned long Convert(TPixel pixel) const;

  Display* FDisplay;
  Window FWindow;
  Visual* FVisual;
  int FDepth;
  GC FGC;
  bool FWantShm;
  bool FDirect;
  TShmSegment FShm[2];
  int FLastShm = 0;
  int FCompletionType;
  XImage* FImage = nullptr;
  std::vector<char> FBuffer;
  int FWidth = 0;
  int FHeight = 0;
};
