/*
 * Turns a caption with '&' markers into the text to show plus the place of one underlined
 * character, then draws it in up to three runs, each starting where the measured width of the
 * previous one ends. Accel and AccelLength count bytes of the stripped text.
 */
#include "platform/controls/AccelText.h"

namespace {

size_t CodePointLength(unsigned char lead) {
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

}  // namespace

TAccelText ParseAccelText(const AnsiString& caption, bool showAccelChar) {
  TAccelText result;
  if (!showAccelChar) {
    result.Text = caption;
    return result;
  }
  for (size_t i = 0; i < caption.size(); ++i) {
    if (caption[i] != '&' || i + 1 == caption.size()) {
      result.Text += caption[i];
      continue;
    }
    // Skips the marker and keeps what follows: "A&&B&C" becomes "A&BC" with Accel 3. Later single
    // markers vanish without moving it.
    ++i;
    if (caption[i] != '&' && result.Accel == AnsiString::npos) {
      result.Accel = result.Text.size();
      // Capped at the bytes left, in case the caption ends inside a UTF-8 sequence.
      result.AccelLength = std::min(CodePointLength(static_cast<unsigned char>(caption[i])), caption.size() - i);
    }
    result.Text += caption[i];
  }
  return result;
}

void DrawAccelText(TCanvas& canvas, int x, int y, const TAccelText& text) {
  if (text.Accel == AnsiString::npos) {
    canvas.TextOut(x, y, text.Text);
    return;
  }
  const AnsiString before = text.Text.substr(0, text.Accel);
  const AnsiString accel = text.Text.substr(text.Accel, text.AccelLength);
  const AnsiString after = text.Text.substr(text.Accel + text.AccelLength);
  canvas.TextOut(x, y, before);
  x += canvas.TextWidth(before);
  const TFontStyles style = canvas.Font().Style();
  canvas.Font().SetStyle(TFontStyles(style).Include(fsUnderline));
  canvas.TextOut(x, y, accel);
  x += canvas.TextWidth(accel);
  canvas.Font().SetStyle(style);
  canvas.TextOut(x, y, after);
}
