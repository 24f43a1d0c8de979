#include <gtest/gtest.h>

#include "WaylandFixture.h"
#include "support/InputScenarios.h"

namespace {

class TWaylandInputTest : public TWaylandFixture, public ::testing::WithParamInterface<TInputScenario> {};

}  // namespace

TEST_P(TWaylandInputTest, RealInputMatchesTheHeadlessRun) { ExpectInputScenarioAsHeadless(GetParam(), Driver()); }

INSTANTIATE_TEST_SUITE_P(Scenarios, TWaylandInputTest, ::testing::ValuesIn(InputScenarios),
                         [](const auto& info) { return TestNameOf(info.param.Name); });

TEST_F(TWaylandFixture, LeavingTheWindowLeavesNoControlHovered) {
  std::vector<std::string> log;
  TInputForm window(log);
  ShowAndSettle(*window.Form);
  Perform(*window.Form, {MoveTo(40, 40)});
  EXPECT_EQ(window.Hover(), "First");
  Perform(*window.Form, {MoveTo(Outside, Outside)});
  EXPECT_EQ(window.Hover(), "none");
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.back(), "First.MouseLeave");
}

// A handler that closes the window as the button comes up beyond its edge: the screen must
// not touch the closed window's input afterwards.
TEST_F(TWaylandFixture, AHandlerMayCloseTheWindowOnTheRelease) {
  std::vector<std::string> log;
  TInputForm window(log);
  window.First->OnMouseUp = [&](TObject*, TMouseButton, TShiftState, int, int) { Screen->Hide(*window.Form); };
  ShowAndSettle(*window.Form);
  const TWindowPlace place = Place(*window.Form);
  Perform(place, {MoveTo(40, 40), Press(), MoveTo(Outside, Outside), Release()});
  ASSERT_TRUE(WaitFor([&] { return !Screen->Showing(*window.Form); }));
  EXPECT_EQ(Screen->WindowCount(), 0);
  // The pointer is free again: another window gets its input.
  std::vector<std::string> otherLog;
  TInputForm other(otherLog);
  ShowAndSettle(*other.Form);
  Perform(*other.Form, {MoveTo(40, 40), Press(), Release()});
  EXPECT_NE(std::find(otherLog.begin(), otherLog.end(), "First.MouseUp(mbLeft, [], 20, 20)"), otherLog.end())
      << Lines(otherLog);
}
