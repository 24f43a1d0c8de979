/*
 * Drives a control on a headless form with simulated pointer moves, presses and releases, and
 * checks hit testing, press tracking, hover repaints and handlers that free the control. A typical
 * test builds a TOne, sets properties, calls Show so that the control's own counts start afresh,
 * sends pointer steps through the form and then reads counters, paints and state. OverControl
 * takes points relative to the control, while the form's helpers take form coordinates, which is
 * why those add Left and Top.
 */
#include <string>
#include <vector>

#include "BehaviourFixture.h"

namespace {

// One control of 100 x 60 at (20, 20) on a form, with its mouse events counted.
struct TOne {
  TOne() {
    Control = Form.Add<TCountedHalvane>(Left, Top, Width, Height);
    // The handlers capture this, so a TOne has to stay where it was built. A test that assigns one
    // of these events itself replaces the counting, and the matching counter then stays at zero.
    Control->OnMouseDown = [this](TObject*, TMouseButton button, TShiftState, int, int) { Downs.push_back(button); };
    Control->OnMouseUp = [this](TObject*, TMouseButton, TShiftState, int, int) { ++Ups; };
    Control->OnMouseEnter = [this](TObject*) { ++Enters; };
    Control->OnMouseLeave = [this](TObject*) { ++Leaves; };
  }
  // The reset follows Form.Show so that nothing caused by showing the form is counted. Properties
  // a test wants left out of the counts are therefore set before this call. Downs, Ups, Enters and
  // Leaves are not touched by the reset.
  void Show() {
    Form.Show();
    Control->ResetCounts();
  }

  static constexpr int Left = 20, Top = 20, Width = 100, Height = 60;
  // In form coordinates: 20 + 100 / 2 = 70 and 20 + 60 / 2 = 50.
  static constexpr int MidX = Left + Width / 2, MidY = Top + Height / 2;
  THeadlessForm Form{300, 200};
  // Points at the control added to Form; nothing in this struct deletes it.
  TCountedHalvane* Control = nullptr;
  std::vector<TMouseButton> Downs;
  int Ups = 0;
  int Enters = 0;
  int Leaves = 0;
};

// The edge at Width and Height counts as over; with AllowFocus the hover frame band does not.
TEST(HitTest, EdgesAndTheHoverFrameBand) {
  // X and Y are relative to the control's top left corner, not to the form.
  struct TCase {
    bool AllowFocus;
    int X, Y;
    bool Over;
  };
  // Without AllowFocus x counts from 0 to 100 and y from 0 to 60, both ends included, so 101 and
  // 61 miss. With it the range shrinks by two pixels on each side, to 2 to 98 and 2 to 58, so 1
  // and 99 miss.
  const TCase cases[] = {
      {false, 0, 0, true},        {false, 100, 60, true},   {false, 101, 30, false},
      {false, -1, 30, false},     {false, 50, 61, false},   {false, 50, -1, false},
      {true, 1, 30, false},       {true, 2, 30, true},      {true, 98, 30, true},
      {true, 99, 30, false},      {true, 50, 1, false},     {true, 50, 2, true},
      {true, 50, 58, true},       {true, 50, 59, false},
  };
  // One control serves all the rows, because nothing is pressed and AllowFocus is set again for
  // each row.
  TOne one;
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.X) + ", " + std::to_string(c.Y) + (c.AllowFocus ? " with AllowFocus" : ""));
    one.Control->SetAllowFocus(c.AllowFocus);
    EXPECT_EQ(one.Control->OverControl(c.X, c.Y), c.Over);
    // The overload that takes a point has to agree with the one that takes two numbers.
    EXPECT_EQ(one.Control->OverControl(TPoint{c.X, c.Y}), c.Over);
  }
}

