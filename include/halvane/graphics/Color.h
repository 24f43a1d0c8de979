#pragma once

#include <cstdint>
#include <optional>

#include <halvane/graphics/Types.h>

// Red in bits 0-7, green 8-15, blue 16-23. A system colour is 0x80000000 | index.
using TColor = int32_t;

// The system colour of that index in the fixed table ColorToRGB reads.
constexpr TColor SystemColor(int index) { return static_cast<TColor>(0x80000000u | static_cast<uint32_t>(index)); }

//@{
// The system colours, named and numbered as in the class library; ColorToRGB gives their values.
constexpr TColor clScrollBar = SystemColor(0);
constexpr TColor clBackground = SystemColor(1);
constexpr TColor clActiveCaption = SystemColor(2);
constexpr TColor clInactiveCaption = SystemColor(3);
constexpr TColor clMenu = SystemColor(4);
constexpr TColor clWindow = SystemColor(5);
constexpr TColor clWindowFrame = SystemColor(6);
constexpr TColor clMenuText = SystemColor(7);
constexpr TColor clWindowText = SystemColor(8);
constexpr TColor clCaptionText = SystemColor(9);
constexpr TColor clActiveBorder = SystemColor(10);
constexpr TColor clInactiveBorder = SystemColor(11);
constexpr TColor clAppWorkSpace = SystemColor(12);
constexpr TColor clHighlight = SystemColor(13);
constexpr TColor clHighlightText = SystemColor(14);
constexpr TColor clBtnFace = SystemColor(15);
constexpr TColor clBtnShadow = SystemColor(16);
constexpr TColor clGrayText = SystemColor(17);
constexpr TColor clBtnText = SystemColor(18);
constexpr TColor clInactiveCaptionText = SystemColor(19);
constexpr TColor clBtnHighlight = SystemColor(20);
constexpr TColor cl3DDkShadow = SystemColor(21);
constexpr TColor cl3DLight = SystemColor(22);
constexpr TColor clInfoText = SystemColor(23);
constexpr TColor clInfoBk = SystemColor(24);
constexpr TColor clHotLight = SystemColor(26);
constexpr TColor clGradientActiveCaption = SystemColor(27);
constexpr TColor clGradientInactiveCaption = SystemColor(28);
constexpr TColor clMenuHighlight = SystemColor(29);
constexpr TColor clMenuBar = SystemColor(30);
//@}

//@{
// The named colours of form files, as plain RGB values.
constexpr TColor clBlack = 0x000000;
constexpr TColor clMaroon = 0x000080;
constexpr TColor clGreen = 0x008000;
constexpr TColor clOlive = 0x008080;
constexpr TColor clNavy = 0x800000;
constexpr TColor clPurple = 0x800080;
constexpr TColor clTeal = 0x808000;
constexpr TColor clGray = 0x808080;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clFuchsia = 0xFF00FF;
constexpr TColor clAqua = 0xFFFF00;
constexpr TColor clLtGray = 0xC0C0C0;
constexpr TColor clDkGray = 0x808080;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clMoneyGreen = 0xC0DCC0;
constexpr TColor clSkyBlue = 0xF0CAA6;
constexpr TColor clCream = 0xF0FBFF;
constexpr TColor clMedGray = 0xA4A0A0;
//@}
// No colour; kept as the value a form file gives.
constexpr TColor clNone = 0x1FFFFFFF;
// The colour a setting takes by default (for a bitmap's transparent colour: the bottom-left
// pixel's).
constexpr TColor clDefault = 0x20000000;

// The colour of red, green and blue, each 0 to 255 (higher bits are dropped).
constexpr TColor RGB(int r, int g, int b) { return (r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16); }
//@{
// The red, green and blue of a plain RGB colour, each 0 to 255 (resolve a system colour with
// ColorToRGB first).
constexpr int GetRValue(TColor c) { return c & 0xFF; }
constexpr int GetGValue(TColor c) { return (c >> 8) & 0xFF; }
constexpr int GetBValue(TColor c) { return (c >> 16) & 0xFF; }
//@}

// A system colour resolves through one fixed table; any other value keeps its low 24 bits.
TColor ColorToRGB(TColor color);

// Bitmap pixels are 0x00RRGGBB, the byte order of a 32-bit device-independent bitmap.
using TPixel = uint32_t;
//@{
// A plain RGB colour as a pixel and back.
constexpr TPixel RGBToPixel(TColor rgb) {
  return static_cast<TPixel>(((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF));
}
constexpr TColor PixelToRGB(TPixel p) {
  return static_cast<TColor>(((p >> 16) & 0xFF) | (p & 0xFF00) | ((p & 0xFF) << 16));
}
//@}
// Any colour, a system colour resolved, as a pixel.
inline TPixel ColorToPixel(TColor color) { return RGBToPixel(ColorToRGB(color)); }

//@{
// Form-file names: "clBtnFace" and its siblings. Unknown names and values give nothing.
std::optional<TColor> IdentToColor(const AnsiString& name);
std::optional<AnsiString> ColorToIdent(TColor color);
//@}
