#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <halvane/controls/Form.h>
#include <halvane/screen/headless/HeadlessScreen.h>

namespace {

// A form class as ported code writes it: the three mouse handlers overridden, each calling the
// inherited one by its own name. This file is compiled with -Woverloaded-virtual -Werror, so a
// method of TForm that hid the handlers again would fail the build here.
class TPortedForm : public TForm {
 public:
  using TForm::TForm;
  std::vector<std::string> Log;

 protected:
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override {
    Log.push_back("down " + Where(X, Y));
    TForm::MouseDown(Button, Shift, X, Y);
  }
  void MouseMove(TShiftState Shift, int X, int Y) override {
    Log.push_back("move " + Where(X, Y));
    TForm::MouseMove(Shift, X, Y);
  }
  void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override {
    Log.push_back("up " + Where(X, Y));
    TForm::MouseUp(Button, Shift, X, Y);
  }

 private:
  static std::string Where(int x, int y) { return std::to_string(x) + "," + std::to_string(y); }
};

// Pointer input over the form's own area reaches the overrides, and the inherited handlers
// they call fire the form's events after them.
TEST(PortedForm, OverriddenMouseHandlersRunAndTheInheritedOnesFireTheEvents) {
  TPortedForm form;
  form.SetBounds(0, 0, 100, 80);
  const auto log = [&](const char* event) { form.Log.push_back(event); };
  form.OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int, int) { log("OnMouseDown"); };
  form.OnMouseMove = [&](TObject*, TShiftState, int, int) { log("OnMouseMove"); };
  form.OnMouseUp = [&](TObject*, TMouseButton, TShiftState, int, int) { log("OnMouseUp"); };
  THeadlessScreen screen;
  screen.Show(form);

  form.PointerMove(12, 34);
  form.PointerDown(mbLeft, 12, 34);
  form.PointerUp(mbLeft, 56, 7);

  const std::vector<std::string> expected{"move 12,34", "OnMouseMove", "down 12,34", "OnMouseDown",
                                          "up 56,7",    "OnMouseUp"};
  EXPECT_EQ(form.Log, expected);
}

}  // namespace
