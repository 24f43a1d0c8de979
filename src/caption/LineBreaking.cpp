#include <algorithm>
#include <cstdint>
#include <exception>
#include <memory>
#include <vector>

#include "caption/CaptionLayout.h"
#include "caption/MarkupScan.h"
#include "core/ComponentHelpers.h"

namespace {

// Whether the text being cut fits up to a byte offset, followed by "..." on a last line that is
// cut short; the offset is a cut point (platform/graphics/Utf8.h: a character with the combining
// marks after it) and grows from call to call. Widths only grow with the prefix, and a prefix of
// non-zero width w measures at least w + 1 whatever follows it, so once that exceeds the limit no
// longer prefix can fit and the measuring stops there: a line costs the characters that fit plus
// one, not the rest of the text.
class TCutMeasure {
 public:
  TCutMeasure(const AnsiString& text, const TMarkupMarkers& markers, TScriptFont& font, int widthLimit,
              bool lastLine)
      : FText(text), FMeasure(text, markers, font), FWidthLimit(widthLimit), FLastLine(lastLine) {}

  bool Fits(size_t end) {
    while (!FHopeless && Length() < end) TakeOne();
    return FitsHere();
  }
  // Takes one character more and tells whether the prefix up to it fits.
  bool FitsOneMore() {
    if (!FHopeless) TakeOne();
    return FitsHere();
  }
  size_t Length() const { return static_cast<size_t>(FMeasure.Length()); }

 private:
  void TakeOne() {
    FMeasure.AdvancePiece();
    FHopeless = FMeasure.Sum() > 0 && FMeasure.Sum() + 1 > FWidthLimit;
  }
  bool FitsHere() const {
    if (FHopeless) return false;
    const bool ellipsis = FLastLine && Length() != FText.size();
    return (ellipsis ? FMeasure.WidthWithEllipsis() : FMeasure.Width()) <= FWidthLimit;
  }

  const AnsiString& FText;
  TPrefixMeasure FMeasure;
  int FWidthLimit;
  bool FLastLine;
  bool FHopeless = false;
};

// A break opportunity: a space that is a character by itself, no combining mark after it.
bool IsLoneSpaceAt(const AnsiString& text, size_t pos) {
  return pos < text.size() && text[pos] == ' ' && NextCutPoint(text, pos) == pos + 1;
}

// The first lone space at or after `from`, or npos.
size_t NextLoneSpace(const AnsiString& text, size_t from) {
  for (size_t s = text.find(' ', from); s != AnsiString::npos; s = text.find(' ', s + 1))
    if (IsLoneSpaceAt(text, s)) return s;
  return AnsiString::npos;
}

// Lends a table of character widths to the control for one layout pass: the font and the size
// differences do not change within it, so each character is measured once per mode.
class TPassWidths {
 public:
  explicit TPassWidths(TCharWidths*& slot) : FSlot(slot) { FSlot = &FWidths; }
  ~TPassWidths() { FSlot = nullptr; }
  TPassWidths(const TPassWidths&) = delete;
  TPassWidths& operator=(const TPassWidths&) = delete;

 private:
  TCharWidths*& FSlot;
  TCharWidths FWidths;
};

// Runs an action when the scope is left by a return, not when an exception leaves it; an action
// that fails only loses what it was to keep.
template <class TAction>
class TOnReturn {
 public:
  explicit TOnReturn(TAction action) : FAction(action), FExceptions(std::uncaught_exceptions()) {}
  ~TOnReturn() {
    if (std::uncaught_exceptions() != FExceptions) return;
    try {
      FAction();
    } catch (...) {
    }
  }
  TOnReturn(const TOnReturn&) = delete;
  TOnReturn& operator=(const TOnReturn&) = delete;

 private:
  TAction FAction;
  int FExceptions;
};

}  // namespace

