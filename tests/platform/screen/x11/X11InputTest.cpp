#include <gtest/gtest.h>

#include "LoggedPanel.h"
#include "X11Fixture.h"

namespace {

// One thing the user does with the pointer or the keyboard. Chained steps go to the server in
// one go, as fast as a user's double click.
struct TStep {
  enum TKind { Move, Press, Release, KeyDown, KeyUp } Kind;
  int X = 0;
  int Y = 0;
  TMouseButton Button = mbLeft;
  bool Chained = false;
  // For the headless run: the press is the second of a double click.
  bool Double = false;
};

TStep MoveTo(int x, int y) { return {TStep::Move, x, y}; }
TStep Press(TMouseButton button = mbLeft) { return {TStep::Press, 0, 0, button}; }
TStep Release(TMouseButton button = mbLeft) { return {TStep::Release, 0, 0, button}; }
TStep Key(TStep::TKind kind, TShiftFlag key) { return {kind, key, 0}; }
TStep Chain(TStep step, bool isDouble = false) {
  step.Chained = true;
  step.Double = isDouble;
  return step;
}

struct TScenario {
  const char* Name;
  std::vector<TStep> Steps;
  friend void PrintTo(const TScenario& scenario, std::ostream* out) { *out << scenario.Name; }
};

constexpr int FormWidth = 200;
constexpr int FormHeight = 150;
constexpr int Outside = 500;  // beyond the window on both axes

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

const char* ButtonNumber(TMouseButton button) { return button == mbLeft ? "1" : button == mbMiddle ? "2" : "3"; }
const char* KeyName(int key) { return key == ssShift ? "shift" : key == ssCtrl ? "ctrl" : "alt"; }

// The same steps given straight to the form, as a screen with perfect knowledge of the pointer
// would: leaving the window is MouseLeave, unless a button holds the capture.
void RunHeadless(const std::vector<TStep>& steps, TForm& form, THeadlessScreen& screen) {
  screen.Show(form);
  screen.ProcessMessages();
  int x = -1, y = -1;
  int held = 0;
  bool inside = false;
  TShiftState keys;
  auto within = [&] { return x >= 0 && y >= 0 && x < FormWidth && y < FormHeight; };
  for (const TStep& step : steps) {
    switch (step.Kind) {
      case TStep::Move:
        x = step.X;
        y = step.Y;
        if (held || within()) {
          inside = inside || within();
          form.MouseMove(x, y, keys);
        } else if (inside) {
          inside = false;
          form.MouseLeave();
        }
        break;
      case TStep::Press: {
        TShiftState shift = keys;
        if (step.Double) shift.Include(ssDouble);
        ++held;
        form.MouseDown(step.Button, x, y, shift);
        break;
      }
      case TStep::Release:
        --held;
        form.MouseUp(step.Button, x, y, keys);
        if (!held && !within() && inside) {
          inside = false;
          form.MouseLeave();
        }
        break;
      case TStep::KeyDown: keys.Include(static_cast<TShiftFlag>(step.X)); break;
      case TStep::KeyUp: keys.Exclude(static_cast<TShiftFlag>(step.X)); break;
    }
    screen.ProcessMessages();
  }
}

std::vector<std::vector<std::string>> XdotoolRuns(const std::vector<TStep>& steps) {
  std::vector<std::vector<std::string>> runs;
  for (const TStep& step : steps) {
    if (!step.Chained || runs.empty()) runs.push_back({"xdotool"});
    auto& run = runs.back();
    switch (step.Kind) {
      case TStep::Move: run.insert(run.end(), {"mousemove", std::to_string(step.X), std::to_string(step.Y)}); break;
      case TStep::Press: run.insert(run.end(), {"mousedown", ButtonNumber(step.Button)}); break;
      case TStep::Release: run.insert(run.end(), {"mouseup", ButtonNumber(step.Button)}); break;
      case TStep::KeyDown: run.insert(run.end(), {"keydown", KeyName(step.X)}); break;
      case TStep::KeyUp: run.insert(run.end(), {"keyup", KeyName(step.X)}); break;
    }
  }
  return runs;
}

std::string Lines(const std::vector<std::string>& log) {
  std::string text;
  for (auto& line : log) text += line + "\n";
  return text;
}

const std::vector<TScenario> Scenarios = {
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
    {"a third click is a single one again",
     {MoveTo(40, 40), Press(), Chain(Release()), Chain(Press(), true), Chain(Release()), Chain(Press()),
      Chain(Release())}},
};

class TX11InputTest : public TX11Fixture, public ::testing::WithParamInterface<TScenario> {};

}  // namespace

TEST_P(TX11InputTest, RealPointerInputMatchesTheHeadlessRun) {
  const TScenario& scenario = GetParam();
  std::vector<std::string> expected;
  TInputForm headless(expected);
  THeadlessScreen screen;
  RunHeadless(scenario.Steps, *headless.Form, screen);

  std::vector<std::string> log;
  TInputForm window(log);
  ShowAndSettle(*window.Form);
  for (const auto& run : XdotoolRuns(scenario.Steps)) Tool(run);

  EXPECT_EQ(Lines(log), Lines(expected));
  EXPECT_EQ(window.Hover(), headless.Hover());
  EXPECT_EQ(window.Capture(), "none");
  EXPECT_EQ(headless.Capture(), "none");
}

INSTANTIATE_TEST_SUITE_P(Scenarios, TX11InputTest, ::testing::ValuesIn(Scenarios), [](const auto& info) {
  std::string name;
  for (const char* c = info.param.Name; *c; ++c)
    if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
  return name;
});

TEST_F(TX11Fixture, LeavingTheWindowLeavesNoControlHovered) {
  std::vector<std::string> log;
  TInputForm window(log);
  ShowAndSettle(*window.Form);
  Tool({"xdotool", "mousemove", "40", "40"});
  EXPECT_EQ(window.Hover(), "First");
  Tool({"xdotool", "mousemove", std::to_string(Outside), std::to_string(Outside)});
  EXPECT_EQ(window.Hover(), "none");
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.back(), "First.MouseLeave");
}
