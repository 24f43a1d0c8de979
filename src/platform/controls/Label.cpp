/*
 * Draws a caption on one or more lines, with alignment, wrapping and an accelerator mark, and can
 * size the control to fit. Lines does the breaking both for AdjustBounds, which measures, and for
 * Paint, which draws, so the two agree. Setters that can alter the text's extent go through
 * Changed, which resizes before it invalidates.
 */
#include <halvane/controls/Label.h>

#include <halvane/controls/WinControl.h>
#include <halvane/graphics/Color.h>
#include "platform/controls/AccelText.h"

TLabel::TLabel(TComponent* owner) : TGraphicControl(owner) {
  TControlStyle style = ControlStyle();
  style.Include(csReplicatable).Exclude(csOpaque);
  SetControlStyle(style);
  SetBounds(0, 0, 65, 17);
}

void TLabel::Changed() {
  AdjustBounds();
  Invalidate();
}

void TLabel::SetAlignment(TAlignment value) { SetAndInvalidate(FAlignment, value); }

void TLabel::SetLayout(TTextLayout value) { SetAndInvalidate(FLayout, value); }

void TLabel::SetWordWrap(bool value) {
  if (value == FWordWrap) return;
  FWordWrap = value;
  Changed();
}

void TLabel::SetAutoSize(bool value) {
  if (value == FAutoSize) return;
  FAutoSize = value;
  Changed();
}

void TLabel::SetTransparent(bool value) { SetAndInvalidate(FTransparent, value); }

void TLabel::SetShowAccelChar(bool value) {
  if (value == FShowAccelChar) return;
  FShowAccelChar = value;
  Changed();
}

// The parent's colour is looked up on each call, not stored. Without a parent the label's own
// colour is used, even while FParentColor is set.
TColor TLabel::Color() const { return FParentColor && Parent() ? Parent()->Color() : FColor; }

void TLabel::SetColor(TColor value) {
  FParentColor = false;
  if (value == FColor) return;
  FColor = value;
  Invalidate();
}

void TLabel::SetParentColor(bool value) { SetAndInvalidate(FParentColor, value); }

void TLabel::DefaultHandler(TMessage& message) {
  TGraphicControl::DefaultHandler(message);
  if (message.Msg == CM_TEXTCHANGED || message.Msg == CM_FONTCHANGED) Changed();
}

std::vector<AnsiString> TLabel::Lines() {
  TCanvas& canvas = Canvas();
  canvas.Font().Assign(Font());
  const AnsiString text = ParseAccelText(Caption(), FShowAccelChar).Text;
  std::vector<AnsiString> lines;
  // Explicit line breaks always break; with WordWrap a line also breaks at the last space
  // that keeps it within the width, or after a word longer than the width.
  size_t start = 0;
  // The test includes start == size, so an empty caption still gives one empty line, which
  // AdjustBounds looks for, and a caption ending in a line break gives a last empty line.
  while (start <= text.size()) {
    size_t end = text.find_first_of("\r\n", start);
    if (end == AnsiString::npos) end = text.size();
    AnsiString line = text.substr(start, end - start);
    while (FWordWrap && !line.empty() && canvas.TextWidth(line) > Width()) {
      size_t cut = line.size();
      // Walks back to the last space whose preceding text fits. For "aa bb cc" where only "aa bb"
      // fits, cut goes from 8 to 5; "aa bb" is stored and "cc" goes round again, the space itself
      // dropped.
      while (cut > 0 && (cut == line.size() || line[cut] != ' ' || canvas.TextWidth(line.substr(0, cut)) > Width()))
        --cut;
      // No space leaves a fitting start, so the overlong first word goes alone on its line, up to
      // the first space.
      if (cut == 0) cut = line.find(' ');
      // Without a usable space the rest stays whole, however wide; going on would never shorten
      // it.
      if (cut == AnsiString::npos || cut == 0) break;
      lines.push_back(line.substr(0, cut));
      line = line.substr(cut + 1);
    }
    lines.push_back(line);
    if (end == text.size()) break;
    // A "\r\n" pair counts as one break, a lone "\r" or "\n" as one each.
    start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
  }
  return lines;
}