TEST(HitTest, PressesInTheHoverFrameBandDoNotTrack) {
  TOne one;
  one.Control->SetAllowFocus(true);
  one.Show();
  // Offsets 0 and 1 are the two columns of the band on the left side, at form x 20 and 21.
  for (const int x : {0, 1}) {
    one.Form.MoveTo(TOne::Left + x, TOne::MidY);
    one.Form.Press(TOne::Left + x, TOne::MidY);
    // Read between press and release, since a release ends tracking and would hide a press that
    // had started it.
    EXPECT_FALSE(THalvaneTestAccess::Tracking(*one.Control));
    one.Form.Release(TOne::Left + x, TOne::MidY);
  }
  EXPECT_EQ(one.Control->Clicks, 0);
  // Offset 2 is the first column inside the band. This click proves that the control does react,
  // so the zero above is not due to a control that ignores everything.
  one.Form.Click(TOne::Left + 2, TOne::MidY);
  EXPECT_EQ(one.Control->Clicks, 1);
}

// The captured release reaches the control one pixel beyond its right and bottom edges.
TEST(HitTest, ReleaseOnThePixelBeyondTheEdgeClicks) {
  struct TCase {
    int X, Y;
    int Clicks;
  };
  // The control's own last column is 20 + 100 - 1 = 119. A release at x 120 still clicks and one
  // at 121 does not; downwards the same holds for y 80 and 81.
  const TCase cases[] = {
      {TOne::Left + TOne::Width, TOne::MidY, 1},
      {TOne::MidX, TOne::Top + TOne::Height, 1},
      {TOne::Left + TOne::Width + 1, TOne::MidY, 0},
      {TOne::MidX, TOne::Top + TOne::Height + 1, 0},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.X) + ", " + std::to_string(c.Y));
    // A fresh control for each row keeps the click of one row out of the count of the next.
    TOne one;
    one.Show();
    one.Form.MoveTo(TOne::MidX, TOne::MidY);
    one.Form.Press(TOne::MidX, TOne::MidY);
    one.Form.MoveTo(c.X, c.Y);
    // The expected click count doubles as the answer to whether the point is over the control: the
    // captured move leaves it drawn down where a release will click, and up where it will not.
    EXPECT_EQ(THalvaneTestAccess::DisplayedState(*one.Control), c.Clicks ? stDown : stUp);
    one.Form.Release(c.X, c.Y);
    EXPECT_EQ(one.Control->Clicks, c.Clicks);
  }
}

TEST(Press, OtherButtonsOnlyFireOnMouseDown) {
  for (const TMouseButton button : {mbRight, mbMiddle}) {
    TOne one;
    one.Show();
    one.Form.MoveTo(TOne::MidX, TOne::MidY);
    one.Form.Press(TOne::MidX, TOne::MidY, button);
    // Comparing whole vectors checks both that the event fired once and that it carried this
    // button.
    EXPECT_EQ(one.Downs, std::vector<TMouseButton>{button});
    EXPECT_FALSE(THalvaneTestAccess::Tracking(*one.Control));
    one.Form.Release(TOne::MidX, TOne::MidY, button);
    EXPECT_EQ(one.Ups, 1);
    EXPECT_TRUE(one.Control->InternalPaints.empty());
    EXPECT_EQ(one.Control->Clicks, 0);
  }
}

TEST(Press, CtrlPressStartsADragAndNoClick) {
  TOne one;
  int starts = 0;
  int ends = 0;
  one.Control->OnStartDrag = [&](TObject*, TDragObject*&) { ++starts; };
  one.Control->OnEndDrag = [&](TObject*, TObject*, int, int) { ++ends; };
  one.Show();
  one.Form.MoveTo(TOne::MidX, TOne::MidY);
  // With Ctrl held the drag begins inside the press itself, so starts is already 1 before any
  // move.
  one.Form.Press(TOne::MidX, TOne::MidY, mbLeft, TShiftState{ssCtrl});
  EXPECT_EQ(starts, 1);
  EXPECT_TRUE(one.Control->Dragging());
  EXPECT_FALSE(THalvaneTestAccess::Tracking(*one.Control));
  // Five pixels to the right is still over the control, so an ordinary press released here would
  // have clicked.
  one.Form.MoveTo(TOne::MidX + 5, TOne::MidY);
  one.Form.Release(TOne::MidX + 5, TOne::MidY);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(one.Control->Clicks, 0);
  EXPECT_TRUE(one.Control->InternalPaints.empty());
  EXPECT_EQ(one.Control->State(), stUp);
}

