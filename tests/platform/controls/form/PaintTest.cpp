/*
 * Checks what a form paints and where, by counting paint calls, reading the clip a control last
 * painted in and sampling pixels. A test shows a form, usually resets the counters, then causes
 * damage by Repaint, InvalidateRect or a change of bounds or visibility. Repaint paints at once,
 * while the other kinds of damage stay pending until ProcessMessages runs, so their result can be
 * seen only after that call. Stacking follows the order in which controls are added, later ones
 * above.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FormDoubles.h"
#include "support/HeadlessForm.h"

namespace {

constexpr TColor FormColor = clWhite;
constexpr TColor PanelColor = clSilver;

// A panel at (10, 10) on the form; on it B beneath O, O opaque, A above O, D apart from them.
// Panel coordinates: B (10, 10, 60 x 40), O (40, 20, 60 x 40), A (80, 30, 40 x 30), D (130, 80, 30 x 20).
struct TScene {
  TScene() : F(200, 150, FormColor) {
    Panel = F.Add<TCountingPanel>(10, 10, 180, 120);
    Panel->SetColor(PanelColor);
    B = AddProbe("B", 10, 10, 60, 40, clRed);
    O = AddProbe("O", 40, 20, 60, 40, clLime);
    O->SetOpaque(true);
    A = AddProbe("A", 80, 30, 40, 30, clBlue);
    D = AddProbe("D", 130, 80, 30, 20, clYellow);
    F.Show();
    // Show has painted everything once; the tests count from zero after it.
    ResetCounts();
  }
  TProbe* AddProbe(const std::string& name, int left, int top, int width, int height, TColor color) {
    auto* probe = new TProbe(F.Form.get(), name, color);
    probe->SetParent(Panel);
    probe->SetBounds(left, top, width, height);
    return probe;
  }
  // Resets the counters but not LastClip, which keeps the clip of the last paint, even one made by
  // Show.
  void ResetCounts() {
    for (TProbe* probe : {B, O, A, D}) probe->Paints = 0;
    Panel->Backgrounds = 0;
  }
  // A pixel of the panel's client area.
  TColor PanelPixel(int x, int y) const { return F.PixelAt(x + 10, y + 10); }

  THeadlessForm F;
  TCountingPanel* Panel;
  TProbe* B;
  TProbe* O;
  TProbe* A;
  TProbe* D;
};

TEST(FormPaint, ShowingPaintsEverythingOnceWithParentsClippingChildren) {
  THeadlessForm f(200, 150, FormColor);
  auto* panel = f.Add<TCountingPanel>(10, 10, 180, 120);
  panel->SetColor(PanelColor);
  auto* wide = new TProbe(f.Form.get(), "E", clRed);
  wide->SetParent(panel);
  // On the form E would cover (180, 110)-(220, 150), but the panel ends at (190, 130). So (185,
  // 115) is red, while (195, 115) and (185, 135), inside E's bounds but past the panel, keep the
  // form's colour.
  wide->SetBounds(170, 100, 40, 40);
  EXPECT_EQ(wide->Paints, 0) << "a form not shown has nothing to paint on";
  f.Show();
  EXPECT_EQ(wide->Paints, 1);
  EXPECT_EQ(panel->Backgrounds, 1);
  EXPECT_EQ(f.PixelAt(5, 5), FormColor);
  EXPECT_EQ(f.PixelAt(15, 15), PanelColor);
  EXPECT_EQ(f.PixelAt(185, 115), clRed);
  EXPECT_EQ(f.PixelAt(195, 115), FormColor) << "a child draws only inside its parent";
  EXPECT_EQ(f.PixelAt(185, 135), FormColor);
}

TEST(FormPaint, OpaqueRepaintPaintsTheControlAndWhatLiesAboveOnly) {
  TScene s;
  // A new colour tells freshly painted pixels from those Show left behind.
  s.O->Fill = clGreen;
  s.O->Repaint();
  EXPECT_EQ(s.O->Paints, 1);
  EXPECT_EQ(s.A->Paints, 1);
  EXPECT_EQ(s.B->Paints, 0);
  EXPECT_EQ(s.D->Paints, 0);
  EXPECT_EQ(s.Panel->Backgrounds, 0);
  // Panel point (50, 55) is below B and left of A, so it shows O alone; (85, 35) lies in both O
  // and A.
  EXPECT_EQ(s.PanelPixel(50, 55), clGreen);
  EXPECT_EQ(s.PanelPixel(85, 35), clBlue) << "A stays above O";
  EXPECT_FALSE(s.F.Form->HasPendingPaints());
}

TEST(FormPaint, OpaqueRepaintKeepsWhatTheControlNoLongerCovers) {
  TScene s;
  s.O->HalfOnly = true;
  s.O->Repaint();
  // O spans x 40 to 100 and painted just its left half, up to 70. The lime at 75 is left over from
  // Show, since an opaque repaint doesn't restore the background first.
  EXPECT_EQ(s.PanelPixel(75, 25), clLime) << "nothing beneath was repainted";
}

TEST(FormPaint, NonOpaqueRepaintShowsWhatLiesBeneath) {
  TScene s;
  s.O->SetOpaque(false);
  s.O->HalfOnly = true;
  s.O->Repaint();
  EXPECT_EQ(s.Panel->Backgrounds, 1);
  EXPECT_EQ(s.B->Paints, 1);
  EXPECT_EQ(s.O->Paints, 1);
  EXPECT_EQ(s.A->Paints, 1);
  EXPECT_EQ(s.D->Paints, 0);
  // Here the background was repainted before O, so the half O leaves out loses its old lime. The
  // point is also clear of B, which ends at x 70, and of A, which starts at 80.
  EXPECT_EQ(s.PanelPixel(75, 25), PanelColor);
  EXPECT_EQ(s.PanelPixel(45, 25), clLime) << "O stays above B";
  EXPECT_EQ(s.PanelPixel(15, 15), clRed);
  EXPECT_EQ(s.PanelPixel(85, 35), clBlue);
}

TEST(FormPaint, NewBoundsArePaintedWhenTheMessageLoopRuns) {
  TScene s;
  // Drops the area that showing the form changed, so the call at the end returns what moving D
  // changed.
  s.F.Form->TakeChangedArea();
  s.D->SetBounds(20, 70, 30, 20);
  EXPECT_TRUE(s.F.Form->HasPendingPaints());
  EXPECT_EQ(s.D->Paints, 0);
  // Neither place has been touched yet: the new one still shows the panel and the old one still
  // shows D.
  EXPECT_EQ(s.PanelPixel(25, 75), PanelColor);
  EXPECT_EQ(s.PanelPixel(135, 85), clYellow);
  s.F.ProcessMessages();
  EXPECT_FALSE(s.F.Form->HasPendingPaints());
  EXPECT_EQ(s.D->Paints, 1);
  EXPECT_EQ(s.PanelPixel(25, 75), clYellow);
  EXPECT_EQ(s.PanelPixel(135, 85), PanelColor);
  const TRect changed = s.F.Form->TakeChangedArea();
  // In form coordinates, the panel's offset of 10 added both ways: D goes from (140, 90) to (30,
  // 80).
  const TRect both = UnionRect(Bounds(30, 80, 30, 20), Bounds(140, 90, 30, 20));
  // If the union with both places equals the changed area, that area already contains them. It may
  // be larger, so the test doesn't fix its exact shape.
  EXPECT_EQ(UnionRect(changed, both), changed) << "the old and the new place changed";
}

TEST(FormPaint, ChangedAreaIsTakenOnce) {
  TScene s;
  TForm& form = *s.F.Form;
  form.InvalidateRect(Rect(0, 0, 1000, 1000));
  s.F.ProcessMessages();
  EXPECT_EQ(form.TakeChangedArea(), Rect(0, 0, 200, 150)) << "clipped to the surface";
  EXPECT_TRUE(form.TakeChangedArea().IsEmpty());
  s.O->Repaint();
  // O's panel position (40, 20) plus the panel's 10. A was painted too, but only where it overlaps
  // O, so the area doesn't grow.
  EXPECT_EQ(form.TakeChangedArea(), Bounds(50, 30, 60, 40));
}

// The clip a control paints in after part of the form was invalidated: an opaque control
// paints whole and the damage grows to cover it; any other control paints only where the damage
// lies. Form coordinates: B (20, 20)-(80, 60), O (50, 30)-(110, 70).
TEST(FormPaint, PaintFromOutsideClipsToTheDamageExceptOpaqueControls) {
  const TRect o = Bounds(50, 30, 60, 40);
  struct TCase {
    const char* Name;
    TRect Damage;
    int OPaints;
    TRect BClip;
  };
  // The first damage touches O and grows to all of it, (50, 30)-(110, 70); B, ending at (80, 60),
  // is then redrawn in their overlap. The second starts at (45, 25) and joined with O runs to
  // (110, 70), which B cuts at (80, 60). The third ends at (27, 27), short of O, and stays 5 x 5.
  const TCase cases[] = {
      {"inside O only", Bounds(82, 62, 5, 5), 1, Rect(50, 30, 80, 60)},
      {"over B and O", Bounds(45, 25, 10, 10), 1, Rect(45, 25, 80, 60)},
      {"inside B only", Bounds(22, 22, 5, 5), 0, Bounds(22, 22, 5, 5)},
  };
  for (const TCase& c : cases) {
    TScene s;
    s.F.Form->InvalidateRect(c.Damage);
    s.F.ProcessMessages();
    EXPECT_EQ(s.O->Paints, c.OPaints) << c.Name;
    // When O didn't paint, LastClip still holds the clip from Show and says nothing about this
    // case.
    if (c.OPaints > 0) {
      EXPECT_EQ(s.O->LastClip, o) << c.Name;
    }
    EXPECT_EQ(s.B->Paints, 1) << c.Name;
    EXPECT_EQ(s.B->LastClip, c.BClip) << c.Name;
  }
}

// An opaque control in the damage widens it, and the wider area may take in another opaque
// control and, through that one, a control far from the first damage. Form coordinates:
// O1 (20, 20)-(60, 60), O2 (50, 50)-(90, 90), P (80, 80)-(120, 120).
TEST(FormPaint, DamageWidenedOverOpaqueControlsReachesWhatTheyOverlap) {
  THeadlessForm f(200, 150, FormColor);
  auto* o1 = f.Add<TProbe>(20, 20, 40, 40, "O1", clRed);
  auto* o2 = f.Add<TProbe>(50, 50, 40, 40, "O2", clLime);
  auto* p = f.Add<TProbe>(80, 80, 40, 40, "P", clBlue);
  auto* apart = f.Add<TProbe>(150, 10, 20, 20, "F", clYellow);
  o1->SetOpaque(true);
  o2->SetOpaque(true);
  f.Show();
  for (TProbe* probe : {o1, o2, p, apart}) probe->Paints = 0;
  // The damage lies in O1 and widens to (60, 60), which meets O2 from 50 on and widens to (90,
  // 90), which meets P from 80 on. P isn't opaque, so it paints just the overlap, (80, 80)-(90,
  // 90), and the widening stops there.
  f.Form->InvalidateRect(Bounds(22, 22, 5, 5));
  f.ProcessMessages();
  EXPECT_EQ(o1->LastClip, Bounds(20, 20, 40, 40));
  EXPECT_EQ(o2->Paints, 1);
  EXPECT_EQ(o2->LastClip, Bounds(50, 50, 40, 40));
  EXPECT_EQ(p->Paints, 1);
  EXPECT_EQ(p->LastClip, Rect(80, 80, 90, 90));
  EXPECT_EQ(apart->Paints, 0);
  EXPECT_EQ(f.PixelAt(85, 85), clBlue);
}

// A control whose place on the form is worked out: the painter asks for its client area then.
class TPlaceCounter : public TProbe {
 public:
  using TProbe::TProbe;
  TRect GetClientRect() const override {
    ++Places;
    return TProbe::GetClientRect();
  }
  // Mutable because GetClientRect is const and still has to count its calls.
  mutable int Places = 0;
};

// Repainting one control leaves alone what lies elsewhere: a container away from it is neither
// painted nor looked into.
TEST(FormPaint, ARepaintPassesOverContainersAwayFromIt) {
  THeadlessForm f(300, 150, FormColor);
  auto* near = f.Add<TProbe>(10, 10, 40, 40, "N", clRed);
  auto* panel = f.Add<TCountingPanel>(150, 10, 100, 100);
  auto* inside = new TPlaceCounter(f.Form.get(), "I", clLime);
  inside->SetParent(panel);
  inside->SetBounds(10, 10, 20, 20);
  f.Show();
  EXPECT_EQ(inside->Paints, 1);
  near->Paints = 0;
  inside->Paints = 0;
  // Showing the form asked for the client area too. Starting from zero, a count that stays zero
  // means the panel was dismissed by its own bounds, without a look at its child.
  inside->Places = 0;
  panel->Backgrounds = 0;
  near->Fill = clBlue;
  near->Repaint();
  EXPECT_EQ(near->Paints, 1);
  EXPECT_EQ(f.PixelAt(20, 20), clBlue);
  EXPECT_EQ(panel->Backgrounds, 0);
  EXPECT_EQ(inside->Paints, 0);
  EXPECT_EQ(inside->Places, 0);
}

// A form crowded enough that its painter looks its children up by place rather than scanning
// them: 8 x 5 cells of 50 x 40 with a probe of 40 x 30 in each, and a band across the third
// row above them all.
struct TCrowd {
  // Cell i stands in column i % 8 and row i / 8, so cell 19 is at (150, 80). Even cells are lime
  // and odd ones red, and a gap of 10 between neighbours keeps the repaint of one cell from
  // touching the next.
  TCrowd() : F(400, 200, FormColor) {
    for (int i = 0; i < 40; ++i)
      Cells.push_back(F.Add<TProbe>(i % 8 * 50, i / 8 * 40, 40, 30, "C" + std::to_string(i), i % 2 ? clRed : clLime));
    // Added last, so it lies above the cells. Its y range, 85 to 95, crosses just the row of cells
    // 16 to 23, which spans 80 to 110.
    Band = F.Add<TProbe>(0, 85, 400, 10, "W", clBlue);
    F.Show();
    Reset();
  }
  void Reset() {
    for (TProbe* cell : Cells) cell->Paints = 0;
    Band->Paints = 0;
  }
  // Which cells painted since the last Reset.
  std::vector<int> Painted() const {
    std::vector<int> painted;
    for (int i = 0; i < 40; ++i)
      if (Cells[i]->Paints > 0) painted.push_back(i);
    return painted;
  }
  THeadlessForm F;
  std::vector<TProbe*> Cells;
  TProbe* Band;
};

TEST(FormPaint, ACrowdedFormPaintsOnlyWhatLiesInTheDamage) {
  TCrowd c;
  EXPECT_EQ(c.F.PixelAt(155, 45), clRed) << "cell 11";
  EXPECT_EQ(c.F.PixelAt(155, 90), clBlue) << "the band above cell 19";
  // The damage spans x 135 to 155 and y 45 to 55: it takes the right end of cell 10, which stops
  // at 140, and the left end of cell 11, which starts at 150, and stays above the band.
  c.F.Form->InvalidateRect(Bounds(135, 45, 20, 10));
  c.F.ProcessMessages();
  EXPECT_EQ(c.Painted(), (std::vector<int>{10, 11}));
  EXPECT_EQ(c.Band->Paints, 0);
  c.Reset();
  c.Cells[19]->Repaint();
  EXPECT_EQ(c.Painted(), (std::vector<int>{19}));
  EXPECT_EQ(c.Band->Paints, 1) << "above the cell repainted";

  // A cell moved over another is found at its new place, beneath the later one.
  c.Cells[0]->SetBounds(360, 170, 40, 30);
  c.F.ProcessMessages();
  EXPECT_EQ(c.F.PixelAt(5, 5), FormColor);
  c.Reset();
  // Cell 39 covers (350, 160)-(390, 190) and cell 0 now starts at (360, 170), so this spot lies in
  // both. A lookup that kept cell 0's old place would miss it.
  c.F.Form->InvalidateRect(Bounds(362, 172, 4, 4));
  c.F.ProcessMessages();
  EXPECT_EQ(c.Painted(), (std::vector<int>{0, 39}));
  EXPECT_EQ(c.F.PixelAt(363, 173), clRed) << "cell 39 stays above cell 0";
  // The deleted cell must leave the lookup and damage its place, so that cell 0 beneath comes into
  // view. Cells still holds its address, so Reset and Painted may not be called after this.
  delete c.Cells[39];
  c.F.ProcessMessages();
  EXPECT_EQ(c.F.PixelAt(363, 173), clLime);
}

TEST(FormPaint, SeeThroughControlPaintedFromOutsideInPartShowsWhole) {
  THeadlessForm f(200, 150, FormColor);
  auto* under = f.Add<TProbe>(20, 20, 40, 40, "U", clRed);
  auto* glass = f.Add<TSeeThrough>(40, 30, 80, 20, clNavy);
  f.Show();
  EXPECT_EQ(glass->Captures, 1);
  EXPECT_EQ(f.PixelAt(45, 40), clRed) << "the control shows what lies under it";
  EXPECT_EQ(f.PixelAt(100, 40), FormColor);
  under->Fill = clYellow;
  // The damage ends at x 50 and meets just the left end of the glass, which runs from 40 to 120.
  // The glass still takes a new snapshot, which is how yellow comes through at (45, 40), and the
  // marks at 70 and 118, outside the damage, must survive.
  f.Form->InvalidateRect(Bounds(30, 30, 20, 20));
  f.ProcessMessages();
  EXPECT_EQ(glass->Paints, 2);
  EXPECT_EQ(glass->Captures, 2);
  EXPECT_EQ(f.PixelAt(45, 40), clYellow);
  for (int x : {41, 70, 118}) EXPECT_EQ(f.PixelAt(x, 30), clNavy) << "mark at x " << x;
  EXPECT_EQ(f.PixelAt(100, 40), FormColor) << "beyond the damage the control is still whole";
}

TEST(FormPaint, SelfRequestedRepaintOfASeeThroughControlReusesItsSnapshot) {
  THeadlessForm f(200, 150, FormColor);
  auto* under = f.Add<TProbe>(20, 20, 40, 40, "U", clRed);
  auto* glass = f.Add<TSeeThrough>(40, 30, 80, 20, clNavy);
  f.Show();
  under->Paints = 0;
  glass->Mark = clMaroon;
  // The glass draws its new mark over the snapshot it took when shown, so there is no second
  // capture and the control beneath isn't painted.
  glass->RepaintSelf();
  EXPECT_EQ(glass->Captures, 1);
  EXPECT_EQ(under->Paints, 0);
  EXPECT_EQ(f.PixelAt(100, 30), clMaroon);
  EXPECT_EQ(f.PixelAt(45, 40), clRed);
}

TEST(FormPaint, InvisibleControlsAndHiddenParentsPaintNothing) {
  THeadlessForm f(200, 150, FormColor);
  auto* hiddenPanel = f.Add<TCountingPanel>(10, 10, 80, 80);
  hiddenPanel->SetVisible(false);
  auto* inHidden = new TProbe(f.Form.get(), "H", clRed);
  // This probe is itself visible; what keeps it from painting is its hidden parent.
  inHidden->SetParent(hiddenPanel);
  inHidden->SetBounds(0, 0, 20, 20);
  auto* invisible = f.Add<TProbe>(100, 10, 20, 20, "I", clRed);
  invisible->SetVisible(false);
  f.Show();
  EXPECT_EQ(hiddenPanel->Backgrounds, 0);
  EXPECT_EQ(inHidden->Paints, 0);
  EXPECT_EQ(invisible->Paints, 0);
  EXPECT_EQ(f.PixelAt(15, 15), FormColor);
  EXPECT_EQ(f.PixelAt(105, 15), FormColor);
  // Repaint on a control that can't be seen does nothing, whether the control or its parent is
  // hidden.
  inHidden->Repaint();
  invisible->Repaint();
  EXPECT_EQ(inHidden->Paints + invisible->Paints, 0);
  invisible->SetVisible(true);
  f.ProcessMessages();
  EXPECT_EQ(invisible->Paints, 1);
  EXPECT_EQ(f.PixelAt(105, 15), clRed);
  invisible->SetVisible(false);
  f.ProcessMessages();
  EXPECT_EQ(f.PixelAt(105, 15), FormColor) << "hiding repaints what the control covered";
}

TEST(FormPaint, ResizingTheFormResizesTheSurfaceAndRepaints) {
  THeadlessForm f(100, 80, FormColor);
  auto* probe = f.Add<TProbe>(0, 0, 10, 10, "P", clRed);
  f.Show();
  f.Form->SetBounds(0, 0, 150, 90);
  // The surface takes its new size within SetBounds, while painting waits for the message loop.
  EXPECT_EQ(f.Form->Surface().Width(), 150);
  EXPECT_EQ(f.Form->Surface().Height(), 90);
  f.ProcessMessages();
  // Once for Show and once for the resize, which repaints even a control whose own bounds didn't
  // change.
  EXPECT_EQ(probe->Paints, 2);
  EXPECT_EQ(f.PixelAt(149, 89), FormColor);
  f.Form->Hide();
  // Hiding gives up the surface, so the Repaint below has nothing to draw on and the count stays
  // at 2.
  EXPECT_TRUE(f.Form->Surface().Empty());
  probe->Repaint();
  EXPECT_EQ(probe->Paints, 2);
}

}  // namespace
