#pragma once

#include <functional>
#include <memory>

#include <halvane/controls/Form.h>
#include <halvane/controls/Image.h>
#include <halvane/controls/Panel.h>
#include <halvane/controls/WinControl.h>
#include <halvane/screen/headless/HeadlessScreen.h>

// The same form built twice: once for the window, once for the headless screen.
using TFormBuilder = std::function<void(TForm&)>;

inline std::unique_ptr<TForm> BuildForm(const TFormBuilder& build) {
  auto form = std::make_unique<TForm>(nullptr);
  build(*form);
  return form;
}

// Panels of plain colours and an image whose every pixel differs, so that a swapped channel or
// a shifted row shows.
inline void SampleForm(TForm& form) {
  form.SetBounds(0, 0, 240, 160);
  form.SetCaption("Sample");
  form.SetColor(clBtnFace);
  const TColor colours[] = {clRed, clLime, clBlue};
  for (int i = 0; i < 3; ++i) {
    auto* panel = new TPanel(&form);
    panel->SetParent(&form);
    panel->SetBounds(8, 8 + i * 48, 60, 40);
    panel->SetColor(colours[i]);
  }
  auto* image = new TImage(&form);
  image->SetParent(&form);
  image->SetBounds(100, 20, 123, 123);
  TBitmap& bitmap = image->Picture().Bitmap();
  bitmap.SetSize(123, 123);
  for (int y = 0; y < 123; ++y)
    for (int x = 0; x < 123; ++x) bitmap.ScanLine(y)[x] = static_cast<TPixel>((x * 2) << 16 | (y * 2) << 8 | (x + y));
}

// The sample form at another size.
inline TFormBuilder SampleFormSized(int width, int height) {
  return [=](TForm& form) {
    SampleForm(form);
    form.SetBounds(0, 0, width, height);
  };
}

// What the headless screen shows for the form as built, then changed.
inline std::unique_ptr<TBitmap> HeadlessRender(const TFormBuilder& build, const std::function<void(TForm&)>& change = {}) {
  THeadlessScreen screen;
  auto form = BuildForm(build);
  screen.Show(*form);
  screen.ProcessMessages();
  if (change) {
    change(*form);
    screen.ProcessMessages();
  }
  auto pixels = std::make_unique<TBitmap>();
  pixels->Assign(&form->Surface());
  return pixels;
}

inline TPanel* FirstPanel(TForm& form) {
  for (int i = 0; i < form.ControlCount(); ++i)
    if (auto* panel = dynamic_cast<TPanel*>(form.Controls(i))) return panel;
  return nullptr;
}
