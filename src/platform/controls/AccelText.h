#pragma once

#include <halvane/graphics/Canvas.h>
#include <halvane/graphics/Types.h>

// A caption as the class library shows it with ShowAccelChar: "&&" stands for "&", and "&x"
// marks x as the accelerator, underlined.
struct TAccelText {
  AnsiString Text;
  size_t Accel = AnsiString::npos;  // byte offset of the accelerator's first byte
  size_t AccelLength = 0;
};

TAccelText ParseAccelText(const AnsiString& caption, bool showAccelChar);
// Draws the text with the canvas's font and brush at (x, y), the accelerator underlined.
void DrawAccelText(TCanvas& canvas, int x, int y, const TAccelText& text);
