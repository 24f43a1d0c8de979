#pragma once

#include <memory>

#include <halvane/controls/Form.h>
#include <halvane/graphics/Color.h>
#include <halvane/screen/headless/HeadlessScreen.h>

// A form on the headless screen, for tests that drive controls the way a user would.
class THeadlessForm {
 public:
  explicit THeadlessForm(int width = 200, int height = 150, TColor color = clBtnFace)
      : Form(std::make_unique<TForm>(nullptr)) {
    Form->SetBounds(0, 0, width, height);
    Form->SetColor(color);
  }

  // A control owned by the form and placed on it.
  template <class TControlClass, class... TArgs>
  TControlClass* Add(int left, int top, int width, int height, TArgs&&... args) {
    auto* control = new TControlClass(Form.get(), std::forward<TArgs>(args)...);
    control->SetParent(Form.get());
    control->SetBounds(left, top, width, height);
    return control;
  }

  void Show() {
    Screen.Show(*Form);
    Screen.ProcessMessages();
  }
  void ProcessMessages() { Screen.ProcessMessages(); }

  // The form's pixel at (x, y) as an RGB colour.
  TColor PixelAt(int x, int y) const { return PixelToRGB(Form->Surface().ScanLine(y)[x]); }

  void MoveTo(int x, int y) {
    Form->PointerMove(x, y);
    ProcessMessages();
  }
  void Press(int x, int y, TMouseButton button = mbLeft, TShiftState shift = {}) {
    Form->PointerDown(button, x, y, shift);
    ProcessMessages();
  }
  void Release(int x, int y, TMouseButton button = mbLeft, TShiftState shift = {}) {
    Form->PointerUp(button, x, y, shift);
    ProcessMessages();
  }
  void Click(int x, int y) {
    MoveTo(x, y);
    Press(x, y);
    Release(x, y);
  }

  THeadlessScreen Screen;
  std::unique_ptr<TForm> Form;
};
