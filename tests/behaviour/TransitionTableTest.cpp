#include <memory>
#include <string>
#include <vector>

#include "BehaviourFixture.h"

namespace {

// One press of every kind of button, driven through the form: press in the middle, move away
// and back, release over the control; and, afresh, press, move away, release away from it.
// Each step lists the states its own repaints showed, in order; what the control is drawn as
// after a step is the last of them, or unchanged when there is none; and after every step the
// screen shows what a fresh paint would.
struct TTransition {
  const char* Name;
  std::vector<THalvaneLook> Looks;  // each runs the row afresh
  bool AllowDown;
  int GroupIndex;
  bool AllowAllUp;
  bool HasOnClick;
  THalvaneState Before;
  TPaints Press, Away, Back;
  THalvaneState ReleasedOver;
  TPaints OverPaints;
  int OverClicks;
  int OverGroupMessages;
  THalvaneState ReleasedOutside;
  TPaints OutsidePaints;
};

constexpr THalvaneState U = stUp;
constexpr THalvaneState D = stDown;
constexpr THalvaneState X = stDisabled;

const std::vector<THalvaneLook> Buttons{loButton, loClickablePanel};
const std::vector<THalvaneLook> Button{loButton};
const std::vector<THalvaneLook> Clickable{loClickablePanel};
const std::vector<THalvaneLook> Panel{loPanel};

const TTransition Transitions[] = {
    // name                  looks     down  group allUp click before  press  away  back   over  paints clicks msgs  outside paints
    {"push",                 Buttons,  false, 0, false, true, U,       {D},   {U},  {D},   U,    {U},   1,     0,    U,      {}},
    // A loButton's fill follows State, so the release away shows the fill of the up state.
    {"push left down",       Button,   false, 0, false, true, D,       {},    {U},  {D},   U,    {U},   1,     0,    U,      {U}},
    {"push left down",       Clickable, false, 0, false, true, D,      {},    {U},  {D},   U,    {U},   1,     0,    U,      {}},
    {"toggle up",            Buttons,  true,  0, false, true, U,       {D},   {U},  {D},   D,    {D},   1,     0,    U,      {}},
    {"toggle down",          Buttons,  true,  0, false, true, D,       {},    {},   {},    U,    {U},   1,     0,    D,      {}},
    {"group up",             Buttons,  false, 1, false, true, U,       {D},   {U},  {D},   D,    {D},   1,     1,    U,      {}},
    {"group down",           Buttons,  false, 1, false, true, D,       {},    {U},  {D},   D,    {D},   1,     1,    D,      {D}},
    {"toggle in group down", Buttons,  true,  1, false, true, D,       {},    {U},  {D},   D,    {D},   1,     1,    D,      {D}},
    {"all-up group up",      Buttons,  false, 1, true,  true, U,       {D},   {U},  {D},   D,    {D},   1,     1,    U,      {}},
    {"all-up group down",    Buttons,  false, 1, true,  true, D,       {},    {U},  {D},   U,    {U},   1,     1,    D,      {D}},
    {"push disabled",        Buttons,  false, 0, false, true, X,       {},    {},   {},    X,    {},    0,     0,    X,      {}},
    {"group disabled",       Buttons,  false, 1, false, true, X,       {},    {},   {},    X,    {},    0,     0,    X,      {}},
    {"panel",                Panel,    false, 0, false, false, U,      {},    {},   {},    U,    {},    0,     0,    U,      {}},
    {"panel with OnClick",   Panel,    false, 0, false, true, U,       {},    {},   {},    U,    {U},   1,     0,    U,      {}},
    {"toggle panel down",    Panel,    true,  0, false, true, D,       {},    {},   {},    U,    {U},   1,     0,    U,      {U}},
    {"panel in group up",    Panel,    false, 1, false, false, U,      {},    {},   {},    U,    {},    0,     1,    U,      {}},
    {"panel in group down",  Panel,    false, 1, false, false, D,      {},    {},   {},    U,    {U},   0,     1,    U,      {U}},
    {"panel in group down, with OnClick",
                             Panel,    false, 1, false, true, D,       {},    {},   {},    U,    {U},   1,     1,    U,      {U}},
    {"panel disabled",       Panel,    false, 0, false, true, X,       {},    {},   {},    X,    {},    0,     0,    X,      {}},
};

// The control under test and a sibling of the same group, which counts the group messages.
struct TScene {
  TScene(const TTransition& row, THalvaneLook look) {
    Control = Form.Add<TCountedHalvane>(20, 20, 100, 60);
    Sibling = Form.Add<TCountedHalvane>(150, 120, 60, 40);
    Sibling->SetGroupIndex(row.GroupIndex);
    Control->SetLook(look);
    Control->SetAllowDown(row.AllowDown);
    // A push button is down only after leaving, while down, a group of its own.
    const bool leftDown = row.Before == stDown && !row.AllowDown && row.GroupIndex == 0;
    Control->SetGroupIndex(leftDown ? 9 : row.GroupIndex);
    Control->SetAllowAllUp(row.AllowAllUp);
    Control->SetState(row.Before);
    Control->SetGroupIndex(row.GroupIndex);
    // Cells that differ, so that a panel's picture shows its drawn state too.
    Control->SetBitmap(ThreeCells().get());
    Control->SetBitmapNumber(bn3);
    if (!row.HasOnClick) Control->OnClick = nullptr;
    Form.Show();
    Control->ResetCounts();
    Sibling->ResetCounts();
  }

