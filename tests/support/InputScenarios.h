#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <halvane/controls/Form.h>

#include <halvane/screen/headless/HeadlessScreen.h>

#include "platform/controls/PointerInput.h"
#include "support/ComponentScenarios.h"
#include "support/LoggedPanel.h"
#include "support/PointerSteps.h"

// Pointer and keyboard steps over two logging panels, for the input of every window screen
// against the headless run of the same steps.
struct TInputScenario {
  const char* Name;
  std::vector<TStep> Steps;
  friend void PrintTo(const TInputScenario& scenario, std::ostream* out) { *out << scenario.Name; }
};

inline constexpr int FormWidth = 200;
inline constexpr int FormHeight = 150;
inline constexpr int Outside = 500;  // beyond the window on both axes

// Two panels side by side on the form, logging into log; also the name of a control for the
// comparison of the final hover and capture.
struct TInputForm {
  explicit TInputForm(std::vector<std::string>& log) : Form(std::make_unique<TForm>(nullptr)) {
    Form->SetBounds(0, 0, FormWidth, FormHeight);
    Form->SetCaption("Input");
    First = Add(log, "First", Bounds(20, 20, 80, 50));
    Second = Add(log, "Second", Bounds(110, 20, 60, 50));
  }
  TLoggedPanel* Add(std::vector<std::string>& log, const char* name, TRect bounds) {
    auto* panel = new TLoggedPanel(Form.get(), log, name);
    panel->SetParent(Form.get());
    panel->SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
    return panel;
  }
  std::string NameOf(const TControl* control) const {
    return control == First ? "First" : control == Second ? "Second" : control ? "form" : "none";
  }
  std::string Hover() const { return NameOf(Form->HoverControl()); }
  std::string Capture() const { return NameOf(Form->MouseCapture()); }

  std::unique_ptr<TForm> Form;
  TLoggedPanel* First;
  TLoggedPanel* Second;
};

inline const std::vector<TInputScenario> InputScenarios = {
    {"hover, press, drag off, drag back, release",
     {MoveTo(40, 40), Press(), MoveTo(150, 100), MoveTo(45, 42), Release()}},
    {"drag off onto another control and release there",
     {MoveTo(40, 40), Press(), MoveTo(130, 30), Release(), MoveTo(135, 35)}},
    {"the capture holds beyond the window edge; leaving follows the release there",
     {MoveTo(40, 40), Press(), MoveTo(Outside, Outside), Release()}},
    {"out of the window and back with the button held",
     {MoveTo(40, 40), Press(), MoveTo(Outside, 60), MoveTo(50, 45), Release()}},
    {"enter and leave the window", {MoveTo(40, 40), MoveTo(130, 30), MoveTo(Outside, Outside), MoveTo(120, 40)}},
    {"right and middle buttons",
     {MoveTo(40, 40), Press(mbRight), Release(mbRight), Press(mbMiddle), Release(mbMiddle)}},
    {"a second button while the first is held",
     {MoveTo(40, 40), Press(), Press(mbRight), MoveTo(130, 30), Release(), Release(mbRight)}},
    {"shift and control with the press",
     {MoveTo(40, 40), Key(TStep::KeyDown, ssShift), Press(), Key(TStep::KeyDown, ssCtrl), MoveTo(42, 44),
      Release(), Key(TStep::KeyUp, ssCtrl), Key(TStep::KeyUp, ssShift)}},
    {"double click", {MoveTo(40, 40), Press(), Chain(Release()), Chain(Press(), true), Chain(Release())}},
    {"a double click within the distance",
     {MoveTo(40, 40), Press(), Chain(Release()), Chain(MoveTo(41, 38)), Chain(Press(), true), Chain(Release())}},
    {"two clicks too far apart for a double click",
     {MoveTo(40, 40), Press(), Chain(Release()), Chain(MoveTo(43, 40)), Chain(Press()), Chain(Release())}},
    {"two clicks slower than the double-click interval",
     {MoveTo(40, 40), Press(), Chain(Release()), Pause(TPointerInput::DoubleClickInterval + 100), Press(),
      Chain(Release())}},
    {"a third click is a single one again",
     {MoveTo(40, 40), Press(), Chain(Release()), Chain(Press(), true), Chain(Release()), Chain(Press()),
      Chain(Release())}},
};

// Runs the scenario on the headless screen, then all at once in a window: the log, the control
// under the pointer and the capture at the end are those of the headless run.
inline void ExpectInputScenarioAsHeadless(const TInputScenario& scenario, const TWindowDriver& driver) {
  std::vector<std::string> expected;
  TInputForm headless(expected);
  THeadlessScreen screen;
  screen.Show(*headless.Form);
  screen.ProcessMessages();
  THeadlessPointer pointer(*headless.Form);
  for (const TStep& step : scenario.Steps) {
    pointer.Apply(step);
    screen.ProcessMessages();
  }

  std::vector<std::string> log;
  TInputForm window(log);
  driver.Show(*window.Form);
  driver.Perform(*window.Form, scenario.Steps);

  EXPECT_EQ(Lines(log), Lines(expected));
  EXPECT_EQ(window.Hover(), headless.Hover());
  EXPECT_EQ(window.Capture(), "none");
  EXPECT_EQ(headless.Capture(), "none");
}
