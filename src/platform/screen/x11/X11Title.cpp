/*
 * Cleans the caption into valid UTF-8, derives a Latin-1 copy from that, and stores each in its
 * own window property, replacing the old title.
 */
#include "platform/screen/x11/X11Title.h"

#include <X11/Xatom.h>

#include "platform/graphics/Utf8.h"

namespace {

AnsiString Latin1Of(const AnsiString& utf8) {
  AnsiString latin1;
  for (size_t pos = 0; pos < utf8.size();) {
    // Each step moves on by the bytes of one character: "é" takes two and becomes the single byte
    // 0xE9, while "€" (U+20AC) takes three and becomes one '?'.
    const TCodePoint c = DecodeUtf8(utf8, pos);
    // Latin-1 has no printable characters at 0x80-0x9F.
    latin1 += c.Code < 0x100 && !(c.Code >= 0x80 && c.Code < 0xA0) ? static_cast<char>(c.Code) : '?';
    pos += static_cast<size_t>(c.Length);
  }
  return latin1;
}

}  // namespace

void SetWindowTitle(Display* display, Window window, const AnsiString& caption) {
  const AnsiString utf8 = ValidUtf8(caption);
  const AnsiString latin1 = Latin1Of(utf8);
  XChangeProperty(display, window, XA_WM_NAME, XA_STRING, 8, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(latin1.data()), static_cast<int>(latin1.size()));
  XChangeProperty(display, window, XInternAtom(display, "_NET_WM_NAME", False),
                  XInternAtom(display, "UTF8_STRING", False), 8, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(utf8.data()), static_cast<int>(utf8.size()));
}
