#pragma once

#include <memory>
#include <vector>

#include <halvane/core/Halvane.h>
#include <halvane/graphics/Bitmap.h>
#include <halvane/graphics/Canvas.h>

// A control that records the sizes it asks for itself, that is the bounds set from inside one
// of its own paints, and counts those paints.
class TRecordingHalvane : public THalvane {
 public:
  using THalvane::THalvane;

  struct TRequest {
    int Width, Height;
    friend bool operator==(const TRequest&, const TRequest&) = default;
  };
  std::vector<TRequest> Requests;
  int Paints = 0;

  void SetBounds(int left, int top, int width, int height) override {
    // Bounds the parent sets while aligning in answer to a request are not requests.
    if (FPaintDepth > 0 && FBoundsDepth == 0) Requests.push_back({width, height});
    ++FBoundsDepth;
    THalvane::SetBounds(left, top, width, height);
    --FBoundsDepth;
  }

 protected:
  void Paint() override {
    if (FPaintDepth == 0) ++Paints;
    ++FPaintDepth;
    THalvane::Paint();
    --FPaintDepth;
  }

 private:
  int FPaintDepth = 0;
  int FBoundsDepth = 0;
};

// A glyph of one colour, cells side by side.
inline std::unique_ptr<TBitmap> SolidGlyph(int width, int height, TColor color) {
  auto glyph = std::make_unique<TBitmap>(width, height);
  glyph->Canvas().Brush().SetColor(color);
  glyph->Canvas().FillRect(Rect(0, 0, width, height));
  return glyph;
}
