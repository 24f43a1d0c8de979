#pragma once

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>

#include <vector>

#include <halvane/graphics/Bitmap.h>
#include <halvane/graphics/Types.h>

// Sends a form's pixels to its window. With shared memory the pixels are copied into a segment
// that the server reads itself; otherwise one image, kept from push to push, carries them in the
// request. When the visual lays out pixels as the surface does, the surface goes out as it
// stands (no conversion); any other true-colour visual gets each pixel converted.
class TX11Push {
 public:
  TX11Push(Display* display, Window window, Visual* visual, int depth, bool sharedMemory);
  ~TX11Push();
  TX11Push(const TX11Push&) = delete;
  TX11Push& operator=(const TX11Push&) = delete;

  // Sends area (surface coordinates, clipped to it).
  void Push(const TBitmap& surface, const TRect& area);
  bool SharedMemory() const { return FShmImage != nullptr || FWantShm; }

 private:
  bool DirectLayout() const;
  void Prepare(int width, int height);
  bool CreateShmImage(int width, int height);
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
  XImage* FShmImage = nullptr;
  XShmSegmentInfo FShmInfo{};
  unsigned long FShmPutSerial = 0;
  XImage* FImage = nullptr;
  std::vector<char> FBuffer;
  int FWidth = 0;
  int FHeight = 0;
};
