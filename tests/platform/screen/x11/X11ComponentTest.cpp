#include <gtest/gtest.h>

#include "X11Fixture.h"
#include "support/ComponentScenarios.h"
#include <halvane/core/Halvane.h>

namespace {

class TX11ComponentTest : public TX11Fixture, public ::testing::WithParamInterface<TComponentScenario> {};

}  // namespace

// After every step the log, the states and the window's pixels are those of the headless run.
TEST_P(TX11ComponentTest, RealInputGivesTheHeadlessHandlersStatesAndPixels) {
  ExpectComponentScenarioAsHeadless(GetParam(), Driver());
}

INSTANTIATE_TEST_SUITE_P(Scenarios, TX11ComponentTest, ::testing::ValuesIn(ComponentScenarios),
                         [](const auto& info) { return TestNameOf(info.param.Name); });
