#include <gtest/gtest.h>

#include "WaylandFixture.h"
#include "support/ComponentScenarios.h"

namespace {

class TWaylandComponentTest : public TWaylandFixture, public ::testing::WithParamInterface<TComponentScenario> {};

}  // namespace

// After every step the log, the states and the window's pixels are those of the headless run.
TEST_P(TWaylandComponentTest, RealInputGivesTheHeadlessHandlersStatesAndPixels) {
  ExpectComponentScenarioAsHeadless(GetParam(), Driver());
}

INSTANTIATE_TEST_SUITE_P(Scenarios, TWaylandComponentTest, ::testing::ValuesIn(ComponentScenarios),
                         [](const auto& info) { return TestNameOf(info.param.Name); });
