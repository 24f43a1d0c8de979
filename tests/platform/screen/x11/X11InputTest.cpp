#include <gtest/gtest.h>

#include "X11Fixture.h"
#include "support/InputScenarios.h"

namespace {

class TX11InputTest : public TX11Fixture, public ::testing::WithParamInterface<TInputScenario> {};

}  // namespace

TEST_P(TX11InputTest, RealPointerInputMatchesTheHeadlessRun) { ExpectInputScenarioAsHeadless(GetParam(), Driver()); }

INSTANTIATE_TEST_SUITE_P(Scenarios, TX11InputTest, ::testing::ValuesIn(InputScenarios),
                         [](const auto& info) { return TestNameOf(info.param.Name); });

TEST_F(TX11Fixture, LeavingTheWindowLeavesNoControlHovered) {
  std::vector<std::string> log;
  TInputForm window(log);
  ShowAndSettle(*window.Form);
  Tool({"xdotool", "mousemove", "40", "40"});
  EXPECT_EQ(window.Hover(), "First");
  Tool({"xdotool", "mousemove", std::to_string(Outside), std::to_string(Outside)});
  EXPECT_EQ(window.Hover(), "none");
  ASSERT_FALSE(log.empty());
  // The leave must also be the last line: no later move may reach the panel once the pointer is
  // outside.
  EXPECT_EQ(log.back(), "First.MouseLeave");
}

// A handler that closes the window as the button comes up beyond its edge: the screen must
// not touch the closed window's input afterwards.
TEST_F(TX11Fixture, AHandlerMayCloseTheWindowOnTheRelease) {
  std::vector<std::string> log;
  TInputForm window(log);
  // The handler runs while the screen is still delivering the release, so the window disappears in
  // the middle of that call.
  window.First->OnMouseUp = [&](TObject*, TMouseButton, TShiftState, int, int) { Screen->Hide(*window.Form); };
  ShowAndSettle(*window.Form);
  Tool({"xdotool", "mousemove", "40", "40", "mousedown", "1"});
  // The pointer is far outside First when the button comes up. Its handler runs only because the
  // press at (40, 40) captured the mouse.
  Tool({"xdotool", "mousemove", std::to_string(Outside), std::to_string(Outside), "mouseup", "1"});
  EXPECT_FALSE(Screen->Showing(*window.Form));
  EXPECT_EQ(Screen->WindowCount(), 0);
  // The pointer is free again: another window gets its input.
  std::vector<std::string> otherLog;
  TInputForm other(otherLog);
  ShowAndSettle(*other.Form);
  // First starts at (20, 20), so a click at (40, 40) is logged as (20, 20), with an empty shift
  // state in the brackets.
  Tool({"xdotool", "mousemove", "40", "40", "click", "1"});
  EXPECT_NE(std::find(otherLog.begin(), otherLog.end(), "First.MouseUp(mbLeft, [], 20, 20)"), otherLog.end())
      << Lines(otherLog);
}
