/*
 * Packs the icon's usable images one after another into a single array and stores it on the window
 * in one request, or deletes the property when no image qualifies.
 */
#include "platform/screen/x11/X11Icon.h"

#include <X11/Xatom.h>

#include <vector>

namespace {

constexpr int LargestIconSide = 256;

}  // namespace

void SetWindowIcon(Display* display, Window window, const TPicture& icon) {
  const Atom property = XInternAtom(display, "_NET_WM_ICON", False);
  // Format 32 travels as C longs, whatever their width here.
  std::vector<unsigned long> data;
  for (const auto& image : icon.Images()) {
    // A side of exactly 256 still goes in. When every image is skipped, data stays empty and the
    // property is removed below.
    if (image->Empty() || image->Width() > LargestIconSide || image->Height() > LargestIconSide) continue;
    data.push_back(static_cast<unsigned long>(image->Width()));
    data.push_back(static_cast<unsigned long>(image->Height()));
    for (int y = 0; y < image->Height(); ++y) {
      const TPixel* pixels = image->ScanLine(y);
      // Without an alpha plane each pixel counts as opaque: 0x00336699 is sent as 0xFF336699.
      const uint8_t* alpha = image->HasAlpha() ? image->AlphaLine(y) : nullptr;
      for (int x = 0; x < image->Width(); ++x)
        data.push_back((static_cast<unsigned long>(alpha ? alpha[x] : 255) << 24) | (pixels[x] & 0x00FFFFFF));
    }
  }
  if (data.empty()) {
    XDeleteProperty(display, window, property);
    return;
  }
  XChangeProperty(display, window, property, XA_CARDINAL, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(data.data()), static_cast<int>(data.size()));
}
