/*
 * Exercises a container's dealings with its children: sending them a message, finding the one at a
 * point or over an area, ordering them for painting and laying them out by alignment. The tests
 * build a form through TContainer, fill it with probes and panels, and compare results with values
 * worked out by hand or by a plain loop. The broadcast tests change the child list, or destroy the
 * container, from inside a handler, so they fix what a message in progress may rely on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <vector>

#include "ControlDoubles.h"
#include <halvane/controls/Form.h>
#include <halvane/controls/Panel.h>

namespace {

// A 200 x 100 form with a helper that adds children. The form owns what Add returns, so those
// pointers hold until the form goes or a test deletes the child itself.
struct TContainer {
  TContainer() : Form(std::make_unique<TForm>(nullptr)) { Form->SetBounds(0, 0, 200, 100); }
  template <class T>
  T* Add(int left, int top, int width, int height) {
    auto* control = new T(Form.get());
    control->SetParent(Form.get());
    control->SetBounds(left, top, width, height);
    return control;
  }
  std::unique_ptr<TForm> Form;
};

// Child 2 sets a result of 1, so child 3 is not reached and the caller finds that 1 in its own
// message.
TEST(Broadcast, ReachesEveryChildInZOrderAndStopsAtANonZeroResult) {
  TContainer c;
  std::vector<TProbe*> probes;
  for (int i = 0; i < 4; ++i) probes.push_back(c.Add<TProbe>(0, 0, 10, 10));
  std::vector<int> order;
  for (int i = 0; i < 4; ++i)
    probes[i]->OnMessage = [&order, i](TMessage& m) {
      if (m.Msg != CM_BUTTONPRESSED) return;
      order.push_back(i);
      if (i == 2) m.Result = 1;
    };
  TMessage message{CM_BUTTONPRESSED, 7, 0, 0};
  c.Form->Broadcast(message);
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(message.Result, 1);
}

// The deleted child is the next in turn, so the broadcast must neither touch it nor lose its
// place: the last child still gets the message exactly once.
TEST(Broadcast, SurvivesAChildDestroyedByTheMessage) {
  TContainer c;
  TProbe* first = c.Add<TProbe>(0, 0, 10, 10);
  TProbe* doomed = c.Add<TProbe>(0, 0, 10, 10);
  TProbe* last = c.Add<TProbe>(0, 0, 10, 10);
  first->OnMessage = [doomed](TMessage& m) {
    if (m.Msg == CM_BUTTONPRESSED) delete doomed;
  };
  TMessage message{CM_BUTTONPRESSED, 0, 0, 0};
  c.Form->Broadcast(message);
  EXPECT_EQ(last->Count(CM_BUTTONPRESSED), 1);
  EXPECT_EQ(c.Form->ControlCount(), 2);
}

TEST(Broadcast, StopsWhenTheContainerIsDestroyedByTheMessage) {
  auto c = std::make_unique<TContainer>();
  TProbe* closer = c->Add<TProbe>(0, 0, 10, 10);
  c->Add<TProbe>(0, 0, 10, 10);
  closer->OnMessage = [&c](TMessage& m) {
    if (m.Msg == CM_BUTTONPRESSED) c.reset();
  };
  TMessage message{CM_BUTTONPRESSED, 0, 0, 0};
  // Taken beforehand because the handler empties c while Broadcast is still running; the call must
  // return without using the form or its second child again.
  TForm* form = c->Form.get();
  form->Broadcast(message);
  EXPECT_EQ(c, nullptr);
}

// The first child, on the outer message, moves the second to another container, takes the
// third out and puts it back, and sends an inner message in which the fourth is destroyed: the
// outer message still reaches the third, in its old turn, and nothing that left for good.
TEST(Broadcast, ReachesOnlyChildrenStillInTheContainerAtTheirTurn) {
  TContainer c;
  // The form owns this panel but is not its parent, so the panel is no child of the form and is
  // left out of ControlCount() below.
  auto* elsewhere = new TPanel(c.Form.get());
  std::vector<TProbe*> probes;
  for (int i = 0; i < 4; ++i) probes.push_back(c.Add<TProbe>(0, 0, 10, 10));
  TProbe* doomed = probes[3];
  probes[0]->OnMessage = [&](TMessage& m) {
    // WParam tells the two messages apart: 1 is the outer, 2 the inner. Without this test the
    // inner message would come back here and start the moves again.
    if (m.Msg != CM_BUTTONPRESSED || m.WParam != 1) return;
    probes[1]->SetParent(elsewhere);
    probes[2]->SetParent(nullptr);
    probes[2]->SetParent(c.Form.get());
    TMessage inner{CM_BUTTONPRESSED, 2, 0, 0};
    c.Form->Broadcast(inner);
  };
  std::vector<int> inner;
  for (int i = 1; i < 3; ++i)
    probes[i]->OnMessage = [&inner, i](TMessage& m) {
      if (m.Msg == CM_BUTTONPRESSED && m.WParam == 2) inner.push_back(i);
    };
  doomed->OnMessage = [doomed](TMessage& m) {
    if (m.Msg == CM_BUTTONPRESSED && m.WParam == 2) delete doomed;
  };
  TMessage outer{CM_BUTTONPRESSED, 1, 0, 0};
  c.Form->Broadcast(outer);
  EXPECT_EQ(inner, (std::vector<int>{2})) << "the inner message reaches the children there then";
  // Counts both messages, as Received keeps the message number and not its WParam.
  const auto outerCount = [](const TProbe* probe) {
    return static_cast<int>(std::count(probe->Received.begin(), probe->Received.end(), CM_BUTTONPRESSED));
  };
  EXPECT_EQ(outerCount(probes[1]), 0);
  EXPECT_EQ(outerCount(probes[2]), 2) << "the inner message, then the outer one";
  // Children 0 and 2 remain: 1 moved to the other panel and 3 was deleted during the inner
  // message.
  EXPECT_EQ(c.Form->ControlCount(), 2);
}

// Also among children enough to be found through the container's index.
TEST(ControlAtPos, FindsTheTopmostVisibleEnabledChild) {
  for (int others : {0, 40}) {
    TContainer c;
    // The extra children lie beyond x and y of 300, away from the points tried, so both rounds
    // must give the same answers.
    for (int i = 0; i < others; ++i) c.Add<TProbe>(300 + i * 3, 300, 2, 2);
    TProbe* below = c.Add<TProbe>(0, 0, 50, 50);
    TProbe* above = c.Add<TProbe>(20, 20, 50, 50);
    TPanel* panel = c.Add<TPanel>(100, 0, 50, 50);
    TProbe* overPanel = c.Add<TProbe>(120, 20, 50, 50);  // graphic: lies under the panel
    TProbe* disabled = c.Add<TProbe>(0, 60, 30, 30);
    disabled->SetEnabled(false);
    TProbe* hidden = c.Add<TProbe>(40, 60, 30, 30);
    hidden->SetVisible(false);
    struct TCase {
      TPoint Point;
      bool AllowDisabled;
      TControl* Expected;
    };
    // Right and bottom edges are outside a child. The one at 20, 20 sized 50 x 50 holds 49, 49 but
    // not 70, 70. At 130, 30 the panel wins over the later probe, and at 160, 30, past the panel's
    // edge at 150, that probe is found. The hidden child is not found even when disabled ones are
    // allowed, and the largest coordinates must simply miss.
    const TCase cases[] = {
        {{5, 5}, false, below},        {{25, 25}, false, above},     {{49, 49}, false, above},
        {{70, 70}, false, nullptr},    {{130, 30}, false, panel},    {{160, 30}, false, overPanel},
        {{10, 70}, false, nullptr},    {{10, 70}, true, disabled},   {{50, 70}, true, nullptr},
        {{199, 99}, false, nullptr},   {{INT_MAX, INT_MAX}, true, nullptr},
    };
    for (const TCase& k : cases)
      EXPECT_EQ(c.Form->ControlAtPos(k.Point, k.AllowDisabled), k.Expected)
          << k.Point.X << "," << k.Point.Y << " beside " << others << " others";
  }
}

// Through the index the visit gives what a look at every child in paint order gives, for areas
// over one child, part of the grid, all of it and beyond, after any child or none: among a grid
// of children, a wide one, overlapping ones, one of no size and windowed ones.
TEST(ForEachWithin, GivesTheChildrenOverTheAreaInPaintOrder) {
  TContainer c;
  // Ten columns by six rows at steps of 20 and 15. Children of 18 x 13 leave gaps of 2 between
  // them, so an area can also fall partly on no grid child.
  for (int i = 0; i < 60; ++i) c.Add<TProbe>((i % 10) * 20, (i / 10) * 15, 18, 13);
  c.Add<TProbe>(0, 40, 200, 5);
  c.Add<TProbe>(5, 5, 30, 30);
  c.Add<TProbe>(50, 50, 0, 0);
  c.Add<TPanel>(90, 20, 25, 25);
  c.Add<TPanel>(-10, -10, 15, 15);
  std::vector<TControl*> order = c.Form->PaintOrder();
  // Also keeps order[30] below within range.
  ASSERT_GE(order.size(), size_t{32}) << "enough children for the index";
  const TRect areas[] = {Rect(21, 16, 22, 17), Rect(30, 20, 110, 60),  Rect(0, 0, 200, 90),
                         Rect(-50, -50, 400, 400), Rect(0, 41, 1, 42), Rect(300, 300, 310, 310)};
  // Starting points for the visit: null for the beginning, then the first child, one in the
  // middle, and the last, after which nothing may be visited.
  std::vector<const TControl*> afters = {nullptr, order.front(), order[30], order.back()};
  for (const TRect& area : areas)
    for (const TControl* after : afters) {
      std::vector<TControl*> expected;
      bool past = after == nullptr;
      for (TControl* child : order) {
        if (past && RectsOverlap(child->BoundsRect(), area)) expected.push_back(child);
        // Set after the child has been considered, so the visit begins with the one following it
        // and leaves out the child named by after.
        past = past || child == after;
      }
      std::vector<TControl*> visited;
      c.Form->ForEachWithin(area, after, [&visited](TControl& child) { visited.push_back(&child); });
      EXPECT_EQ(visited, expected) << area.Left << "," << area.Top << "," << area.Right << "," << area.Bottom << " after "
                                   << (after ? std::find(order.begin(), order.end(), after) - order.begin() : -1);
    }
}

// Windowed and graphic children are added alternately, so plain creation order would fail here.
TEST(PaintOrder, GraphicChildrenFirstThenWindowedEachInZOrder) {
  TContainer c;
  TPanel* panel1 = c.Add<TPanel>(0, 0, 10, 10);
  TProbe* probe1 = c.Add<TProbe>(0, 0, 10, 10);
  TPanel* panel2 = c.Add<TPanel>(0, 0, 10, 10);
  TProbe* probe2 = c.Add<TProbe>(0, 0, 10, 10);
  EXPECT_EQ(c.Form->PaintOrder(), (std::vector<TControl*>{probe1, probe2, panel1, panel2}));
}

// Top and bottom strips take the full width first: 20 and 10 from the top and 15 from the bottom
// leave y from 30 to 85. Left and right then take 30 and 40 of the width, and the client gets x
// from 30 to 160. The creation order is mixed on purpose of the check: top2 is made before top1
// but starts lower and ends up below it.
TEST(AlignControls, StacksTopBottomThenLeftRightThenClient) {
  TContainer c;  // 200 x 100
  TProbe* client = c.Add<TProbe>(0, 0, 5, 5);
  TProbe* left = c.Add<TProbe>(0, 0, 30, 5);
  TProbe* top2 = c.Add<TProbe>(0, 50, 5, 10);
  TProbe* top1 = c.Add<TProbe>(0, 0, 5, 20);
  TProbe* bottom = c.Add<TProbe>(0, 0, 5, 15);
  TProbe* right = c.Add<TProbe>(0, 0, 40, 5);
  TProbe* free = c.Add<TProbe>(7, 8, 9, 10);
  top1->SetAlign(alTop);
  top2->SetAlign(alTop);
  bottom->SetAlign(alBottom);
  left->SetAlign(alLeft);
  right->SetAlign(alRight);
  client->SetAlign(alClient);
  EXPECT_EQ(top1->BoundsRect(), Rect(0, 0, 200, 20));
  EXPECT_EQ(top2->BoundsRect(), Rect(0, 20, 200, 30));
  EXPECT_EQ(bottom->BoundsRect(), Rect(0, 85, 200, 100));
  EXPECT_EQ(left->BoundsRect(), Rect(0, 30, 30, 85));
  EXPECT_EQ(right->BoundsRect(), Rect(160, 30, 200, 85));
  EXPECT_EQ(client->BoundsRect(), Rect(30, 30, 160, 85));
  EXPECT_EQ(free->BoundsRect(), Rect(7, 8, 16, 18));

  // The layout follows the container's size, a child's new extent and a child going away.
  c.Form->SetBounds(0, 0, 300, 120);
  // The right strip stays 40 wide and the bottom one 15 high, so the client now ends at 300 - 40 =
  // 260 and 120 - 15 = 105.
  EXPECT_EQ(client->BoundsRect(), Rect(30, 30, 260, 105));
  top1->SetHeight(40);
  EXPECT_EQ(top2->BoundsRect(), Rect(0, 40, 300, 50));
  // Hiding an aligned child gives its strip back: the client grows to the right edge at 300, and
  // deleting the left one then moves its left edge to 0.
  right->SetVisible(false);
  EXPECT_EQ(client->BoundsRect(), Rect(30, 50, 300, 105));
  delete left;
  EXPECT_EQ(client->BoundsRect(), Rect(0, 50, 300, 105));
}

// The top control asks for 150 of the 100 available. What remains must come out as a height of 0,
// not -50, while the width stays at 200.
TEST(AlignControls, AnAreaUsedUpLeavesLaterControlsEmpty) {
  TContainer c;  // 200 x 100
  TProbe* tall = c.Add<TProbe>(0, 0, 5, 150);
  TProbe* client = c.Add<TProbe>(0, 0, 5, 5);
  tall->SetAlign(alTop);
  client->SetAlign(alClient);
  EXPECT_EQ(client->Width(), 200);
  EXPECT_EQ(client->Height(), 0);
}

}  // namespace
