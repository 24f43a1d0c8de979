/*
 * Runs tables of button kinds through SetState and SetAllowDown, and through a press during which
 * the control is disabled. A TKind describes the set-up and TPair builds it: the control under
 * test and a sibling with the same group index, whose message count tells whether the control
 * informed its group. Counts are cleared once the set-up is shown, so each check covers only the
 * step under test: the final state, the control's own repaints and the messages.
 */
#include <string>

#include "BehaviourFixture.h"

namespace {

// Filled by position in the tables, so the order of the fields matters. Before has to be a state
// the kind can take: stDown needs AllowDown or a group.
struct TKind {
  const char* Name;
  THalvaneLook Look;
  bool AllowDown;
  int GroupIndex;
  bool AllowAllUp;
  THalvaneState Before;
};

// A control and, beside it, a member of the same group that counts the group messages.
struct TPair {
  // SetState comes after the properties that decide whether the state is accepted; a control that
  // is still a plain push button would refuse stDown. The set-up itself may message the sibling,
  // so both are reset at the end.
  explicit TPair(const TKind& kind) {
    Control = Form.Add<TCountedHalvane>(20, 20, 100, 60);
    Sibling = Form.Add<TCountedHalvane>(150, 20, 60, 40);
    Sibling->SetGroupIndex(kind.GroupIndex);
    Control->SetLook(kind.Look);
    Control->SetAllowDown(kind.AllowDown);
    Control->SetGroupIndex(kind.GroupIndex);
    Control->SetAllowAllUp(kind.AllowAllUp);
    Control->SetState(kind.Before);
    Form.Show();
    Control->ResetCounts();
    Sibling->ResetCounts();
  }
  THeadlessForm Form{300, 200};
  TCountedHalvane* Control = nullptr;
  TCountedHalvane* Sibling = nullptr;
};

// A control disabled while it is being pressed stays disabled when the press ends: the release
// shows the disabled look and neither clicks nor tells its group.
TEST(StateSetters, DisabledDuringAPressStaysDisabledAndDoesNotClick) {
  const TKind kinds[] = {
      {"push", loButton, false, 0, false, stUp},
      {"toggle up", loButton, true, 0, false, stUp},
      {"toggle down", loButton, true, 0, false, stDown},
      {"group up", loButton, false, 1, false, stUp},
      {"group down", loButton, false, 1, false, stDown},
      {"all-up group down", loClickablePanel, false, 1, true, stDown},
      {"panel in group", loPanel, false, 1, false, stUp},
  };
  for (const TKind& kind : kinds) {
    for (const bool releaseOver : {true, false}) {
      SCOPED_TRACE(std::string(kind.Name) + (releaseOver ? ", released over" : ", released away"));
      TPair pair(kind);
      pair.Form.MoveTo(70, 50);
      pair.Form.Press(70, 50);
      pair.Control->SetState(stDisabled);
      ASSERT_EQ(pair.Control->State(), stDisabled);
      // Drops the paints and messages of the press and of the disabling, leaving only the effect
      // of the release.
      pair.Control->ResetCounts();
      pair.Sibling->ResetCounts();

      // The control spans 20 to 120, so 70 is over it; 250 lies beyond the sibling too, which ends
      // at 210.
      const int x = releaseOver ? 70 : 250;
      pair.Form.Release(x, 50);
      EXPECT_FALSE(THalvaneTestAccess::Tracking(*pair.Control));
      EXPECT_STREQ(StateName(pair.Control->State()), "stDisabled");
      // Ending the press repaints once, and the picture must be the disabled one, not the state
      // from before the press.
      EXPECT_EQ(Describe(pair.Control->InternalPaints), Describe({stDisabled}));
      EXPECT_EQ(pair.Control->Clicks, 0);
      EXPECT_EQ(pair.Sibling->GroupMessages, 0);

      pair.Control->ResetCounts();
      // A press that starts while the control is disabled does not even repaint.
      pair.Form.Click(70, 50);
      EXPECT_STREQ(StateName(pair.Control->State()), "stDisabled");
      EXPECT_EQ(pair.Control->Clicks, 0);
      EXPECT_TRUE(pair.Control->InternalPaints.empty());
    }
  }
}

TEST(StateSetters, SetStateFollowsTheKindOfButton) {
  struct TCase {
    TKind Kind;
    THalvaneState Value;
    THalvaneState After;
    TPaints Paints;
    int GroupMessages;
  };
  const THalvaneState invalid = static_cast<THalvaneState>(7);
  // A request for the present state paints nothing, but a refused one repaints: a push button
  // asked down paints {stUp}. The sibling gets a message only where a grouped control ends down,
  // so a down member asked up stays down, paints {stDown} and sends one, while an all-up member
  // that comes up sends none.
  const TCase cases[] = {
      {{"push asked down stays up", loButton, false, 0, false, stUp}, stDown, stUp, {stUp}, 0},
      {{"push disabled asked down comes up", loButton, false, 0, false, stDisabled}, stDown, stUp, {stUp}, 0},
      {{"push disabled", loButton, false, 0, false, stUp}, stDisabled, stDisabled, {stDisabled}, 0},
      {{"push enabled again", loButton, false, 0, false, stDisabled}, stUp, stUp, {stUp}, 0},
      {{"push asked its own state", loButton, false, 0, false, stUp}, stUp, stUp, {}, 0},
      {{"push asked a state that does not exist", loButton, false, 0, false, stUp}, invalid, stUp, {}, 0},
      {{"toggle down", loButton, true, 0, false, stUp}, stDown, stDown, {stDown}, 0},
      {{"toggle up", loButton, true, 0, false, stDown}, stUp, stUp, {stUp}, 0},
      {{"group member down", loButton, false, 1, false, stUp}, stDown, stDown, {stDown}, 1},
      {{"down member asked up stays down", loButton, false, 1, false, stDown}, stUp, stDown, {stDown}, 1},
      {{"down member disabled", loButton, false, 1, false, stDown}, stDisabled, stDisabled, {stDisabled}, 0},
      {{"all-up member up", loButton, false, 1, true, stDown}, stUp, stUp, {stUp}, 0},
      {{"disabled member down", loPanel, false, 1, false, stDisabled}, stDown, stDown, {stDown}, 1},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Kind.Name);
    TPair pair(c.Kind);
    pair.Control->SetState(c.Value);
    EXPECT_STREQ(StateName(pair.Control->State()), StateName(c.After));
    EXPECT_EQ(Describe(pair.Control->InternalPaints), Describe(c.Paints));
    EXPECT_EQ(pair.Sibling->GroupMessages, c.GroupMessages);
  }
}

