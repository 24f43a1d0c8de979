#include "core/PictureInputs.h"

namespace {

// The State that a request leaves. A push button outside a group never stays down, and the down
// member of a group without AllowAllUp comes up only when another member goes down.
THalvaneState RequestedState(THalvaneState current, THalvaneState value, int groupIndex,
                             bool allowDown, bool allowAllUp) {
  if (groupIndex == 0) return value == stDown && !allowDown ? stUp : value;
  if (current == stDown && !allowAllUp && value == stUp) return stDown;
  return value;
}

}  // namespace

void THalvane::SetState(THalvaneState value) {
  if (value == FState || value > stDisabled) return;
  FState = RequestedState(FState, value, FGroupIndex, FAllowDown, FAllowAllUp);
  InternalRepaint();
  if (FGroupIndex != 0 && FState == stDown) UpdateExclusive();
}

void THalvane::SetAllowDown(bool value) {
  if (!StoreChanged(FAllowDown, value)) return;
  if (!FAllowDown && FState == stDown) {
    const TPictureInputs before = PictureInputs();
    FState = stUp;
    if (PictureInputs() != before) InternalRepaint();
  }
}