void TLabel::Loaded() {
  TGraphicControl::Loaded();
  AdjustBounds();
}

// As the class library measures it: an empty caption (or a lone accelerator mark) as one space,
// so that the label keeps a place to click; a right-justified label keeps its right edge.
void TLabel::AdjustBounds() {
  // Nothing is measured while loading; Loaded calls this again afterwards.
  if (!FAutoSize || Loading() || !Parent()) return;
  TCanvas& canvas = Canvas();
  canvas.Font().Assign(Font());
  const std::vector<AnsiString> lines = Lines();
  int width = 0;
  for (const AnsiString& line : lines) width = std::max(width, canvas.TextWidth(line));
  if (lines.size() == 1 && lines[0].empty()) width = canvas.TextWidth(" ");
  // Wrapped text keeps the width it was broken to, so only the height follows the text.
  if (FWordWrap) width = Width();
  const int height = static_cast<int>(lines.size()) * canvas.TextHeight("0");
  // With left 100, width 50 and a new width of 30, left becomes 120 and the right edge stays at
  // 150.
  const int left = FAlignment == taRightJustify ? ClampToInt(int64_t{Left()} + Width() - width) : Left();
  SetBounds(left, Top(), width, height);
}

void TLabel::Paint() {
  TCanvas& canvas = Canvas();
  const TRect client = ClientRect();
  if (!FTransparent) {
    canvas.Brush().SetColor(Color());
    canvas.FillRect(client);
  }
  canvas.Font().Assign(Font());
  canvas.Brush().SetStyle(bsClear);
  const std::vector<AnsiString> lines = Lines();
  const int lineHeight = canvas.TextHeight("0");
  const int block = static_cast<int>(lines.size()) * lineHeight;
  // A block taller than the label starts above it unless laid out at the top: 30 high in 20 gives
  // -5 centred and -10 at the bottom.
  int y = FLayout == tlTop ? 0 : FLayout == tlCenter ? (client.Height() - block) / 2 : client.Height() - block;
  // The accelerator belongs to the line that holds it.
  const TAccelText parsed = ParseAccelText(Caption(), FShowAccelChar);
  size_t offset = 0;
  for (const AnsiString& line : lines) {
    // Lines returns bare text, so each line is looked up again in the parsed caption, starting
    // after the previous one so that repeated lines find their own place. In "ab\nab" the lines
    // are at 0 and 3, and an accelerator at 4 becomes index 1 of the second.
    const size_t at = parsed.Text.find(line, offset);
    TAccelText shown{line, AnsiString::npos, 0};
    if (at != AnsiString::npos && parsed.Accel != AnsiString::npos && parsed.Accel >= at &&
        parsed.Accel < at + line.size()) {
      shown.Accel = parsed.Accel - at;
      shown.AccelLength = parsed.AccelLength;
    }
    if (at != AnsiString::npos) offset = at + line.size();
    const int width = canvas.TextWidth(line);
    const int x = FAlignment == taLeftJustify ? 0 : FAlignment == taCenter ? (client.Width() - width) / 2 : client.Width() - width;
    if (Enabled()) {
      DrawAccelText(canvas, x, y, shown);
    } else {
      // Disabled text is drawn twice for an engraved look: a highlight one pixel right and down,
      // then the shadow colour over it. The order matters, as the second drawing must lie on top.
      canvas.Font().SetColor(clBtnHighlight);
      DrawAccelText(canvas, x + 1, y + 1, shown);
      canvas.Font().SetColor(clBtnShadow);
      DrawAccelText(canvas, x, y, shown);
      canvas.Font().SetColor(Font().Color());
    }
    y += lineHeight;
  }
  canvas.Brush().SetStyle(bsSolid);
}
