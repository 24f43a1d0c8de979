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

struct TCompletionMatch {
  int Type;
  Window Drawable;
};

Bool IsCompletionFor(Display*, XEvent* event, XPointer match) {
  const auto& wanted = *reinterpret_cast<const TCompletionMatch*>(match);
  return event->type == wanted.Type && reinterpret_cast<const XShmCompletionEvent*>(event)->drawable == wanted.Drawable;
}

}  // namespace

TX11Push::TX11Push(Display* display, Window window, Visual* visual, int depth, bool sharedMemory)
    : FDisplay(display),
      FWindow(window),
      FVisual(visual),
      FDepth(depth),
      FGC(XCreateGC(display, window, 0, nullptr)),
      FWantShm(sharedMemory),
      FDirect(false),
      FCompletionType(XShmGetEventBase(display) + ShmCompletion) {
  XSetGraphicsExposures(display, FGC, False);
}

TX11Push::~TX11Push() {
  DestroyImages();
  XFreeGC(FDisplay, FGC);
}

void TX11Push::DestroyImages() {
  if (FShm[0].Image || FShm[1].Image) {
    for (TShmSegment& segment : FShm)
      if (segment.Image) XShmDetach(FDisplay, &segment.Info);
    XSync(FDisplay, False);
    DropCompletions();
    for (TShmSegment& segment : FShm) {
      if (!segment.Image) continue;
      shmdt(segment.Info.shmaddr);
      segment.Image->data = nullptr;
      XDestroyImage(segment.Image);
      segment = TShmSegment{};
    }
    FLastShm = 0;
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

bool TX11Push::CreateShmSegment(TShmSegment& segment, int width, int height) {
  XShmSegmentInfo& info = segment.Info;
  XImage* image = XShmCreateImage(FDisplay, FVisual, static_cast<unsigned>(FDepth), ZPixmap, nullptr, &info,
                                  static_cast<unsigned>(width), static_cast<unsigned>(height));
  if (!image) return false;
  info.shmid = shmget(IPC_PRIVATE, static_cast<size_t>(image->bytes_per_line) * static_cast<size_t>(height),
                          IPC_CREAT | 0600);
  if (info.shmid < 0) {
    XDestroyImage(image);
    return false;
  }
  void* address = shmat(info.shmid, nullptr, 0);
  if (address == reinterpret_cast<void*>(-1)) {
    shmctl(info.shmid, IPC_RMID, nullptr);
    XDestroyImage(image);
    return false;
  }
  info.shmaddr = image->data = static_cast<char*>(address);
  info.readOnly = False;

  // A server that cannot reach the segment (another host or another namespace) refuses the
  // attach with an error, which must not end the program: the plain path takes over.
  XSync(FDisplay, False);
  gAttachFailed = false;
  auto previous = XSetErrorHandler(NoteAttachError);
  const bool attached = XShmAttach(FDisplay, &info) != 0;
  XSync(FDisplay, False);
  XSetErrorHandler(previous);
  // Marked for removal now, so that the segment goes away with the last side to detach, even
  // when the program ends abruptly.
  shmctl(info.shmid, IPC_RMID, nullptr);
  if (!attached || gAttachFailed) {
    shmdt(info.shmaddr);
    image->data = nullptr;
    XDestroyImage(image);
    return false;
  }
  segment.Image = image;
  return true;
}

void TX11Push::Prepare(int width, int height) {
  if (width == FWidth && height == FHeight && (FShm[0].Image || FImage)) return;
  DestroyImages();
  if (FWantShm && !(CreateShmSegment(FShm[0], width, height) && CreateShmSegment(FShm[1], width, height))) {
    DestroyImages();
    FWantShm = false;
  }
  if (!FShm[0].Image) {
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
  const XImage& image = FShm[0].Image ? *FShm[0].Image : *FImage;
  const int hostOrder = std::endian::native == std::endian::little ? LSBFirst : MSBFirst;
  return image.bits_per_pixel == 32 && image.byte_order == hostOrder && image.red_mask == 0xFF0000 &&
         image.green_mask == 0xFF00 && image.blue_mask == 0xFF &&
         image.bytes_per_line == image.width * static_cast<int>(sizeof(TPixel));
}

unsigned long TX11Push::Convert(TPixel pixel) const {
  const XImage& image = FShm[0].Image ? *FShm[0].Image : *FImage;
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
  if (FShm[0].Image) {
    // The segment written last, once the server has read it, still has its lines in the cache;
    // while the server may still be reading it, the other one is written.
    if (LastKnownRequestProcessed(FDisplay) < FShm[FLastShm].PutSerial) FLastShm = 1 - FLastShm;
    TShmSegment& segment = FShm[FLastShm];
    WaitUntilRead(segment);
    CopyArea(surface, clipped, *segment.Image);
    segment.PutSerial = NextRequest(FDisplay);
    XShmPutImage(FDisplay, FWindow, FGC, segment.Image, clipped.Left, clipped.Top, clipped.Left, clipped.Top, w, h,
                 True);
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

// The server reads a segment when it carries out the put, so the segment is written again only
// once it has. Its completion event, read by the event loop or here with whatever else has
// arrived, normally says so before the segment's turn comes again; only a server two pushes
// behind costs a round trip.
void TX11Push::WaitUntilRead(const TShmSegment& segment) {
  if (LastKnownRequestProcessed(FDisplay) >= segment.PutSerial) return;
  DropCompletions();
  if (LastKnownRequestProcessed(FDisplay) >= segment.PutSerial) return;
  XSync(FDisplay, False);
  DropCompletions();
}

// Takes this window's completion events out of the queue, so they never pile up there. Looking
// for one also reads, without waiting, whatever the server has sent, which moves the last request
// known processed on.
void TX11Push::DropCompletions() {
  TCompletionMatch match{FCompletionType, FWindow};
  XEvent event;
  bool found = true;
  while (found) found = XCheckIfEvent(FDisplay, &event, IsCompletionFor, reinterpret_cast<XPointer>(&match));
}
