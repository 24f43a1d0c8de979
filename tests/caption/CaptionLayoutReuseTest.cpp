#include <functional>
#include <utility>
#include <vector>

#include "CaptionFixture.h"

namespace {

using TChange = std::function<void(THalvane&)>;

struct TLayout {
  std::vector<AnsiString> Lines;
  int Width, Height, TextHeight, SubTextHeight, SuperTextHeight;
  bool operator==(const TLayout&) const = default;
};

TLayout Results(THalvane& control) {
  using TAccess = THalvaneTestAccess;
  return {control.CaptionLines().Items(), control.CaptionWidth(), control.CaptionHeight(),
          TAccess::TextHeight(control), TAccess::SubTextHeight(control), TAccess::SuperTextHeight(control)};
}

// The layout pass of a paint.
TLayout Pass(THalvane& control) {
  THalvaneTestAccess::CheckSize(control);
  return Results(control);
}

// A simulated width, with the height it would take.
std::pair<TLayout, int> Simulation(THalvane& control) {
  const int height = control.SimulateNewWidth(control.Width() + 37);
  return {Results(control), height};
}

class CaptionLayoutReuseTest : public TCaptionTest {};

// One control goes through a series of changes, each of which the layout reads, with a pass
// after each; a new control given the same changes lays its caption out once, as the rule reads.
// Both give the same lines and sizes, also where the last pass's results were overwritten.
TEST_F(CaptionLayoutReuseTest, APassOverUnchangedInputsGivesWhatAFreshPassGives) {
  const std::vector<std::pair<const char*, TChange>> changes = {
      {"caption", [](THalvane& c) { c.SetCaption("Several words that need more than one line here"); }},
      {"nothing", [](THalvane&) {}},
      {"narrower", [](THalvane& c) { c.SetWidth(90); }},
      {"font size", [](THalvane& c) { c.Font().SetSize(c.Font().Size() + 3); }},
      {"font style", [](THalvane& c) { c.Font().SetStyle(TFontStyles{fsBold}); }},
      {"glyph", [](THalvane& c) { SetGlyph(c, 20, 16); }},
      {"beside", [](THalvane& c) { c.SetCaptionDisplay(cdBitmapLeft); }},
      {"distance", [](THalvane& c) { c.SetCaptionToBitmapDist(2); }},
      {"lines", [](THalvane& c) { c.SetCaptionNbLines(2); }},
      {"markers", [](THalvane& c) { c.SetAllowSubAndSuperChars(true); c.SetCaption("H_2_O and x^2 over a few words"); }},
      {"sub size", [](THalvane& c) { c.SetSubFontSizeDiff(1); }},
      {"sub char", [](THalvane& c) { c.SetSubChar("~"); }},
      {"panel", [](THalvane& c) { c.SetLook(loPanel); c.SetBevelWidth(6); }},
      {"border", [](THalvane& c) { c.SetBorderWidth(5); }},
      {"focus", [](THalvane& c) { c.SetAllowFocus(true); }},
      {"focus width", [](THalvane& c) { c.SetFocusWidth(7); }},
      {"shorter", [](THalvane& c) { c.SetHeight(40); }},
      {"auto size", [](THalvane& c) { c.SetAutoSizeParams(asHeightOnly); c.SetAutoSize(true); }},
      {"stacked", [](THalvane& c) { c.SetAutoSize(false); c.SetCaptionDisplay(cdBitmapBottom); }},
      {"empty caption", [](THalvane& c) { c.SetCaption(""); }},
      {"caption again", [](THalvane& c) { c.SetCaption("Back to a caption of some words"); }},
  };
  for (size_t last = 0; last < changes.size(); ++last) {
    changes[last].second(*Control);
    const TLayout used = Pass(*Control);
    THalvane* fresh = Form.Add<THalvane>(10, 150, 200, 120);
    for (size_t i = 0; i <= last; ++i) changes[i].second(*fresh);
    // Auto-size leaves each control the size its own history gave it.
    fresh->SetBounds(fresh->Left(), fresh->Top(), Control->Width(), Control->Height());
    EXPECT_EQ(used, Pass(*fresh)) << changes[last].first;

    // A simulation is a pass of its own, and the pass after it gives back what it overwrote.
    EXPECT_EQ(Simulation(*Control), Simulation(*fresh)) << changes[last].first;
    EXPECT_EQ(Pass(*Control), used) << changes[last].first;
    delete fresh;
  }
}

}  // namespace
