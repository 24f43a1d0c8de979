/*
 * Checks a whole drag as the form runs it, from the press through the moves to a drop, a refusal
 * or an early end. A scene of three probes writes mouse and drag events to one log, which the
 * tests compare with the expected order. Points are relative to the control that logs them, so
 * (70, 20) on the form is 10,10 on T. While a drag runs, pointer moves produce drag events in
 * place of mouse events.
 */
#include <gtest/gtest.h>

#include "FormDoubles.h"
#include "support/HeadlessForm.h"

namespace {

const char* StateName(TDragState state) {
  return state == dsDragEnter ? "enter" : state == dsDragMove ? "move" : "leave";
}

// Gives "nil" for an object that is not a component as well, since the cast then yields null just
// as it does for a null pointer.
std::string NameOf(TObject* object) {
  auto* component = dynamic_cast<TComponent*>(object);
  return component != nullptr ? std::string(component->Name()) : "nil";
}

// S the source at (10, 10), T a target that accepts at (60, 10), N one with no drag handlers at
// (110, 10); all 40 x 40. The mouse events of all three are logged too.
struct TDragScene {
  TDragScene() : F(200, 100) {
    S = F.Add<TProbe>(10, 10, 40, 40, "S", clRed, &Log);
    T = F.Add<TProbe>(60, 10, 40, 40, "T", clRed, &Log);
    N = F.Add<TProbe>(110, 10, 40, 40, "N", clRed, &Log);
    // S is asked too but refuses, so the log can tell being asked from being accepted.
    for (TProbe* p : {S, T}) {
      p->OnDragOver = [this, p](TObject*, TObject* source, int x, int y, TDragState state, bool& accept) {
        accept = p == T;
        Log.push_back(std::string(p->Name()) + " over " + StateName(state) + " " + PointText(x, y) + " from " +
                      NameOf(source));
      };
    }
    T->OnDragDrop = [this](TObject*, TObject* source, int x, int y) {
      Log.push_back("T drop " + PointText(x, y) + " from " + NameOf(source));
    };
    S->OnStartDrag = [this](TObject*, TDragObject*&) { Log.push_back("S start"); };
    S->OnEndDrag = [this](TObject*, TObject* target, int x, int y) {
      Log.push_back("S end " + NameOf(target) + " " + PointText(x, y));
    };
    F.Show();
    // Puts the pointer on S beforehand, so that the resulting enter event is cleared and stays out
    // of the tests' logs.
    F.MoveTo(15, 15);
    Log.clear();
  }
  TEventLog Take() { return std::exchange(Log, {}); }
  // Replaces the probe's own press handler, so the log shows a bare "S down" without a position,
  // and starts the drag from within the press.
  void BeginDragOnPress(bool immediate, int threshold) {
    S->OnMouseDown = [this, immediate, threshold](TObject*, TMouseButton, TShiftState, int, int) {
      Log.push_back("S down");
      S->BeginDrag(immediate, threshold);
    };
  }