  // Checks what the step painted and what the control now shows, then forgets the paints.
  void ExpectStep(const char* step, const TPaints& paints) {
    SCOPED_TRACE(step);
    EXPECT_EQ(Describe(Control->InternalPaints), Describe(paints));
    EXPECT_EQ(Control->OutsidePaints, 0);
    if (!paints.empty()) Drawn = paints.back();
    EXPECT_STREQ(StateName(THalvaneTestAccess::DisplayedState(*Control)), StateName(Drawn));
    Control->InternalPaints.clear();
    EXPECT_EQ(PixelsUnlikeAFreshPaint(), 0);
  }

  // The screen must show what the control would paint now: a step that leaves another picture
  // has left a stale one.
  int PixelsUnlikeAFreshPaint() {
    const std::vector<TColor> shown = Pixels();
    Control->ForceRefresh();
    Control->InternalPaints.clear();
    const std::vector<TColor> fresh = Pixels();
    int unlike = 0;
    for (size_t i = 0; i < shown.size(); ++i) unlike += shown[i] != fresh[i];
    return unlike;
  }
  std::vector<TColor> Pixels() const {
    std::vector<TColor> pixels;
    for (int y = Control->Top(); y < Control->Top() + Control->Height(); ++y)
      for (int x = Control->Left(); x < Control->Left() + Control->Width(); ++x) pixels.push_back(Form.PixelAt(x, y));
    return pixels;
  }

  // Up, disabled and down cells, each a square of its own colour on the transparent colour.
  static std::unique_ptr<TBitmap> ThreeCells() {
    constexpr int cell = 16;
    auto bitmap = std::make_unique<TBitmap>();
    bitmap->SetSize(3 * cell, cell);
    bitmap->Canvas().Brush().SetColor(clFuchsia);
    bitmap->Canvas().FillRect(Rect(0, 0, 3 * cell, cell));
    const TColor colours[] = {clBlue, clGreen, clRed};
    for (int i = 0; i < 3; ++i) {
      bitmap->Canvas().Brush().SetColor(colours[i]);
      bitmap->Canvas().FillRect(Rect(i * cell + 4, 4, i * cell + cell - 4, cell - 4));
    }
    return bitmap;
  }

  static constexpr int OverX = 70, OverY = 50, AwayX = 200, AwayY = 40;
  THeadlessForm Form{300, 200};
  TCountedHalvane* Control = nullptr;
  TCountedHalvane* Sibling = nullptr;
  THalvaneState Drawn = stUp;
};

TEST(TransitionTable, EveryKindOfButtonThroughOnePress) {
  for (const TTransition& row : Transitions) {
    for (const THalvaneLook look : row.Looks) {
      SCOPED_TRACE(std::string(row.Name) + (look == loClickablePanel ? " (clickable panel)" : ""));
      const bool tracks = row.Before != stDisabled;
      {
        TScene scene(row, look);
        scene.Drawn = row.Before;
        scene.Form.MoveTo(TScene::OverX, TScene::OverY);
        scene.Form.Press(TScene::OverX, TScene::OverY);
        EXPECT_EQ(THalvaneTestAccess::Tracking(*scene.Control), tracks);
        scene.ExpectStep("press", row.Press);
        scene.Form.MoveTo(TScene::AwayX, TScene::AwayY);
        scene.ExpectStep("move away", row.Away);
        scene.Form.MoveTo(TScene::OverX, TScene::OverY);
        scene.ExpectStep("move back", row.Back);
        scene.Form.Release(TScene::OverX, TScene::OverY);
        EXPECT_FALSE(THalvaneTestAccess::Tracking(*scene.Control));
        EXPECT_STREQ(StateName(scene.Control->State()), StateName(row.ReleasedOver));
        scene.ExpectStep("release over", row.OverPaints);
        EXPECT_EQ(scene.Control->Clicks, row.OverClicks);
        EXPECT_EQ(scene.Sibling->GroupMessages, row.OverGroupMessages);
        EXPECT_TRUE(scene.Sibling->InternalPaints.empty());
      }
      {
        TScene scene(row, look);
        scene.Drawn = row.Before;
        scene.Form.MoveTo(TScene::OverX, TScene::OverY);
        scene.Form.Press(TScene::OverX, TScene::OverY);
        scene.Form.MoveTo(TScene::AwayX, TScene::AwayY);
        scene.Control->InternalPaints.clear();
        if (!row.Away.empty()) scene.Drawn = row.Away.back();
        else if (!row.Press.empty()) scene.Drawn = row.Press.back();
        scene.Form.Release(TScene::AwayX, TScene::AwayY);
        EXPECT_STREQ(StateName(scene.Control->State()), StateName(row.ReleasedOutside));
        scene.ExpectStep("release outside", row.OutsidePaints);
        EXPECT_EQ(scene.Control->Clicks, 0);
        EXPECT_EQ(scene.Sibling->GroupMessages, 0);
      }
    }
  }
}

// A release away from the control that no move preceded still leaves it drawn as it is.
TEST(TransitionTable, ReleaseAwayWithoutAMoveRedrawsTheLastingState) {
  TScene scene(Transitions[0], loButton);
  scene.Form.MoveTo(TScene::OverX, TScene::OverY);
  scene.Form.Press(TScene::OverX, TScene::OverY);
  scene.Control->InternalPaints.clear();
  scene.Drawn = stDown;
  scene.Form.Release(TScene::AwayX, TScene::AwayY);
  EXPECT_STREQ(StateName(scene.Control->State()), "stUp");
  scene.ExpectStep("release away", {stUp});
  EXPECT_EQ(scene.Control->Clicks, 0);
}

}  // namespace
