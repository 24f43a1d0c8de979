#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <functional>
#include <vector>

#include <halvane/graphics/ImageCodec.h>
#include "render/RenderFixture.h"

namespace {

using TSetup = std::function<void(THalvane&)>;

// A panel with a caption, a focus frame and a border, so that a wrong paint shows.
void Ordinary(THalvane& control) {
  control.SetLook(loPanel);
  control.SetCaption("Limits");
  control.SetAllowFocus(true);
  control.SetBorderWidth(1);
}

bool ImageCanHold(int width, int height) {
  return uint64_t{static_cast<uint32_t>(width)} * static_cast<uint32_t>(height) * sizeof(TPixel) <=
         MaxImagePixelBytes;
}

// The pixels of the control's area as the form shows them, row by row, clipped to the form.
std::vector<TColor> Shown(const TControlOnForm& on) {
  std::vector<TColor> pixels;
  const int width = std::min(on.Control->Width(), 200 - TControlOnForm::ControlLeft);
  const int height = std::min(on.Control->Height(), 150 - TControlOnForm::ControlTop);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) pixels.push_back(on.At(x, y));
  return pixels;
}

// What a control given setup paints on a form of its own, its first paint at that size.
struct TReference {
  explicit TReference(const TSetup& setup, int width = 40, int height = 30) : On(width, height) {
    setup(*On.Control);
    On.Show();
  }
  TControlOnForm On;
};

void ExpectConsistentAfterPaint(THalvane& control) {
  EXPECT_FALSE(THalvaneTestAccess::Capturing(control));
  EXPECT_TRUE(control.ControlStyle().Contains(csOpaque));
  EXPECT_FALSE(THalvaneTestAccess::InternalRefresh(control));
}

// Paints from outside and paints the control asks for itself, both.
void PaintBothWays(TControlOnForm& on) {
  on.Form.Form->Invalidate();
  on.Form.ProcessMessages();
  THalvaneTestAccess::RequestOwnPaint(*on.Control);
  on.Form.ProcessMessages();
}

TEST(HalvaneLimits, AutoSizeDoesNotAskForASizeNoImageHolds) {
  struct TCase {
    const char* Name;
    TSetup Enlarge;
    TSetup Restore;
  };
  const TCase cases[] = {
      {"focus width 10000", [](THalvane& c) { c.SetFocusWidth(10000); }, [](THalvane& c) { c.SetFocusWidth(2); }},
      {"focus width INT_MAX", [](THalvane& c) { c.SetFocusWidth(INT_MAX); },
       [](THalvane& c) { c.SetFocusWidth(2); }},
      {"border width INT_MAX", [](THalvane& c) { c.SetBorderWidth(INT_MAX); },
       [](THalvane& c) { c.SetBorderWidth(1); }},
  };
  const TSetup autoSized = [](THalvane& c) {
    Ordinary(c);
    c.SetAutoSize(true);
  };
  const TReference reference(autoSized);
  for (const TCase& test : cases) {
    SCOPED_TRACE(test.Name);
    TControlOnForm on;
    autoSized(*on.Control);
    on.Show();
    const int width = on.Control->Width(), height = on.Control->Height();

    EXPECT_NO_THROW({
      test.Enlarge(*on.Control);
      on.Form.ProcessMessages();
      PaintBothWays(on);
    });
    // Refused as a size the class library would not give: the control keeps the size it had.
    EXPECT_EQ(on.Control->Width(), width);
    EXPECT_EQ(on.Control->Height(), height);
    ExpectConsistentAfterPaint(*on.Control);

    EXPECT_NO_THROW({
      test.Restore(*on.Control);
      on.Form.ProcessMessages();
    });
    EXPECT_EQ(on.Control->Width(), reference.On.Control->Width());
    EXPECT_EQ(on.Control->Height(), reference.On.Control->Height());
    EXPECT_EQ(Shown(on), Shown(reference.On));
  }
}

TEST(HalvaneLimits, AControlTooLargeForAnImageDrawsNothingAndPaintsAgainOnceSane) {
  struct TCase {
    const char* Name;
    bool AutoSize;
  };
  const TCase cases[] = {{"fixed size", false}, {"auto-sized", true}};
  for (const TCase& test : cases) {
    SCOPED_TRACE(test.Name);
    const TSetup setup = [&test](THalvane& c) {
      Ordinary(c);
      c.SetAutoSize(test.AutoSize);
    };
    const TReference reference(setup);
    TControlOnForm on;
    setup(*on.Control);
    on.Show();

    EXPECT_NO_THROW({
      on.Control->SetBounds(TControlOnForm::ControlLeft, TControlOnForm::ControlTop, 100000, 100000);
      on.Form.ProcessMessages();
      PaintBothWays(on);
    });
    ExpectConsistentAfterPaint(*on.Control);
    // Auto-size brings the control back to its optimal size in that very paint.
    EXPECT_EQ(ImageCanHold(on.Control->Width(), on.Control->Height()), test.AutoSize);

    EXPECT_NO_THROW({
      on.Control->SetBounds(TControlOnForm::ControlLeft, TControlOnForm::ControlTop, 40, 30);
      on.Form.ProcessMessages();
      PaintBothWays(on);
    });
    EXPECT_EQ(on.Control->Width(), reference.On.Control->Width());
    EXPECT_EQ(Shown(on), Shown(reference.On));
  }
}

TEST(HalvaneLimits, TheBufferFollowsAChangeOfShapeWithinTheLimit) {
  // Tall and narrow, then wide and short: each fits, the wide width at the tall height would not.
  // The gradient image is sized the same way as the buffer.
  const TSetup withGradient = [](THalvane& control) {
    Ordinary(control);
    control.SetGradientEnabled(true);
  };
  for (const TSetup& setup : {TSetup(Ordinary), withGradient}) {
    TControlOnForm on(1, 100000);
    setup(*on.Control);
    on.Show();
    EXPECT_NO_THROW({
      on.Control->SetBounds(TControlOnForm::ControlLeft, TControlOnForm::ControlTop, 100000, 30);
      on.Form.ProcessMessages();
    });
    const TBitmap& buffer = THalvaneTestAccess::Buffer(*on.Control);
    EXPECT_EQ(buffer.Width(), 100000);
    EXPECT_EQ(buffer.Height(), 30);
    const TReference reference(setup, 100000, 30);
    EXPECT_EQ(Shown(on), Shown(reference.On));
  }
}

TEST(HalvaneLimits, SimulationsAnswerForAControlTooLargeForAnImage) {
  const TSetup setup = [](THalvane& c) {
    Ordinary(c);
    c.SetAutoSize(true);
  };
  TControlOnForm sane;
  setup(*sane.Control);
  TControlOnForm huge(100000, 100000);
  setup(*huge.Control);
  int width = 0, height = 0;
  EXPECT_NO_THROW({
    height = huge.Control->SimulateNewWidth(60);
    width = huge.Control->SimulateNewHeight(50);
  });
  EXPECT_EQ(height, sane.Control->SimulateNewWidth(60));
  EXPECT_EQ(width, sane.Control->SimulateNewHeight(50));
  EXPECT_EQ(huge.Control->Width(), 100000);
  EXPECT_EQ(huge.Control->Height(), 100000);
}

}  // namespace
