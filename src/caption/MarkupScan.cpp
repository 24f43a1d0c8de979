#include "caption/MarkupScan.h"

#include <algorithm>

namespace {

int64_t MarkerCode(const AnsiString& marker) {
  return IsOneCodePoint(marker) ? static_cast<int64_t>(DecodeUtf8(marker, 0).Code) : -1;
}

size_t ModeIndex(TScriptMode mode) { return static_cast<size_t>(mode); }

}  // namespace

TMarkupMarkers TMarkupMarkers::From(bool allowed, const AnsiString& escape, const AnsiString& sub,
                                    const AnsiString& super) {
  if (!allowed) return {};
  return {MarkerCode(escape), MarkerCode(sub), MarkerCode(super)};
}

TScriptFont::TScriptFont(TCanvas& canvas, int subFontSizeDiff, int superFontSizeDiff,
                         TCharWidths* widths)
    : FCanvas(canvas), FBaseHeight(canvas.Font().Height()), FWidths(widths ? *widths : FOwnWidths) {
  const int base = canvas.Font().Size();
  // The setters keep both reduced sizes at 1 or more; a font set from outside in between must
  // still not give a size of nothing.
  FSizes = {base, std::max(1, base - subFontSizeDiff), std::max(1, base - superFontSizeDiff)};
}

TScriptFont::~TScriptFont() { FCanvas.Font().SetHeight(FBaseHeight); }

void TScriptFont::Select(TScriptMode mode) {
  if (mode == FSelected) return;
  FSelected = mode;
  if (mode == TScriptMode::Normal)
    FCanvas.Font().SetHeight(FBaseHeight);
  else
    FCanvas.Font().SetSize(FSizes[ModeIndex(mode)]);
}

int TScriptFont::CharWidth(TScriptMode mode, const TCodePoint& c, std::string_view bytes) {
  // Every byte that is not UTF-8 reads as the same replacement character, so one entry serves.
  int width = FWidths.Find(mode, c.Code);
  if (width < 0) {
    Select(mode);
    width = FCanvas.TextWidth(AnsiString(bytes));
    FWidths.Learn(mode, c.Code, width);
  }
  return width;
}

void TPrefixMeasure::AdvanceTo(int length) {
  const int end = std::min(length, static_cast<int>(FText.size()));
  while (FLength < end) {
    const auto at = static_cast<size_t>(FLength);
    const TCodePoint c = DecodeUtf8(FText, at);
    if (FScan.Feed(c) == TScanEvent::Ordinary)
      FSum += FFont.CharWidth(FScan.Mode(), c, std::string_view(FText).substr(at, static_cast<size_t>(c.Length)));
    FLength += c.Length;
  }
}

int TPrefixMeasure::WidthWithEllipsis() const {
  TMarkupScan scan = FScan;
  int sum = FSum;
  for (int i = 0; i < 3; ++i) {
    const TCodePoint dot{'.', 1, true};
    if (scan.Feed(dot) == TScanEvent::Ordinary) sum += FFont.CharWidth(scan.Mode(), dot, ".");
  }
  return WithMargin(sum);
}
