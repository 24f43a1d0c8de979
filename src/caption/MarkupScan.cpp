/*
 * Adds up the width of a marked-up text character by character. TPrefixMeasure feeds the scan and
 * asks TScriptFont for the width of ordinary characters; that looks in TCharWidths first and turns
 * to the canvas only for a width not yet learnt.
 */
#include "caption/MarkupScan.h"

#include <algorithm>

namespace {

// The scan reads an invalid byte as -2, so it cannot match the -1 of an absent marker.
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

// FSelected knows only of changes made here; a font size set elsewhere meanwhile would go
// unnoticed.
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

void TCharWidths::Learn(TScriptMode mode, char32_t c, int width) {
  if (c < 256) {
    FWidths[Index(mode)][c] = width;
    FKnown[Index(mode)].set(c);
    return;
  }
  // Grows before more than half the slots fill: 64 slots take 32 entries, and the 33rd doubles
  // them. Slots depend on the table size, so the old entries are inserted, and counted, anew.
  if (2 * (FOthersCount + 1) > FOthers.size()) {
    std::vector<std::pair<uint32_t, int>> old(std::max<size_t>(64, 2 * FOthers.size()));
    old.swap(FOthers);
    FOthersCount = 0;
    for (const auto& [key, value] : old)
      if (key != 0) Insert(key, value);
  }
  Insert(Key(mode, c), width);
}

void TCharWidths::Insert(uint32_t key, int width) {
  // The probe ends because free slots always remain; a key already there has its width replaced
  // and is not counted twice.
  size_t i = Slot(key);
  while (FOthers[i].first != 0 && FOthers[i].first != key) i = (i + 1) & (FOthers.size() - 1);
  if (FOthers[i].first == 0) ++FOthersCount;
  FOthers[i] = {key, width};
}

void TPrefixMeasure::Take(const TCodePoint& c, size_t at) {
  // The character is fed first, since a marker changes the mode that the following characters are
  // measured in.
  if (FScan.Feed(c) == TScanEvent::Ordinary)
    FSum += FFont.CharWidth(FScan.Mode(), c, std::string_view(FText).substr(at, static_cast<size_t>(c.Length)));
}

// Whole characters are taken, so a `length` inside one ends after it: 1 within a two-byte
// character gives 2.
void TPrefixMeasure::AdvanceTo(int length) {
  const int end = std::min(length, static_cast<int>(FText.size()));
  while (FLength < end) {
    const auto at = static_cast<size_t>(FLength);
    const TCodePoint c = DecodeUtf8(FText, at);
    Take(c, at);
    FLength += c.Length;
  }
}

void TPrefixMeasure::AdvancePiece() {
  auto pos = static_cast<size_t>(FLength);
  for (bool first = true; pos < FText.size(); first = false) {
    const TCodePoint c = DecodeUtf8(FText, pos);
    // The first character is taken whatever it is, so a call before the end of the text always
    // advances.
    if (!first && !(c.Valid && IsCombiningMark(c.Code))) break;
    Take(c, pos);
    pos += static_cast<size_t>(c.Length);
  }
  FLength = static_cast<int>(pos);
}

int TPrefixMeasure::WidthWithEllipsis() const {
  // The dots go through a copy, so the measure can still grow afterwards. A sum of 40 with dots 3
  // wide gives 49, and 50 with the margin.
  TMarkupScan scan = FScan;
  int sum = FSum;
  for (int i = 0; i < 3; ++i) {
    const TCodePoint dot{'.', 1, true};
    if (scan.Feed(dot) == TScanEvent::Ordinary) sum += FFont.CharWidth(scan.Mode(), dot, ".");
  }
  return WithMargin(sum);
}
