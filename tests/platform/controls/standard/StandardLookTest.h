#pragma once

#include <algorithm>
#include <memory>

#include <halvane/controls/Form.h>
#include <halvane/controls/StandardClasses.h>
#include <halvane/graphics/Color.h>
#include <halvane/screen/headless/HeadlessScreen.h>

// A form on the headless screen in a colour no system colour has, so that every pixel a control
// draws shows.
class TLookForm {
 public:
  static constexpr TColor Background = 0x00123456;

  TLookForm() : Form(std::make_unique<TForm>(nullptr)) {
    RegisterStandardClasses();
    Form->SetBounds(0, 0, 200, 120);
    Form->SetColor(Background);
  }
  template <class C>
  C& Add(int left, int top, int width, int height) {
    auto* control = new C(Form.get());
    control->SetParent(Form.get());
    control->SetBounds(left, top, width, height);
    return *control;
  }
  const TBitmap& Paint() {
    Screen.Show(*Form);
    Screen.ProcessMessages();
    return Form->Surface();
  }
  TPixel At(int x, int y) { return Paint().ScanLine(y)[x]; }

  std::unique_ptr<TForm> Form;
  THeadlessScreen Screen;
};

inline TPixel Ink(TColor color) { return ColorToPixel(color); }

// How many pixels of the area have the colour.
inline int CountIn(const TBitmap& bitmap, const TRect& area, TPixel pixel) {
  int count = 0;
  for (int y = area.Top; y < area.Bottom; ++y)
    for (int x = area.Left; x < area.Right; ++x)
      if (bitmap.ScanLine(y)[x] == pixel) ++count;
  return count;
}

// How many pixels of the area are clearly red: text in clRed, whatever the font's smoothing
// blends its edges with.
inline int CountRedIn(const TBitmap& bitmap, const TRect& area) {
  int count = 0;
  for (int y = area.Top; y < area.Bottom; ++y)
    for (int x = area.Left; x < area.Right; ++x) {
      const TPixel p = bitmap.ScanLine(y)[x];
      const int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
      if (r - std::max(g, b) >= 0x60) ++count;
    }
  return count;
}
