/*
 * Drives pointer input through a form of overlapping probes and checks which control hears what,
 * in which order and at which point. The probes of a test write to one shared log, and Take
 * empties it between steps so that each check sees only its own events. An entry reads name,
 * event, point and shift letters; a trailing space means that no button or key was held. The last
 * tests free a control or the form in the middle of an event.
 */
#include <gtest/gtest.h>

#include <functional>

#include "FormDoubles.h"
#include "support/HeadlessForm.h"

namespace {

// A at (10, 10, 40 x 40) and B at (60, 10, 40 x 40) side by side, C at (30, 30, 40 x 40)
// above both where they meet; P a panel at (10, 80, 120 x 60) holding Q at (10, 10, 30 x 30).
struct TRouting {
  TRouting() : F(200, 150) {
    A = Probe("A", 10, 10);
    B = Probe("B", 60, 10);
    C = Probe("C", 30, 30);
    Panel = F.Add<TPanel>(10, 80, 120, 60);
    // Owned by the form but parented to the panel, so its corner lies at (10 + 10, 80 + 10) = (20,
    // 90) on the form.
    Q = new TProbe(F.Form.get(), "Q", clRed, &Log);
    Q->SetParent(Panel);
    Q->SetBounds(10, 10, 30, 30);
    F.Show();
  }
  TProbe* Probe(const std::string& name, int left, int top) {
    auto* probe = F.Add<TProbe>(left, top, 40, 40, name, clRed, &Log);
    return probe;
  }
  // The log since the last call.
  TEventLog Take() { return std::exchange(Log, {}); }

