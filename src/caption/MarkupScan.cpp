/*
 * Turns marker settings into byte codes, switches the canvas font between modes and sums the
 * character widths of a text prefix. TPrefixMeasure feeds its scan one character at a time and
 * asks TScriptFont for the width of each ordinary one. The canvas font is shared state: it stays
 * in the last mode selected until the TScriptFont is destroyed.
 */
#include "caption/MarkupScan.h"

#include <algorithm>

namespace {

// Read as unsigned, since a signed byte 0xFF would be -1, the code that matches nothing.
int MarkerCode(const AnsiString& marker) {
  return marker.size() == 1 ? static_cast<unsigned char>(marker[0]) : -1;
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

int TScriptFont::CharWidth(TScriptMode mode, char c) {
  const auto code = static_cast<unsigned char>(c);
  if (!FWidths.Known(mode, code)) {
    // The canvas measures in its current font, so the mode is selected first.
    Select(mode);
    FWidths.Learn(mode, code, FCanvas.TextWidth(AnsiString(1, c)));
  }
  return FWidths.Width(mode, code);
}

void TPrefixMeasure::AdvanceTo(int length) {
  const int end = std::min(length, static_cast<int>(FText.size()));
  for (; FLength < end; ++FLength) {
    const char c = FText[static_cast<size_t>(FLength)];
    if (FScan.Feed(c) == TScanEvent::Ordinary) FSum += FFont.CharWidth(FScan.Mode(), c);
  }
}

int TPrefixMeasure::WidthWithEllipsis() const {
  // Works on copies of the scan and the sum, so AdvanceTo can go on afterwards as if no dots had
  // been read.
  TMarkupScan scan = FScan;
  int sum = FSum;
  for (const char c : AnsiString("...")) {
    if (scan.Feed(c) == TScanEvent::Ordinary) sum += FFont.CharWidth(scan.Mode(), c);
  }
  return WithMargin(sum);
}
