/*
 * Re-encodes a caption one byte at a time and stores it on the window as two properties, replacing
 * any earlier title.
 */
#include "platform/screen/x11/X11Title.h"

#include <X11/Xatom.h>

#include "platform/graphics/text/Cp1252.h"

AnsiString CaptionToUtf8(const AnsiString& caption) {
  AnsiString utf8;
  for (char c : caption) {
    const char32_t code = Cp1252ToUnicode(static_cast<uint8_t>(c));
    if (code < 0x80) {
      utf8 += static_cast<char>(code);
    } else if (code < 0x800) {
      // Two bytes carry 11 bits: 0xE9 maps to U+00E9 and becomes C3 A9.
      utf8 += static_cast<char>(0xC0 | (code >> 6));
      utf8 += static_cast<char>(0x80 | (code & 0x3F));
    } else {
      // Three bytes are enough, as Windows-1252 has no character above U+FFFF: the euro sign,
      // 0x80, maps to U+20AC and becomes E2 82 AC.
      utf8 += static_cast<char>(0xE0 | (code >> 12));
      utf8 += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      utf8 += static_cast<char>(0x80 | (code & 0x3F));
    }
  }
  return utf8;
}

void SetWindowTitle(Display* display, Window window, const AnsiString& caption) {
  // Latin-1 has no characters at 0x80-0x9F, where Windows-1252 keeps its extras.
  AnsiString latin1;
  for (char c : caption) {
    // Where char is signed, bytes from 0x80 up are negative and would fail the range test below
    // without this cast.
    const auto code = static_cast<uint8_t>(c);
    latin1 += code >= 0x80 && code < 0xA0 ? '?' : c;
  }
  XChangeProperty(display, window, XA_WM_NAME, XA_STRING, 8, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(latin1.data()), static_cast<int>(latin1.size()));
  const AnsiString utf8 = CaptionToUtf8(caption);
  XChangeProperty(display, window, XInternAtom(display, "_NET_WM_NAME", False),
                  XInternAtom(display, "UTF8_STRING", False), 8, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(utf8.data()), static_cast<int>(utf8.size()));
}
