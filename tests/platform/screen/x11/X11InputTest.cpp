#include <gtest/gtest.h>

#include "LoggedPanel.h"
#include "support/PointerSteps.h"
#include "X11Fixture.h"

namespace {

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
  screen.Show(*headless.Form);
  screen.ProcessMessages();
  THeadlessPointer pointer(*headless.Form);
  for (const TStep& step : scenario.Steps) {
    pointer.Apply(step);
    screen.ProcessMessages();
  }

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

// A handler that closes the window as the button comes up beyond its edge: the screen must
// not touch the closed window's input afterwards.
TEST_F(TX11Fixture, AHandlerMayCloseTheWindowOnTheRelease) {
  std::vector<std::string> log;
  TInputForm window(log);
  window.First->OnMouseUp = [&](TObject*, TMouseButton, TShiftState, int, int) { Screen->Hide(*window.Form); };
  ShowAndSettle(*window.Form);
  Tool({"xdotool", "mousemove", "40", "40", "mousedown", "1"});
  Tool({"xdotool", "mousemove", std::to_string(Outside), std::to_string(Outside), "mouseup", "1"});
  EXPECT_FALSE(Screen->Showing(*window.Form));
  EXPECT_EQ(Screen->WindowCount(), 0);
  // The pointer is free again: another window gets its input.
  std::vector<std::string> otherLog;
  TInputForm other(otherLog);
  ShowAndSettle(*other.Form);
  Tool({"xdotool", "mousemove", "40", "40", "click", "1"});
  EXPECT_NE(std::find(otherLog.begin(), otherLog.end(), "First.MouseUp(mbLeft, [], 20, 20)"), otherLog.end())
      << Lines(otherLog);
}
