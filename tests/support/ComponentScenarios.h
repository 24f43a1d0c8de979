#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <halvane/controls/Form.h>
#include <halvane/core/Halvane.h>

#include <halvane/screen/headless/HeadlessScreen.h>

#include "support/ImageDifference.h"
#include "support/PointerSteps.h"

// The same pointer steps given to a push button and a radio group on a window screen and on the
// headless one, which must log the same handler calls and show the same pixels.

// A push button and a group of three on a form, every handler call written into a log.
struct TComponentForm {
  explicit TComponentForm(std::vector<std::string>& log) : Form(std::make_unique<TForm>(nullptr)), FLog(log) {
    Form->SetBounds(0, 0, 260, 140);
    Form->SetCaption("Component");
    Button = Add("OkButton", Bounds(20, 20, 100, 40), "OK");
    for (int i = 0; i < 3; ++i) {
      const std::string name(1, static_cast<char>('A' + i));
      THalvane* member = Add("Radio" + name, Bounds(20 + 70 * i, 80, 60, 36), name);
      member->SetGroupIndex(1);
      Group.push_back(member);
    }
  }

  THalvane* Add(const std::string& name, TRect bounds, const std::string& caption) {
    auto* control = new THalvane(Form.get());
    control->SetParent(Form.get());
    control->SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
    control->SetCaption(caption);
    auto write = [this, name](const std::string& line) { FLog.push_back(name + line); };
    control->OnClick = [write](TObject*) { write("Click"); };
    control->OnMouseEnter = [write](TObject*) { write("MouseEnter"); };
    control->OnMouseLeave = [write](TObject*) { write("MouseLeave"); };
    control->OnMouseDown = [write](TObject*, TMouseButton, TShiftState, int x, int y) {
      write("MouseDown(" + std::to_string(x) + ", " + std::to_string(y) + ")");
    };
    control->OnMouseUp = [write](TObject*, TMouseButton, TShiftState, int x, int y) {
      write("MouseUp(" + std::to_string(x) + ", " + std::to_string(y) + ")");
    };
    control->OnMouseMove = [write](TObject*, TShiftState, int x, int y) {
      write("MouseMove(" + std::to_string(x) + ", " + std::to_string(y) + ")");
    };
    return control;
  }

  std::string States() const {
    std::string text;
    for (const THalvane* control : {Button, Group[0], Group[1], Group[2]})
      text += control->State() == stDown ? "D" : control->State() == stUp ? "U" : "X";
    return text;
  }

  std::unique_ptr<TForm> Form;
  THalvane* Button = nullptr;
  std::vector<THalvane*> Group;

 private:
  std::vector<std::string>& FLog;
};

struct TComponentScenario {
  const char* Name;
  std::vector<TStep> Steps;
  // The final states (button, then the group) and the clicks the log holds, as the headless
  // run must give them too.
  const char* States;
  std::vector<std::string> Clicks;
  friend void PrintTo(const TComponentScenario& s, std::ostream* out) { *out << s.Name; }
};

// No two presses land on one spot in separate runs, so that none can be taken for a double
// click however slowly the steps go.
inline const TComponentScenario ComponentScenarios[] = {
    {"push button: hover, press, drag off, drag back, release",
     {MoveTo(60, 40), Press(), MoveTo(160, 40), MoveTo(62, 42), Release(), MoveTo(200, 10)},
     "UUUU",
     {"OkButtonClick"}},
    {"push button: drag off and release away from it",
     {MoveTo(60, 40), Press(), MoveTo(60, 70), Release()},
     "UUUU",
     {}},
    {"push button: released beyond the window edge",
     {MoveTo(60, 40), Press(), MoveTo(600, 500), Release(), MoveTo(64, 44)},
     "UUUU",
     {}},
    {"radio group clicked member by member",
     {MoveTo(50, 98), Press(), Release(), MoveTo(120, 98), Press(), Release(), MoveTo(190, 98), Press(),
      Release(), MoveTo(52, 100), Press(), Release(), MoveTo(600, 500)},
     "UDUU",
     {"RadioAClick", "RadioBClick", "RadioCClick", "RadioAClick"}},
};

// What a window screen's test gives the runners: showing a form in a window, performing steps as
// real input once it is shown (returning once the window has them), and reading back what the
// window shows.
struct TWindowDriver {
  std::function<void(TForm&)> Show;
  std::function<void(TForm&, const std::vector<TStep>&)> Perform;
  std::function<std::unique_ptr<TBitmap>(TForm&)> Screenshot;
};

// Runs the scenario on the headless screen and in a window side by side: after every step the
// log, the states and the window's pixels are those of the headless run.
inline void ExpectComponentScenarioAsHeadless(const TComponentScenario& scenario, const TWindowDriver& driver) {
  std::vector<std::string> expected;
  TComponentForm headless(expected);
  THeadlessScreen screen;
  screen.Show(*headless.Form);
  screen.ProcessMessages();
  THeadlessPointer pointer(*headless.Form);

  std::vector<std::string> log;
  TComponentForm window(log);
  driver.Show(*window.Form);
  for (size_t i = 0; i < scenario.Steps.size(); ++i) {
    SCOPED_TRACE("after step " + std::to_string(i + 1));
    pointer.Apply(scenario.Steps[i]);
    screen.ProcessMessages();
    driver.Perform(*window.Form, {scenario.Steps[i]});
    ASSERT_EQ(Lines(log), Lines(expected));
    ASSERT_EQ(window.States(), headless.States());
    auto shot = driver.Screenshot(*window.Form);
    ASSERT_TRUE(shot);
    ASSERT_EQ(ImageDifference(*shot, headless.Form->Surface()), "");
  }
  EXPECT_EQ(window.States(), scenario.States);
  std::vector<std::string> clicks;
  for (const auto& line : log)
    if (line.ends_with("Click")) clicks.push_back(line);
  EXPECT_EQ(clicks, scenario.Clicks);
}

