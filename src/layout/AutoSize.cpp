#include <algorithm>
#include <cstdint>
#include <new>
#include <stdexcept>

#include "core/ComponentHelpers.h"
#include <halvane/graphics/ImageCodec.h>

namespace {

// A simulation answers from the sizes it has found even when the control's own size is too
// large for the buffer that every layout pass sizes.
template <typename TPass>
void Simulating(TPass pass) {
  try {
    pass();
  } catch (const std::length_error&) {
  } catch (const std::bad_alloc&) {
  }
}

}  // namespace

void THalvane::CheckSize(bool simulate) {
  GetBitmapWidth();
  const bool limitByHeight = !(FAutoSize && FAutoSizeParams == asHeightOnly);
  ComputeCaptionSize(limitByHeight, simulate);

  if (FAutoSize) {
    int optimalWidth = 0, optimalHeight = 0;
    OptimalSize(optimalWidth, optimalHeight);
    if (simulate) {
      FSimulatedWidth = optimalWidth;
      FSimulatedHeight = optimalHeight;
    } else if (Width() != optimalWidth || Height() != optimalHeight) {
      // A size the class library refused (a parent that aligns the control) is not asked for
      // again until the optimal size changes, or the control is placed, aligned or parented
      // otherwise than the refusal left it: each request would otherwise cause a paint from
      // outside that requests it once more. A size no image can hold counts as refused without
      // being asked for: granted, it would leave the control unpaintable.
      if (optimalWidth != FRequestedWidth || optimalHeight != FRequestedHeight || BoundsRect() != FRefusedBounds ||
          Align() != FRefusedAlign || Parent() != FRefusedParent) {
        // Negative sizes count as 0, as bitmaps take them.
        if (FitsPixelLimit(static_cast<uint32_t>(std::max(optimalWidth, 0)),
                           static_cast<uint32_t>(std::max(optimalHeight, 0)))) {
          SetWidth(optimalWidth);
          SetHeight(optimalHeight);
        }
        const bool granted = Width() == optimalWidth && Height() == optimalHeight;
        FRequestedWidth = granted ? -1 : optimalWidth;
        FRequestedHeight = granted ? -1 : optimalHeight;
        FRefusedBounds = BoundsRect();
        FRefusedAlign = Align();
        FRefusedParent = Parent();
      }
    }
  }

  // In one step: the new width at the old height could pass the image limit on the way to a
  // size within it.
  FBufferBitmap->SetSize(Width(), Height());
}

void THalvane::OptimalSize(int& optimalWidth, int& optimalHeight) {
  const int64_t frame = FrameThickness(*this);
  GetMaxima(optimalWidth, optimalHeight);
  optimalWidth = SaturatedInt(optimalWidth + 2 * frame);
  optimalHeight = SaturatedInt(optimalHeight + 2 * frame);

  if (!FBitmap->Empty()) {
    if (Beside(FCaptionDisplay)) {
      optimalWidth = SaturatedInt(int64_t{FBitmapWidth} + FCaptionWidth + 2 * frame);
    } else if (Stacked(FCaptionDisplay)) {
      optimalHeight = SaturatedInt(int64_t{FBitmap->Height()} + FCaptionHeight + 2 * frame);
    }
  }

  if (FAutoSize) {
    if (FAutoSizeParams == asWidthOnly) {
      optimalHeight = Height();
    } else if (FAutoSizeParams == asHeightOnly) {
      optimalWidth = Width();
    }
  }
}

int THalvane::SimulateNewWidth(int newWidth) {
  FSimulatedWidth = newWidth;
  FSimulatedHeight = Height();
  Simulating([this] { CheckSize(true); });
  return FSimulatedHeight;
}

int THalvane::SimulateNewHeight(int newHeight) {
  FSimulatedWidth = Width();
  FSimulatedHeight = newHeight;
  Simulating([this] { CheckSize(true); });
  return FSimulatedWidth;
}