void THalvane::ComputeCaptionSize(bool limitByHeight, bool simulate) {
  TCanvas& canvas = FBufferBitmap->Canvas();
  // A pass over the same inputs as the last one gives the same results: they are taken back
  // instead of measuring the caption again at every paint.
  const TCaptionLayout::TInputs inputs{
      .CaptionRevision = TextRevision(),
      .FontName = canvas.Font().Name(),
      .FontHeight = canvas.Font().Height(),
      .FontStyle = canvas.Font().Style(),
      .FontCharset = canvas.Font().Charset(),
      .SubFontSizeDiff = FSubFontSizeDiff,
      .SuperFontSizeDiff = FSuperFontSizeDiff,
      .AllowSubAndSuperChars = FAllowSubAndSuperChars,
      .EscapeChar = FEscapeChar,
      .SubChar = FSubChar,
      .SuperChar = FSuperChar,
      .Glyph = !FBitmap->Empty(),
      .BitmapWidth = FBitmapWidth,
      .BitmapHeight = FBitmap->Height(),
      .CaptionDisplay = FCaptionDisplay,
      .CaptionToBitmapDist = FCaptionToBitmapDist,
      .CaptionNbLines = FCaptionNbLines,
      .Width = Width(),
      .Height = Height(),
      .Simulate = simulate,
      .SimulatedWidth = simulate ? FSimulatedWidth : 0,
      .SimulatedHeight = simulate ? FSimulatedHeight : 0,
      .LimitByHeight = limitByHeight,
      .AutoSize = FAutoSize,
      .AutoSizeParams = FAutoSizeParams,
      .Look = FLook,
      .AllowFocus = FAllowFocus,
      .Down = DisplayedState() == stDown,
      .FocusWidth = FFocusWidth,
      .BevelOuter = FBevelOuter,
      .BevelInner = FBevelInner,
      .BevelWidth = FBevelWidth,
      .BorderWidth = FBorderWidth,
  };
  if (FLastCaptionLayout && FLastCaptionLayout->Inputs == inputs) {
    const TCaptionLayout& last = *FLastCaptionLayout;
    FTextHeight = last.TextHeight;
    FSubTextHeight = last.SubTextHeight;
    FSuperTextHeight = last.SuperTextHeight;
    FCaptionWidth = last.CaptionWidth;
    FCaptionHeight = last.CaptionHeight;
    // Only this pass writes the lines, and every pass that returns keeps them with its inputs,
    // so they are still those of the kept layout: comparing them would cost a pass over the text.
    return;
  }
  FLastCaptionLayout.reset();
  // The measures of the lines, taken by the last loop of the pass; a return before it leaves
  // them empty.
  std::vector<int> lineWidths;
  std::vector<int> lineHeights;
  // Whichever return the pass below takes, its results are kept for the next one.
  const TOnReturn keep([&] {
    auto layout = std::make_shared<TCaptionLayout>();
    layout->Inputs = inputs;
    layout->TextHeight = FTextHeight;
    layout->SubTextHeight = FSubTextHeight;
    layout->SuperTextHeight = FSuperTextHeight;
    layout->CaptionWidth = FCaptionWidth;
    layout->CaptionHeight = FCaptionHeight;
    layout->LineWidths = std::move(lineWidths);
    layout->LineHeights = std::move(lineHeights);
    FLastCaptionLayout = std::move(layout);
  });

  {
    TScriptFont font(canvas, FSubFontSizeDiff, FSuperFontSizeDiff);
    FTextHeight = canvas.TextHeight("X") + 1;
    font.Select(TScriptMode::Sub);
    FSubTextHeight = canvas.TextHeight("X");
    font.Select(TScriptMode::Super);
    FSuperTextHeight = canvas.TextHeight("X");
  }

  const TPassWidths passWidths(FCaptionWidths);
  const AnsiString caption = Caption();
  FCaptionWidth = SaturatedInt(int64_t{CanvasTextWidth(caption)} + 1);
  FCaptionHeight = SaturatedInt(int64_t{CanvasTextHeight(caption)} + 1);

  FCaptionLines->Clear();
  if (caption.empty()) return;

  const bool glyph = !FBitmap->Empty();
  const int besideDist = glyph && Beside(FCaptionDisplay) ? FCaptionToBitmapDist : 0;
  const int stackedDist = glyph && Stacked(FCaptionDisplay) ? FCaptionToBitmapDist : 0;
  FCaptionWidth = SaturatedInt(int64_t{FCaptionWidth} + besideDist);
  FCaptionHeight = SaturatedInt(int64_t{FCaptionHeight} + stackedDist);

  TRect room = ClientRect();
  if (simulate) {
    room.Right = SaturatedInt(int64_t{room.Right} + FSimulatedWidth - Width());
    room.Bottom = SaturatedInt(int64_t{room.Bottom} + FSimulatedHeight - Height());
  }
  GetWorkableRegion(room);
  const int availableWidth = SaturatedInt(int64_t{room.Width()} - (Beside(FCaptionDisplay) ? FBitmapWidth : 0));
  const int availableHeight = SaturatedInt(int64_t{room.Height()} - (Stacked(FCaptionDisplay) ? FBitmap->Height() : 0));

  if (FAutoSize && FAutoSizeParams != asHeightOnly) {
    FCaptionLines->Add(caption);
    return;
  }

  if (availableWidth <= 0 || (availableHeight < FCaptionHeight && !FAutoSize)) {
    FCaptionWidth = 0;
    FCaptionHeight = 0;
    return;
  }

  if (FCaptionWidth <= availableWidth) {
    FCaptionLines->Add(caption);
  } else {
    const int widthLimit = SaturatedInt(int64_t{availableWidth} - besideDist);
    const int64_t lineHeight = FCaptionHeight;
    AnsiString remaining = caption;
    int budget = FCaptionNbLines;
    bool lastLine = false;
    do {
      lastLine = budget == 1 ||
                 (limitByHeight && availableHeight < (int64_t{FCaptionLines->Count()} + 2) * lineHeight);
      FCaptionLines->Add(GetACaptionLine(remaining, widthLimit, lastLine));
      --budget;
    } while (!lastLine && !remaining.empty());
  }

  int64_t widest = 0;
  int64_t height = 0;
  lineWidths.reserve(static_cast<size_t>(FCaptionLines->Count()));
  lineHeights.reserve(static_cast<size_t>(FCaptionLines->Count()));
  for (const AnsiString& line : FCaptionLines->Items()) {
    lineWidths.push_back(CanvasTextWidth(line));
    lineHeights.push_back(CanvasTextHeight(line));
    widest = std::max<int64_t>(widest, lineWidths.back());
    height += lineHeights.back();
  }
  FCaptionWidth = SaturatedInt(widest + 1 + besideDist);
  FCaptionHeight = SaturatedInt(height + 1 + stackedDist);
}

