/*
 * Checks that a panel's bounds follow its form's size as its anchors say, and that they come back
 * exactly when the form does.
 */
#include <gtest/gtest.h>

#include <halvane/controls/Panel.h>
#include "StandardLookTest.h"
#include "support/CaseNames.h"

namespace {

struct TAnchorCase {
  TAnchors Anchors;
  TRect After;
};

void PrintTo(const TAnchorCase& c, std::ostream* out) {
  *out << FormSpelling(PanelClassInfo(), "Anchors", c.Anchors.Bits());
}

class Anchors : public testing::TestWithParam<TAnchorCase> {};

// A 50 x 30 control at (20, 10) of a 200 x 120 form that grows to 300 x 160.
TEST_P(Anchors, KeepTheDistancesToTheAnchoredSidesWhenTheParentChangesSize) {
  TLookForm look;
  auto& panel = look.Add<TPanel>(20, 10, 50, 30);
  // The anchors are set while the form still has its first size, from which the distances count.
  panel.SetAnchors(GetParam().Anchors);
  look.Form->SetBounds(0, 0, 300, 160);
  EXPECT_EQ(panel.BoundsRect(), GetParam().After);
  look.Form->SetBounds(0, 0, 200, 120);
  EXPECT_EQ(panel.BoundsRect(), Rect(20, 10, 70, 40));
}

// The form grows by 100 x 40. Left and right together stretch the panel, 70 + 100 = 170; right and
// bottom alone move it by the full growth; no anchors move it by half, to 20 + 50 = 70 and 10 + 20
// = 30.
INSTANTIATE_TEST_SUITE_P(Cases, Anchors,
                         testing::Values(TAnchorCase{{akLeft, akTop}, Rect(20, 10, 70, 40)},
                                         TAnchorCase{{akLeft, akTop, akRight}, Rect(20, 10, 170, 40)},
                                         TAnchorCase{{akRight, akBottom}, Rect(120, 50, 170, 80)},
                                         TAnchorCase{{akLeft, akTop, akRight, akBottom}, Rect(20, 10, 170, 80)},
                                         TAnchorCase{{}, Rect(70, 30, 120, 60)}));

}  // namespace