// Releasing any button ends the press: the right release clicks, the left one after it does not.
TEST(Press, ARightReleaseEndsALeftPress) {
  for (const bool toggle : {false, true}) {
    SCOPED_TRACE(toggle ? "toggle" : "push");
    TOne one;
    one.Control->SetAllowDown(toggle);
    one.Show();
    one.Form.MoveTo(TOne::MidX, TOne::MidY);
    one.Form.Press(TOne::MidX, TOne::MidY);
    // The second press must leave the left press running: the click expected after the right
    // release can come only from tracking that is still on.
    one.Form.Press(TOne::MidX, TOne::MidY, mbRight);
    one.Form.Release(TOne::MidX, TOne::MidY, mbRight);
    EXPECT_FALSE(THalvaneTestAccess::Tracking(*one.Control));
    EXPECT_EQ(one.Control->State(), toggle ? stDown : stUp);
    EXPECT_EQ(one.Control->Clicks, 1);
    // Cleared here so that the last check of the loop sees only what the left release paints.
    one.Control->InternalPaints.clear();
    one.Form.Release(TOne::MidX, TOne::MidY);
    EXPECT_EQ(one.Control->State(), toggle ? stDown : stUp);
    EXPECT_EQ(one.Control->Clicks, 1);
    EXPECT_TRUE(one.Control->InternalPaints.empty());
  }
}

TEST(Press, ADoubleClickIsTwoClicks) {
  for (const bool toggle : {false, true}) {
    SCOPED_TRACE(toggle ? "toggle" : "push");
    TOne one;
    one.Control->SetAllowDown(toggle);
    std::vector<THalvaneState> statesAtClicks;
    // The state is recorded inside the handler, which shows that it has already changed when
    // OnClick runs: a toggle reports down for the first click and up for the second.
    one.Control->OnClick = [&](TObject*) { statesAtClicks.push_back(one.Control->State()); };
    one.Show();
    one.Form.MoveTo(TOne::MidX, TOne::MidY);
    one.Form.Press(TOne::MidX, TOne::MidY);
    one.Form.Release(TOne::MidX, TOne::MidY);
    one.Form.Press(TOne::MidX, TOne::MidY, mbLeft, TShiftState{ssDouble});
    one.Form.Release(TOne::MidX, TOne::MidY);
    EXPECT_EQ(statesAtClicks, toggle ? (std::vector<THalvaneState>{stDown, stUp})
                                     : (std::vector<THalvaneState>{stUp, stUp}));
  }
}

TEST(Press, ADisabledStateStillFiresTheMouseEvents) {
  TOne one;
  one.Control->SetState(stDisabled);
  one.Show();
  one.Form.Click(TOne::MidX, TOne::MidY);
  // This point lies beyond the control's right edge at 120 and bottom edge at 80, so the move
  // produces the leave event.
  one.Form.MoveTo(250, 150);
  EXPECT_EQ(one.Downs.size(), 1u);
  EXPECT_EQ(one.Ups, 1);
  EXPECT_EQ(one.Enters, 1);
  EXPECT_EQ(one.Leaves, 1);
  EXPECT_EQ(one.Control->Clicks, 0);
  EXPECT_TRUE(one.Control->InternalPaints.empty());
  EXPECT_EQ(one.Control->State(), stDisabled);
}

// OnMouseEnter runs before HasFocus is set and before the repaint; OnMouseLeave after both.
TEST(Hover, EventsAroundHasFocusAndTheRepaint) {
  TOne one;
  std::vector<std::string> log;
  one.Control->SetAllowFocus(true);
  // The control writes its paints to the same log as the two handlers, so their order relative to
  // each other can be compared.
  one.Control->Log = &log;
  one.Control->Label = "control";
  one.Control->OnMouseEnter = [&](TObject*) { log.push_back(std::string("enter, HasFocus ") + (one.Control->HasFocus() ? "true" : "false")); };
  one.Control->OnMouseLeave = [&](TObject*) { log.push_back(std::string("leave, HasFocus ") + (one.Control->HasFocus() ? "true" : "false")); };
  one.Show();
  // Drops whatever was logged up to and including the showing of the form; the four entries
  // expected below come from the two moves alone.
  log.clear();
  one.Form.MoveTo(TOne::MidX, TOne::MidY);
  EXPECT_TRUE(one.Control->HasFocus());
  one.Form.MoveTo(250, 150);
  EXPECT_FALSE(one.Control->HasFocus());
  EXPECT_EQ(log, (std::vector<std::string>{"enter, HasFocus false", "control paint hovered", "control paint plain",
                                           "leave, HasFocus false"}));
}

