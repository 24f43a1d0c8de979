#include <gtest/gtest.h>

#include "WaylandFixture.h"
#include "support/ComponentScenarios.h"

namespace {

class TWaylandComponentTest : public TWaylandFixture, public ::testing::WithParamInterface<TComponentScenario> {};

}  // namespace

// After every step the log, the states and the window's pixels are those of the headless run.
TEST_P(TWaylandComponentTest, RealInputGivesTheHeadlessHandlersStatesAndPixels) {
  std::vector<std::string> expected;
  TComponentForm headless(expected);
  THeadlessScreen screen;
  screen.Show(*headless.Form);
  screen.ProcessMessages();
  THeadlessPointer pointer(*headless.Form);

  std::vector<std::string> log;
  TComponentForm window(log);
  ShowAndSettle(*window.Form);

  const auto& steps = GetParam().Steps;
  for (size_t i = 0; i < steps.size(); ++i) {
    SCOPED_TRACE("after step " + std::to_string(i + 1));
    pointer.Apply(steps[i]);
    screen.ProcessMessages();
    Perform(*window.Form, {steps[i]});
    ASSERT_EQ(Lines(log), Lines(expected));
    ASSERT_EQ(window.States(), headless.States());
    auto shot = Screenshot(*window.Form);
    ASSERT_TRUE(shot);
    ASSERT_EQ(ImageDifference(*shot, headless.Form->Surface()), "");
  }
  EXPECT_EQ(window.States(), GetParam().States);
  std::vector<std::string> clicks;
  for (const auto& line : log)
    if (line.ends_with("Click")) clicks.push_back(line);
  EXPECT_EQ(clicks, GetParam().Clicks);
}

INSTANTIATE_TEST_SUITE_P(Scenarios, TWaylandComponentTest, ::testing::ValuesIn(ComponentScenarios),
                         [](const auto& info) { return TestNameOf(info.param.Name); });
