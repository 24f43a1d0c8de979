/*
 * Resolves colour values to plain RGB and translates them to and from their identifier names. Two
 * constant tables hold the data: one gives a system colour's RGB by index, the other pairs values
 * with names and is walked from the top by both name lookups. The lookups work on values as they
 * stand, without resolving a system colour first. The functions share no state that changes, so
 * they can be called in any order.
 */
#include <halvane/graphics/Color.h>

#include <array>
#include <cstdint>

namespace {

// The classic desktop scheme: grey faces, navy selection.
constexpr std::array<TColor, 31> SystemColorValues = {
    RGB(212, 208, 200),  // clScrollBar
    RGB(58, 110, 165),   // clBackground
    RGB(10, 36, 106),    // clActiveCaption
    RGB(128, 128, 128),  // clInactiveCaption
    RGB(212, 208, 200),  // clMenu
    RGB(255, 255, 255),  // clWindow
    RGB(0, 0, 0),        // clWindowFrame
    RGB(0, 0, 0),        // clMenuText
    RGB(0, 0, 0),        // clWindowText
    RGB(255, 255, 255),  // clCaptionText
    RGB(212, 208, 200),  // clActiveBorder
    RGB(212, 208, 200),  // clInactiveBorder
    RGB(128, 128, 128),  // clAppWorkSpace
    RGB(10, 36, 106),    // clHighlight
    RGB(255, 255, 255),  // clHighlightText
    RGB(212, 208, 200),  // clBtnFace
    RGB(128, 128, 128),  // clBtnShadow
    RGB(128, 128, 128),  // clGrayText
    RGB(0, 0, 0),        // clBtnText
    RGB(212, 208, 200),  // clInactiveCaptionText
    RGB(255, 255, 255),  // clBtnHighlight
    RGB(64, 64, 64),     // cl3DDkShadow
    RGB(212, 208, 200),  // cl3DLight
    RGB(0, 0, 0),        // clInfoText
    RGB(255, 255, 225),  // clInfoBk
    RGB(0, 0, 0),        // index 25 has no colour of its own
    RGB(0, 0, 128),      // clHotLight
    RGB(166, 202, 240),  // clGradientActiveCaption
    RGB(192, 192, 192),  // clGradientInactiveCaption
    RGB(49, 106, 197),   // clMenuHighlight
    RGB(212, 208, 200),  // clMenuBar
};

struct TColorName {
  TColor Value;
  const char* Name;
};

// The standard colours first, so that a value shared by two names writes as the first.
constexpr TColorName ColorNames[] = {
    {clBlack, "clBlack"},
    {clMaroon, "clMaroon"},
    {clGreen, "clGreen"},
    {clOlive, "clOlive"},
    {clNavy, "clNavy"},
    {clPurple, "clPurple"},
    {clTeal, "clTeal"},
    {clGray, "clGray"},
    {clSilver, "clSilver"},
    {clRed, "clRed"},
    {clLime, "clLime"},
    {clYellow, "clYellow"},
    {clBlue, "clBlue"},
    {clFuchsia, "clFuchsia"},
    {clAqua, "clAqua"},
    {clWhite, "clWhite"},
    {clMoneyGreen, "clMoneyGreen"},
    {clSkyBlue, "clSkyBlue"},
    {clCream, "clCream"},
    {clMedGray, "clMedGray"},
    {clLtGray, "clLtGray"},
    {clDkGray, "clDkGray"},
    {clScrollBar, "clScrollBar"},
    {clBackground, "clBackground"},
    {clActiveCaption, "clActiveCaption"},
    {clInactiveCaption, "clInactiveCaption"},
    {clMenu, "clMenu"},
    {clWindow, "clWindow"},
    {clWindowFrame, "clWindowFrame"},
    {clMenuText, "clMenuText"},
    {clWindowText, "clWindowText"},
    {clCaptionText, "clCaptionText"},
    {clActiveBorder, "clActiveBorder"},
    {clInactiveBorder, "clInactiveBorder"},
    {clAppWorkSpace, "clAppWorkSpace"},
    {clHighlight, "clHighlight"},
    {clHighlightText, "clHighlightText"},
    {clBtnFace, "clBtnFace"},
    {clBtnShadow, "clBtnShadow"},
    {clGrayText, "clGrayText"},
    {clBtnText, "clBtnText"},
    {clInactiveCaptionText, "clInactiveCaptionText"},
    {clBtnHighlight, "clBtnHighlight"},
    {cl3DDkShadow, "cl3DDkShadow"},
    {cl3DLight, "cl3DLight"},
    {clInfoText, "clInfoText"},
    {clInfoBk, "clInfoBk"},
    {clHotLight, "clHotLight"},
    {clGradientActiveCaption, "clGradientActiveCaption"},
    {clGradientInactiveCaption, "clGradientInactiveCaption"},
    {clMenuHighlight, "clMenuHighlight"},
    {clMenuBar, "clMenuBar"},
    {clNone, "clNone"},
    {clDefault, "clDefault"},
};

}  // namespace

// A negative value stands for a system colour whose index is its low byte; other values carry
// their RGB themselves. For example 0x8000000F has index 15 and gives the clBtnFace entry,
// RGB(212, 208, 200).
TColor ColorToRGB(TColor color) {
  if (color < 0) {
    const uint32_t index = static_cast<uint32_t>(color) & 0xFF;
    // The low byte can reach 255 but the table ends at index 30, so an index past it gives black
    // instead of a read beyond the array.
    return index < SystemColorValues.size() ? SystemColorValues[index] : clBlack;
  }
  // Drops whatever the top byte holds: 0x02123456 becomes 0x123456.
  return color & 0xFFFFFF;
}

// An unknown name gives nullopt rather than some fallback colour, so the caller can tell it from a
// name that was found.
std::optional<TColor> IdentToColor(const AnsiString& name) {
  for (const TColorName& entry : ColorNames)
    if (name == entry.Name) return entry.Value;
  return std::nullopt;
}

// The first entry with the value wins. A name that shares its value with an earlier one is
// therefore read by IdentToColor but comes back from here as the earlier name.
std::optional<AnsiString> ColorToIdent(TColor color) {
  for (const TColorName& entry : ColorNames)
    if (color == entry.Value) return AnsiString(entry.Name);
  // An RGB value outside the table has no name, and the caller has to write it some other way.
  return std::nullopt;
}