AnsiString THalvane::GetACaptionLine(AnsiString& text, int widthLimit, bool lastLine) {
  const TMarkupMarkers markers =
      TMarkupMarkers::From(FAllowSubAndSuperChars, FEscapeChar, FSubChar, FSuperChar);
  if (text.empty()) return {};
  TScriptFont font(FBufferBitmap->Canvas(), FSubFontSizeDiff, FSuperFontSizeDiff, FCaptionWidths);

  if (TCutMeasure(text, markers, font, widthLimit, false).Fits(text.size())) {
    AnsiString line;
    line.swap(text);
    return line;
  }

  // Positions are byte offsets at cut points: the first k characters are the bytes before one.
  const size_t firstSpace = NextLoneSpace(text, 0);
  size_t cut = 0;
  if (firstSpace == AnsiString::npos || !TCutMeasure(text, markers, font, widthLimit, lastLine).Fits(firstSpace)) {
    TCutMeasure pw(text, markers, font, widthLimit, lastLine);
    while (pw.Length() < text.size() && pw.FitsOneMore()) cut = pw.Length();
  } else {
    TCutMeasure pw(text, markers, font, widthLimit, lastLine);
    cut = firstSpace;
    for (size_t s = NextLoneSpace(text, firstSpace + 1); s != AnsiString::npos; s = NextLoneSpace(text, s + 1)) {
      if (!pw.Fits(s)) break;
      cut = s;
    }
  }

  if (cut == 0) {
    text.clear();
    return {};
  }
  if (lastLine) return text.substr(0, cut) + "...";

  AnsiString line = text.substr(0, cut);
  const size_t restStart = cut + (IsLoneSpaceAt(text, cut) ? 1 : 0);
  AnsiString prefix;
  if (FAllowSubAndSuperChars) {
    TMarkupScan scan(markers);
    size_t lastStart = 0;
    for (size_t pos = 0; pos < line.size();) {
      const TCodePoint c = DecodeUtf8(line, pos);
      scan.Feed(c);
      lastStart = pos;
      pos += static_cast<size_t>(c.Length);
    }
    if (scan.Quoting()) {
      prefix = line.substr(lastStart);
      line.erase(lastStart);
    }
    if (scan.Mode() == TScriptMode::Sub) prefix.insert(0, FSubChar);
    if (scan.Mode() == TScriptMode::Super) prefix.insert(0, FSuperChar);
  }
  // In place: the rest moves once, with no copy of it made first.
  text.replace(0, restStart, prefix);
  return line;
}