TEST(Hover, RepaintsOnlyWhenTheHoverShows) {
  struct TCase {
    bool AllowFocus;
    THalvaneBitmapNumber BitmapNumber;
    // Paints expected for the enter, and again for the leave.
    size_t PaintsEach;
  };
  // AllowFocus and bn4 each cause a repaint on their own, and together they still cause one, not
  // two.
  const TCase cases[] = {{false, bn1, 0}, {false, bn3, 0}, {true, bn1, 1}, {false, bn4, 1}, {true, bn4, 1}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.AllowFocus) + ", bn" + std::to_string(c.BitmapNumber + 1));
    TOne one;
    one.Control->SetAllowFocus(c.AllowFocus);
    one.Control->SetBitmapNumber(c.BitmapNumber);
    one.Show();
    one.Form.MoveTo(TOne::MidX, TOne::MidY);
    EXPECT_EQ(one.Enters, 1);
    EXPECT_EQ(one.Control->InternalPaints.size(), c.PaintsEach);
    // Here the pointer leaves the whole form instead of moving to another spot on it. The messages
    // are processed next so that a pending repaint is done before the count is read.
    one.Form.Form->PointerLeave();
    one.Form.ProcessMessages();
    EXPECT_EQ(one.Leaves, 1);
    // The paints are not cleared after the enter, so this is the sum of both steps: 1 + 1 = 2
    // where the hover shows.
    EXPECT_EQ(one.Control->InternalPaints.size(), 2 * c.PaintsEach);
    EXPECT_EQ(one.Control->OutsidePaints, 0);
  }
}

// A handler may free the control it was called for; the rest of the press must not touch it.
TEST(Handlers, AHandlerMayDestroyItsControl) {
  const char* events[] = {"OnMouseEnter", "OnMouseDown", "OnMouseMove", "OnMouseLeave", "OnMouseUp", "OnClick"};
  // Turning each entry into a std::string makes the comparisons below compare text and not
  // pointers.
  for (const std::string event : events) {
    SCOPED_TRACE(event);
    THeadlessForm form(300, 200);
    auto* control = form.Add<THalvane>(20, 20, 100, 60);
    control->SetAllowFocus(true);
    // A group with a second member brings the group message into the click, so there is more work
    // around the handlers that could reach the freed control.
    control->SetGroupIndex(1);
    form.Add<THalvane>(150, 20, 60, 40)->SetGroupIndex(1);
    const auto destroy = [](TObject* sender) { delete sender; };
    if (event == "OnMouseEnter") control->OnMouseEnter = destroy;
    if (event == "OnMouseLeave") control->OnMouseLeave = destroy;
    if (event == "OnClick") control->OnClick = destroy;
    if (event == "OnMouseDown") control->OnMouseDown = [](TObject* sender, TMouseButton, TShiftState, int, int) { delete sender; };
    if (event == "OnMouseUp") control->OnMouseUp = [](TObject* sender, TMouseButton, TShiftState, int, int) { delete sender; };
    if (event == "OnMouseMove") control->OnMouseMove = [](TObject* sender, TShiftState, int, int) { delete sender; };
    form.Show();
    form.MoveTo(70, 50);
    // The same pointer path runs for every event name. Once the handler has deleted the control,
    // the remaining steps go to a form that holds only the sibling.
    form.Press(70, 50);
    form.MoveTo(250, 150);
    form.MoveTo(70, 50);
    form.Release(70, 50);
    form.MoveTo(250, 150);
    // Only the sibling is left. A count of 2 would mean that the handler never ran.
    EXPECT_EQ(form.Form->ControlCount(), 1);
  }
}

}  // namespace
