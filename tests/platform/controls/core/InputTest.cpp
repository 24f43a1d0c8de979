/*
 * Checks how a control passes input and drag calls on to its event handlers. The event tests call
 * the control's methods directly on a probe that has no parent or form, and look at what the
 * callbacks recorded. The drag tests put probes on a form, which must be shown before a drag can
 * start; the full one then drives the pointer through press, move and release.
 */
#include <gtest/gtest.h>

#include <string>

#include "ControlDoubles.h"
#include "support/HeadlessForm.h"

namespace {

// The callbacks append to one string, so a single comparison covers both the arguments and the
// order. In "down 11" the first 1 is the sender check and the second is mbRight.
TEST(Events, MouseHandlersAndClickFireTheirEventsWithTheirArguments) {
  TProbe probe(nullptr);
  std::string log;
  probe.OnMouseDown = [&](TObject* sender, TMouseButton button, TShiftState shift, int x, int y) {
    log += "down " + std::to_string(sender == &probe) + std::to_string(button) +
           std::to_string(shift.Bits()) + " " + std::to_string(x) + "," + std::to_string(y) + ";";
  };
  probe.OnMouseMove = [&](TObject*, TShiftState shift, int x, int y) {
    log += "move " + std::to_string(shift.Bits()) + " " + std::to_string(x) + "," + std::to_string(y) + ";";
  };
  probe.OnMouseUp = [&](TObject*, TMouseButton button, TShiftState, int x, int y) {
    log += "up " + std::to_string(button) + " " + std::to_string(x) + "," + std::to_string(y) + ";";
  };
  probe.OnClick = [&](TObject* sender) { log += "click " + std::to_string(sender == &probe) + ";"; };
  probe.HandleMouseDown(mbRight, {ssRight, ssShift}, 3, 4);
  probe.HandleMouseMove({ssRight}, 5, 6);
  probe.HandleMouseUp(mbRight, {}, 7, 8);
  probe.Click();
  const TShiftState down{ssRight, ssShift};
  const TShiftState move{ssRight};
  EXPECT_EQ(log, "down 11" + std::to_string(down.Bits()) + " 3,4;move " + std::to_string(move.Bits()) +
                     " 5,6;up 1 7,8;click 1;");
}

TEST(Events, UnassignedEventsAreSkipped) {
  TProbe probe(nullptr);
  probe.HandleMouseDown(mbLeft, {ssLeft}, 1, 1);
  probe.HandleMouseUp(mbLeft, {}, 1, 1);
  probe.Click();
  TDragObject* dragObject = nullptr;
  probe.DoStartDrag(dragObject);
  probe.DragDrop(nullptr, 0, 0);
  probe.DoEndDrag(nullptr, 0, 0);
  // Starts as true, so the false expected below must come from DragOver itself.
  bool accept = true;
  probe.DragOver(nullptr, 0, 0, dsDragMove, accept);
  EXPECT_FALSE(accept);  // without OnDragOver a control takes no drops
}

TEST(Events, OnDragOverStartsFromAcceptingAndMayRefuse) {
  TProbe probe(nullptr);
  bool seen = false;
  probe.OnDragOver = [&](TObject*, TObject*, int, int, TDragState, bool& accept) {
    seen = accept;
    accept = false;
  };
  // Passed in as false, yet the handler sees true: DragOver sets the flag before calling it, and
  // the handler's refusal is what the caller gets back.
  bool accept = false;
  probe.DragOver(nullptr, 1, 2, dsDragEnter, accept);
  EXPECT_TRUE(seen);
  EXPECT_FALSE(accept);
}

TEST(Drag, BeginDragMakesTheSourceDraggingUntilTheDragEnds) {
  THeadlessForm form(100, 50, clWhite);
  auto* source = form.Add<TProbe>(0, 0, 40, 40);
  auto* target = form.Add<TProbe>(50, 0, 40, 40);
  // Counts the calls, because the check inside the handler proves nothing if the handler never
  // runs.
  int ended = 0;
  source->OnEndDrag = [&](TObject*, TObject* dropTarget, int, int) {
    ++ended;
    EXPECT_EQ(dropTarget, target);
  };
  // An empty handler is enough to accept, since the flag it leaves alone is already true.
  target->OnDragOver = [](TObject*, TObject*, int, int, TDragState, bool&) {};
  form.Show();
  form.MoveTo(10, 10);
  form.Press(10, 10);
  source->BeginDrag(true, 0);
  EXPECT_TRUE(source->Dragging());
  EXPECT_FALSE(target->Dragging());
  form.MoveTo(60, 10);
  form.Release(60, 10);
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(source->Dragging());
}

TEST(Drag, AControlOnAFormNotShownDoesNotDrag) {
  THeadlessForm form(100, 50, clWhite);
  auto* source = form.Add<TProbe>(0, 0, 40, 40);
  source->BeginDrag(true);
  EXPECT_FALSE(source->Dragging());
}

}  // namespace