  // Declared before F so that it is destroyed after it: the probes keep a pointer to this log for
  // as long as the form holds them.
  TEventLog Log;
  THeadlessForm F;
  TProbe* A;
  TProbe* B;
  TProbe* C;
  TPanel* Panel;
  TProbe* Q;
};

TEST(FormInput, MovesGoToTheTopmostControlInItsClientCoordinates) {
  struct TCase {
    int X, Y;
    TEventLog Expected;
  };
  // Points are relative to the control hit: (35, 35) lies in both A and C, and C on top gets 35 -
  // 30 = 5. For Q, (25, 95) less its form corner (20, 90) is (5, 5). The last point touches only
  // the form, which logs nothing.
  const TCase cases[] = {
      {15, 12, {"A move 5,2 ", "A enter"}},
      {35, 35, {"C move 5,5 ", "C enter"}},
      {95, 45, {"B move 35,35 ", "B enter"}},
      {25, 95, {"Q move 5,5 ", "Q enter"}},
      {5, 5, {}},
  };
  for (const TCase& c : cases) {
    TRouting r;
    r.F.MoveTo(c.X, c.Y);
    EXPECT_EQ(r.Take(), c.Expected) << c.X << "," << c.Y;
  }
}

TEST(FormInput, InvisibleAndDisabledControlsAreSkipped) {
  TRouting r;
  // With C disabled the press falls through to A beneath it, at 35 - 10 = 25.
  r.C->SetEnabled(false);
  r.F.Click(35, 35);
  EXPECT_EQ(r.Take(), (TEventLog{"A move 25,25 ", "A enter", "A down 25,25 L", "A up 25,25 "}));
  r.C->SetEnabled(true);
  r.C->SetVisible(false);
  r.A->SetEnabled(false);
  r.F.Click(36, 35);
  EXPECT_EQ(r.Take(), (TEventLog{"A leave"})) << "the form itself is under the pointer";
  EXPECT_EQ(r.F.Form->HoverControl(), r.F.Form.get());
}

TEST(FormInput, CaptureHoldsFromThePressToTheLastRelease) {
  TRouting r;
  r.F.MoveTo(15, 15);
  r.F.Press(15, 15);
  r.Take();
  EXPECT_EQ(r.F.Form->MouseCapture(), r.A);
  // The pointer is over B, but A holds the capture and gets the move in its own coordinates: 95 -
  // 10 = 85.
  r.F.MoveTo(95, 15);
  EXPECT_EQ(r.Take(), (TEventLog{"A move 85,5 L", "A leave", "B enter"})) << "enter and leave follow the pointer";
  r.F.Press(95, 15, mbRight);
  r.F.MoveTo(-20, 300);
  EXPECT_EQ(r.Take(), (TEventLog{"A downR 85,5 LR", "A move -30,290 LR", "B leave"})) << "past the form's edge";
  // The right button is still down, so this release does not end the capture; the next one does,
  // and only then does B, now under the pointer, get its enter.
  r.F.Release(-20, 300);
  EXPECT_EQ(r.F.Form->MouseCapture(), r.A);
  r.F.Release(95, 15, mbRight);
  EXPECT_EQ(r.F.Form->MouseCapture(), nullptr);
  EXPECT_EQ(r.Take(), (TEventLog{"A up -30,290 R", "A upR 85,5 ", "B enter"}));
  r.F.MoveTo(96, 15);
  EXPECT_EQ(r.Take(), (TEventLog{"B move 36,5 "}));
}

TEST(FormInput, WithoutCaptureStyleEachEventGoesWhereThePointerIs) {
  TRouting r;
  r.A->SetControlStyle(TControlStyle(r.A->ControlStyle()).Exclude(csCaptureMouse));
  r.F.MoveTo(15, 15);
  r.F.Press(15, 15);
  r.F.MoveTo(95, 15);
  r.F.Release(95, 15);
  EXPECT_EQ(r.Take(),
            (TEventLog{"A move 5,5 ", "A enter", "A down 5,5 L", "B move 35,5 L", "A leave", "B enter", "B up 35,5 "}));
}

TEST(FormInput, DoubleClicksArrivePressesWithTheirFlag) {
  TRouting r;
  r.B->SetControlStyle(TControlStyle(r.B->ControlStyle()).Exclude(csDoubleClicks));
  for (int x : {15, 95}) {
    // B has given up csDoubleClicks, so the D is missing from its press while the S for Shift
    // stays.
    r.F.Press(x, 15, mbLeft, {ssDouble, ssShift});
    r.F.Release(x, 15);
  }
  EXPECT_EQ(r.Take(), (TEventLog{"A down 5,5 SLD", "A enter", "A up 5,5 ", "B down 35,5 SL", "A leave",
                                 "B enter", "B up 35,5 "}));
}

// A click is a left press and a left release on the same control with csClickEvents, fired
// before OnMouseUp; nothing else clicks.
TEST(FormInput, ALeftPressAndReleaseOnAControlWithClickEventsClicks) {
  struct TCase {
    const char* Name;
    std::function<void(TRouting&)> Steps;
    TEventLog Expected;
  };
  // The expected logs fix two orders: a click comes before the up, and after a release elsewhere
  // the up still goes to A before A's leave and B's enter. A press flagged ssDouble gives no click
  // on release.
  const TCase cases[] = {
      {"over", [](TRouting& r) { r.F.Press(15, 15); r.F.Release(16, 16); },
       {"A down 5,5 L", "A enter", "A click", "A up 6,6 "}},
      {"released outside", [](TRouting& r) { r.F.Press(15, 15); r.F.Release(65, 15); },
       {"A down 5,5 L", "A enter", "A up 55,5 ", "A leave", "B enter"}},
      {"right button", [](TRouting& r) { r.F.Press(15, 15, mbRight); r.F.Release(15, 15, mbRight); },
       {"A downR 5,5 R", "A enter", "A upR 5,5 "}},
      {"double click", [](TRouting& r) { r.F.Press(15, 15, mbLeft, {ssDouble}); r.F.Release(15, 15); },
       {"A down 5,5 LD", "A enter", "A up 5,5 "}},
      {"no click events",
       [](TRouting& r) {
         r.A->SetControlStyle(TControlStyle(r.A->ControlStyle()).Exclude(csClickEvents));
         r.F.Press(15, 15);
         r.F.Release(15, 15);
       },
       {"A down 5,5 L", "A enter", "A up 5,5 "}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TRouting r;
    r.A->OnClick = [&r](TObject*) { r.Log.push_back("A click"); };
    c.Steps(r);
    EXPECT_EQ(r.Take(), c.Expected);
  }
}

TEST(FormInput, LeavingTheFormLeavesTheControl) {
  TRouting r;
  r.F.MoveTo(25, 95);
  r.F.Form->PointerLeave();
  EXPECT_EQ(r.Take(), (TEventLog{"Q move 5,5 ", "Q enter", "Q leave"}));
  EXPECT_EQ(r.F.Form->HoverControl(), nullptr);
}

// A handler may free the control it was called for, or the whole form.
TEST(FormInput, HandlersThatDestroyTheirControlAreSafe) {
  using TSetUp = void (*)(TProbe*);
  // Each closure is stored in the probe it deletes, so it is destroyed while it runs and must
  // touch nothing after the delete.
  const TSetUp setUps[] = {
      [](TProbe* p) { p->OnMouseDown = [p](TObject*, TMouseButton, TShiftState, int, int) { delete p; }; },
      [](TProbe* p) { p->OnMouseUp = [p](TObject*, TMouseButton, TShiftState, int, int) { delete p; }; },
      [](TProbe* p) { p->OnMouseMove = [p](TObject*, TShiftState, int, int) { delete p; }; },
  };
  for (TSetUp setUp : setUps) {
    TRouting r;
    setUp(r.A);
    // Click sends a move, a press and a release, so each of the three handlers fires here; the
    // later steps would stumble over a stale hover or capture pointer.
    r.F.Click(15, 15);
    r.F.MoveTo(95, 15);
    r.F.Press(15, 15);
    r.F.Release(15, 15);
    EXPECT_EQ(r.F.Form->MouseCapture(), nullptr);
    // B, C and the panel remain; Q counts as the panel's child.
    EXPECT_EQ(r.F.Form->ControlCount(), 3);
  }
}

// Frees itself on the leave message before TProbe can log it. It must return at once, since the
// inherited Dispatch would run on a destroyed object, and it must be created with new.
class TLeaveDeletes : public TProbe {
 public:
  using TProbe::TProbe;
  void Dispatch(void* message) override {
    if (static_cast<TMessage*>(message)->Msg == CM_MOUSELEAVE) {
      delete this;
      return;
    }
    TProbe::Dispatch(message);
  }
};

TEST(FormInput, ControlDestroyedByItsLeaveMessageIsSafe) {
  TEventLog log;
  THeadlessForm f(200, 150);
  f.Add<TLeaveDeletes>(10, 10, 40, 40, "X", clRed, &log);
  f.Add<TProbe>(60, 10, 40, 40, "Y", clRed, &log);
  f.MoveTo(15, 15);
  f.MoveTo(65, 15);
  // X goes between Y's move and Y's enter, and no "X leave" appears because the object was deleted
  // before noting it.
  EXPECT_EQ(log, (TEventLog{"X move 5,5 ", "X enter", "Y move 5,5 ", "Y enter"}));
  EXPECT_EQ(f.Form->ControlCount(), 1);
}

TEST(FormInput, HandlerThatDestroysTheFormIsSafe) {
  THeadlessScreen screen;
  auto* form = new TForm(nullptr);
  form->SetBounds(0, 0, 100, 100);
  auto* probe = new TProbe(form, "P", clRed);
  probe->SetParent(form);
  probe->SetBounds(10, 10, 40, 40);
  probe->OnMouseUp = [form](TObject*, TMouseButton, TShiftState, int, int) { delete form; };
  // Taken while the form lives, since the bare pointer can tell nothing once the handler has
  // deleted it.
  const TAliveGuard formAlive = form->Guard();
  screen.Show(*form);
  screen.ProcessMessages();
  form->PointerMove(15, 15);
  form->PointerDown(mbLeft, 15, 15);
  form->PointerUp(mbLeft, 15, 15);
  EXPECT_FALSE(formAlive.Alive());
  // The screen forgot the form: running its messages touches nothing of it.
  screen.ProcessMessages();
}

}  // namespace
