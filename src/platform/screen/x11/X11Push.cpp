#include "platform/screen/x11/X11Push.h"

#include <sys/ipc.h>
#include <sys/shm.h>

#include <bit>
#include <cstring>

namespace {

bool gAttachFailed = false;

int NoteAttachError(Display*, XErrorEvent*) {
  gAttachFailed = true;
  return 0;
}

// The value of an 8-bit channel in a visual's channel mask.
unsigned long ToMask(unsigned channel, unsigned long mask) {
  if (mask == 0) return 0;
  const int shift = std::countr_zero(mask);
  const int bits = std::popcount(mask);
  const unsigned long value = bits >= 8 ? static_cast<unsigned long>(channel) << (bits - 8) : channel >> (8 - bits);
  return (value << shift) & mask;
}

}  // namespace

TX11Push::TX11Push(Display* display, Window window, Visual* visual, int depth, bool sharedMemory)
    : FDisplay(display),
      FWindow(window),
      FVisual(visual),
      FDepth(depth),
      FGC(XCreateGC(display, window, 0, nullptr)),
      FWantShm(sharedMemory),
      FDirect(false) {
  XSetGraphicsExposures(display, FGC, False);
}

TX11Push::~TX11Push() {
  DestroyImages();
  XFreeGC(FDisplay, FGC);
}

void TX11Push::DestroyImages() {
  if (FShmImage) {
    XShmDetach(FDisplay, &FShmInfo);
    XSync(FDisplay, False);
    shmdt(FShmInfo.shmaddr);
    FShmImage->data = nullptr;
    XDestroyImage(FShmImage);
    FShmImage = nullptr;
  }
  if (FImage) {
    // The pixels belong to the surface or to FBuffer, never to the image.
    FImage->data = nullptr;
    XDestroyImage(FImage);
    FImage = nullptr;
  }
  FBuffer.clear();
  FWidth = FHeight = 0;
}

bool TX11Push::CreateShmImage(int width, int height) {
  XImage* image = XShmCreateImage(FDisplay, FVisual, static_cast<unsigned>(FDepth), ZPixmap, nullptr, &FShmInfo,
                                  static_cast<unsigned>(width), static_cast<unsigned>(height));
  if (!image) return false;
  FShmInfo.shmid = shmget(IPC_PRIVATE, static_cast<size_t>(image->bytes_per_line) * static_cast<size_t>(height),
                          IPC_CREAT | 0600);
  if (FShmInfo.shmid < 0) {
    XDestroyImage(image);
    return false;
  }
  void* address = shmat(FShmInfo.shmid, nullptr, 0);
  if (address == reinterpret_cast<void*>(-1)) {
    shmctl(FShmInfo.shmid, IPC_RMID, nullptr);
    XDestroyImage(image);
    return false;
  }
  FShmInfo.shmaddr = image->data = static_cast<char*>(address);
  FShmInfo.readOnly = False;

  // A server that cannot reach the segment (another host or another namespace) refuses the
  // attach with an error, which must not end the program: the plain path takes over.
  XSync(FDisplay, False);
  gAttachFailed = false;
  auto previous = XSetErrorHandler(NoteAttachError);
  const bool attached = XShmAttach(FDisplay, &FShmInfo) != 0;
  XSync(FDisplay, False);
  XSetErrorHandler(previous);
  // Marked for removal now, so that the segment goes away with the last side to detach, even
  // when the program ends abruptly.
  shmctl(FShmInfo.shmid, IPC_RMID, nullptr);
  if (!attached || gAttachFailed) {
    shmdt(FShmInfo.shmaddr);
    image->data = nullptr;
    XDestroyImage(image);
    return false;
  }
  FShmImage = image;
  return true;
}

void TX11Push::Prepare(int width, int height) {
  if (width == FWidth && height == FHeight && (FShmImage || FImage)) return;
  DestroyImages();
  if (FWantShm && !CreateShmImage(width, height)) FWantShm = false;
  if (!FShmImage) {
    FImage = XCreateImage(FDisplay, FVisual, static_cast<unsigned>(FDepth), ZPixmap, 0, nullptr,
                          static_cast<unsigned>(width), static_cast<unsigned>(height), 32, 0);
    if (!FImage) return;
  }
  FWidth = width;
  FHeight = height;
  FDirect = DirectLayout();
  if (FImage && !FDirect) {
    FBuffer.assign(static_cast<size_t>(FImage->bytes_per_line) * static_cast<size_t>(height), 0);
    FImage->data = FBuffer.data();
  }
}

bool TX11Push::DirectLayout() const {
  const XImage& image = FShmImage ? *FShmImage : *FImage;
  const int hostOrder = std::endian::native == std::endian::little ? LSBFirst : MSBFirst;
  return image.bits_per_pixel == 32 && image.byte_order == hostOrder && image.red_mask == 0xFF0000 &&
         image.green_mask == 0xFF00 && image.blue_mask == 0xFF &&
         image.bytes_per_line == image.width * static_cast<int>(sizeof(TPixel));
}

unsigned long TX11Push::Convert(TPixel pixel) const {
  const XImage& image = FShmImage ? *FShmImage : *FImage;
  return ToMask((pixel >> 16) & 0xFF, image.red_mask) | ToMask((pixel >> 8) & 0xFF, image.green_mask) |
         ToMask(pixel & 0xFF, image.blue_mask);
}

void TX11Push::CopyArea(const TBitmap& surface, const TRect& area, XImage& image) {
  if (FDirect) {
    const size_t bytes = static_cast<size_t>(area.Width()) * sizeof(TPixel);
    for (int y = area.Top; y < area.Bottom; ++y) {
      std::memcpy(image.data + static_cast<size_t>(y) * static_cast<size_t>(image.bytes_per_line) +
                      static_cast<size_t>(area.Left) * sizeof(TPixel),
                  surface.ScanLine(y) + area.Left, bytes);
    }
    return;
  }
  for (int y = area.Top; y < area.Bottom; ++y) {
    const TPixel* row = surface.ScanLine(y);
    for (int x = area.Left; x < area.Right; ++x) XPutPixel(&image, x, y, Convert(row[x]));
  }
}

void TX11Push::Push(const TBitmap& surface, const TRect& area) {
  const TRect clipped = IntersectRect(area, Rect(0, 0, surface.Width(), surface.Height()));
  if (clipped.IsEmpty()) return;
  Prepare(surface.Width(), surface.Height());
  const auto w = static_cast<unsigned>(clipped.Width());
  const auto h = static_cast<unsigned>(clipped.Height());
  if (FShmImage) {
    // The server reads the segment when it carries out the put, so the segment is written again
    // only once it has; usually a later reply or event has said so already and no wait is needed.
    if (LastKnownRequestProcessed(FDisplay) < FShmPutSerial) XSync(FDisplay, False);
    CopyArea(surface, clipped, *FShmImage);
    FShmPutSerial = NextRequest(FDisplay);
    XShmPutImage(FDisplay, FWindow, FGC, FShmImage, clipped.Left, clipped.Top, clipped.Left, clipped.Top, w, h,
                 False);
    return;
  }
  if (!FImage) return;
  if (FDirect) {
    // The request is written out before XPutImage returns, so the image may borrow the surface.
    FImage->data = const_cast<char*>(reinterpret_cast<const char*>(surface.Pixels()));
  } else {
    CopyArea(surface, clipped, *FImage);
  }
  XPutImage(FDisplay, FWindow, FGC, FImage, clipped.Left, clipped.Top, clipped.Left, clipped.Top, w, h);
  if (FDirect) FImage->data = nullptr;
}
