#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <halvane/controls/Form.h>
#include <halvane/screen/headless/HeadlessScreen.h>
#include <halvane/screen/wayland/WaylandScreen.h>

#include "SeatKeyboard.h"
#include "SeatPointer.h"
#include "SwayCompositor.h"
#include "support/ComponentScenarios.h"
#include "support/ImageDifference.h"
#include "support/PointerSteps.h"

// Where the compositor shows a window, in its layout's coordinates.
struct TWindowPlace {
  int X = 0;
  int Y = 0;
  int Width = 0;
  int Height = 0;
  bool operator==(const TWindowPlace&) const = default;
};

// Each test gets a sway of its own and a screen on it. Every wait is for a condition the
// compositor or the screen reports, bounded only so that a broken run fails instead of hanging.
class TWaylandFixture : public ::testing::Test {
 public:
  void SetUp() override;
  void TearDown() override;

  // Handles events until condition holds; false when it did not within the safety limit.
  bool WaitFor(const std::function<bool()>& condition);
  // Every event the compositor sent so far is handled, and what changed is on the screen.
  void Settle(TForm& form);
  // Shows the form and waits until the compositor shows its window where the tree says.
  void ShowAndSettle(TForm& form);
  // Where the form shows: its window's geometry in the compositor's tree, moved by the frame
  // drawn around it by the screen; none: all zero.
  TWindowPlace Place(const TForm& form);
  // The geometry of the program's window with this title, or of the form's, in the compositor's
  // tree (a frame drawn by the program included); none: all zero.
  TWindowPlace Geometry(const std::string& title);
  TWindowPlace Geometry(const TForm& form) { return Geometry(std::string(form.Caption())); }
  // Performs the steps as real input in the window, chained steps in one message; with
  // the form, whose pixels the steps name, also waits until its window shows what they changed.
  void Perform(TForm& form, const std::vector<TStep>& steps);
  void Perform(const TWindowPlace& place, const std::vector<TStep>& steps);
  // What the compositor shows of the window, read back from its output.
  std::unique_ptr<TBitmap> Screenshot(const TForm& form);
  std::unique_ptr<TBitmap> Screenshot(const TWindowPlace& place);
  // The scenario runners' hands on this screen.
  TWindowDriver Driver() {
    return {[this](TForm& form) { ShowAndSettle(form); },
            [this](TForm& form, const std::vector<TStep>& steps) { Perform(form, steps); },
            [this](TForm& form) { return Screenshot(form); }};
  }
  // swaymsg with these arguments, which must succeed; what it printed.
  std::string Message(const std::vector<std::string>& arguments);
  // The compositor's output covers scale of its pixels with each unit of its layout from now on.
  void SetOutputScale(int scale);

  std::unique_ptr<TSwayCompositor> Compositor;
  std::unique_ptr<TSeatPointer> Pointer;
  std::unique_ptr<TSeatKeyboard> Keyboard;
  std::unique_ptr<TWaylandScreen> Screen;

 private:
  int FButtonsHeld = 0;
  int FOutputScale = 1;
};
