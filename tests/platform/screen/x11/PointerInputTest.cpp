/*
 * Checks when a second press counts as a double click, by driving TPointerInput directly with
 * made-up times and positions on a form shown on a headless screen. Each row of the table gets a
 * new form and log; the panel that fills the form logs the events, and the last entry shows
 * whether the second press carried ssDouble.
 */
#include "platform/controls/PointerInput.h"

#include <gtest/gtest.h>

#include "support/LoggedPanel.h"
#include <halvane/controls/Form.h>
#include <halvane/screen/headless/HeadlessScreen.h>

namespace {

struct TSecondPress {
  const char* Name;
  uint32_t FirstTime;
  uint32_t SecondTime;
  int Dx;
  int Dy;
  TMouseButton SecondButton;
  bool Double;
};

// The interval and the box are the input's own constants, so the table reads them rather than
// numbers of its own.
constexpr uint32_t Interval = TPointerInput::DoubleClickInterval;
// The box is centred on the first press, so a press may be off by Half either way and still count.
constexpr int Half = TPointerInput::DoubleClickDistance / 2;

// In the last row the clock wraps: 0x10 - 0xFFFFFF00 is 0x110 in unsigned arithmetic, 272 units
// later and not earlier.
const TSecondPress SecondPresses[] = {
    {"at once, same place", 1000, 1000, 0, 0, mbLeft, true},
    {"at the end of the interval", 1000, 1000 + Interval, 0, 0, mbLeft, true},
    {"just after the interval", 1000, 1001 + Interval, 0, 0, mbLeft, false},
    {"at the edge of the box", 1000, 1100, Half, -Half, mbLeft, true},
    {"just outside the box across", 1000, 1100, Half + 1, 0, mbLeft, false},
    {"just outside the box down", 1000, 1100, 0, -Half - 1, mbLeft, false},
    {"another button", 1000, 1100, 0, 0, mbRight, false},
    {"across the wrap of the server clock", 0xFFFFFF00u, 0x10u, 0, 0, mbLeft, true},
};

}  // namespace

TEST(PointerInputTest, SecondPressIsADoubleClickWithinTheIntervalAndTheBox) {
  for (const TSecondPress& c : SecondPresses) {
    SCOPED_TRACE(c.Name);
    std::vector<std::string> log;
    TForm form(nullptr);
    form.SetBounds(0, 0, 100, 100);
    auto* panel = new TLoggedPanel(&form, log, "Panel");
    panel->SetParent(&form);
    panel->SetBounds(0, 0, 100, 100);
    THeadlessScreen screen;
    screen.Show(form);
    TPointerInput input(form);
    input.Enter(50, 50, {});
    input.Press(mbLeft, 50, 50, {}, c.FirstTime);
    input.Release(mbLeft, 50, 50, {});
    input.Press(c.SecondButton, 50 + c.Dx, 50 + c.Dy, {}, c.SecondTime);
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back().find("ssDouble") != std::string::npos, c.Double) << log.back();
  }
}