  // Declared before the form and so destroyed after it, because the probes on the form hold a
  // pointer to this log.
  TEventLog Log;
  THeadlessForm F;
  TProbe* S;
  TProbe* T;
  TProbe* N;
};

TEST(FormDrag, ImmediateDragCrossesControlsAndDropsOnTheAcceptingOne) {
  TDragScene d;
  d.BeginDragOnPress(true, 0);
  d.F.Press(15, 15);
  EXPECT_TRUE(d.F.Form->DragActive());
  EXPECT_TRUE(d.S->Dragging());
  // S gets its leave at the new position in its own coordinates, 70 - 10 and 20 - 10, before T
  // gets an enter and a move at one and the same point.
  d.F.MoveTo(70, 20);
  d.F.MoveTo(72, 20);
  // The drop comes before the end event, and only then does the mouse's own leave and enter catch
  // up with where the pointer is.
  d.F.Release(72, 20);
  EXPECT_FALSE(d.F.Form->DragActive());
  EXPECT_EQ(d.Take(), (TEventLog{"S down", "S start", "S over enter 5,5 from S", "S over move 5,5 from S",
                                 "S over leave 60,10 from S", "T over enter 10,10 from S", "T over move 10,10 from S",
                                 "T over move 12,10 from S", "T drop 12,10 from S", "S end T 12,10", "S leave",
                                 "T enter"}))
      << "no mouse event while the drag runs";
  d.F.MoveTo(73, 20);
  EXPECT_EQ(d.Take(), (TEventLog{"T move 13,10 "})) << "normal routing afterwards";
}

TEST(FormDrag, ReleaseWhereNobodyAcceptsEndsWithoutTarget) {
  TDragScene d;
  d.BeginDragOnPress(true, 0);
  d.F.Press(15, 15);
  // N has no OnDragOver and so takes no drops; the end event then carries no target and the point
  // 0,0.
  d.F.MoveTo(120, 20);
  d.Take();
  d.F.Release(120, 20);
  EXPECT_EQ(d.Take(), (TEventLog{"S end nil 0,0", "S leave", "N enter"}));
  EXPECT_EQ(d.F.Form->MouseCapture(), nullptr);
}

TEST(FormDrag, DragWaitsForThePointerToMoveFarEnough) {
  TDragScene d;
  d.BeginDragOnPress(false, 4);
  d.F.Press(15, 15);
  // The pointer is 3 away on each axis, below 4, so this is still a mouse move. The straight
  // distance is about 4.2, which shows that the axes are compared separately. At (19, 15) one axis
  // reaches 4 and the drag begins.
  d.F.MoveTo(18, 12);
  EXPECT_EQ(d.Take(), (TEventLog{"S down", "S start", "S move 8,2 L"}));
  d.F.MoveTo(19, 15);
  EXPECT_EQ(d.Take(), (TEventLog{"S over enter 9,5 from S", "S over move 9,5 from S"}));
}

TEST(FormDrag, ReleaseBeforeTheThresholdIsAnOrdinaryRelease) {
  TDragScene d;
  // With -1 a move of 4 is not yet enough. The end event comes all the same, because the start
  // event was already sent at the press, and the release is then delivered as usual.
  d.BeginDragOnPress(false, -1);
  d.F.Press(15, 15);
  d.F.MoveTo(19, 15);
  d.F.Release(19, 15);
  EXPECT_EQ(d.Take(), (TEventLog{"S down", "S start", "S move 9,5 L", "S end nil 0,0", "S up 9,5 "}));
  EXPECT_FALSE(d.F.Form->DragActive());
  EXPECT_FALSE(d.S->Dragging());
}

TEST(FormDrag, AutomaticDragModeStartsOnThePressInsteadOfIt) {
  TDragScene d;
  d.S->SetDragMode(dmAutomatic);
  // No "S down" is logged, because starting the drag uses up the press.
  d.F.Press(15, 15);
  EXPECT_EQ(d.Take(), (TEventLog{"S start", "S over enter 5,5 from S", "S over move 5,5 from S"}));
  EXPECT_TRUE(d.F.Form->DragActive());
}

TEST(FormDrag, SupplyingADragObjectMakesItTheSource) {
  TDragScene d;
  // Derives from TComponent as well, so that NameOf can find a name for it.
  struct TNamedDrag : TDragObject, TComponent {
    TNamedDrag() : TComponent(nullptr) { SetName("Obj"); }
  };
  TNamedDrag object;
  d.S->OnStartDrag = [&object](TObject*, TDragObject*& dragObject) { dragObject = &object; };
  d.BeginDragOnPress(true, 0);
  d.F.Press(15, 15);
  d.F.MoveTo(70, 20);
  d.Take();
  d.F.Release(70, 20);
  EXPECT_EQ(d.Take().front(), "T drop 10,10 from Obj");
}

TEST(FormDrag, TargetDestroyedDuringTheDragIsForgotten) {
  TDragScene d;
  d.BeginDragOnPress(true, 0);
  d.F.Press(15, 15);
  d.F.MoveTo(70, 20);
  // T is the current target at this moment, yet no leave is logged for it; the next move simply
  // enters S. As S refuses, the release gives it a leave and then an end without a target.
  delete d.T;
  d.Take();
  d.F.MoveTo(20, 20);
  d.F.Release(20, 20);
  EXPECT_EQ(d.Take(), (TEventLog{"S over enter 10,10 from S", "S over move 10,10 from S", "S over leave 10,10 from S",
                                 "S end nil 0,0"}));
}

TEST(FormDrag, HidingTheFormEndsTheDrag) {
  TDragScene d;
  d.BeginDragOnPress(true, 0);
  d.F.Press(15, 15);
  d.F.MoveTo(70, 20);
  d.Take();
  // T gets its leave at the last pointer position before the source hears of the end.
  d.F.Form->Hide();
  EXPECT_EQ(d.Take(), (TEventLog{"T over leave 10,10 from S", "S end nil 0,0"}));
  EXPECT_FALSE(d.S->Dragging());
  EXPECT_FALSE(d.F.Form->DragActive());
}

}  // namespace