TEST(StateSetters, ClearingAllowDownRaisesADownControlWithoutTellingItsGroup) {
  struct TCase {
    TKind Kind;
    bool Value;
    THalvaneState After;
    TPaints Paints;
  };
  // Clearing AllowDown raises a control that is down, even in a group that would otherwise keep
  // its member down. Up and disabled controls keep their state and are not repainted, and setting
  // AllowDown changes no state.
  const TCase cases[] = {
      {{"down toggle", loButton, true, 0, false, stDown}, false, stUp, {stUp}},
      {{"down toggle in a group", loButton, true, 1, false, stDown}, false, stUp, {stUp}},
      {{"up toggle", loButton, true, 0, false, stUp}, false, stUp, {}},
      {{"push made a toggle", loButton, false, 0, false, stUp}, true, stUp, {}},
      {{"disabled toggle", loButton, true, 0, false, stDisabled}, false, stDisabled, {}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Kind.Name);
    TPair pair(c.Kind);
    pair.Control->SetAllowDown(c.Value);
    EXPECT_EQ(pair.Control->AllowDown(), c.Value);
    EXPECT_STREQ(StateName(pair.Control->State()), StateName(c.After));
    EXPECT_EQ(Describe(pair.Control->InternalPaints), Describe(c.Paints));
    // Holds for the grouped case too: the message sent when the control went down was cleared by
    // TPair.
    EXPECT_EQ(pair.Sibling->GroupMessages, 0);
  }
}

}  // namespace
