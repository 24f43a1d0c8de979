/*
 * Group changes are broadcast through the parent; another THalvane with the same group index comes
 * up if it and the sender are both down, then copies the sender's AllowAllUp.
 */
#include "core/PictureInputs.h"
#include <halvane/controls/WinControl.h>

// The group message carries the sender as a TObject, so that a receiver can tell a THalvane
// from any other sender.

void THalvane::UpdateExclusive() {
  if (FGroupIndex == 0 || Parent() == nullptr) return;
  TMessage message;
  message.Msg = CM_BUTTONPRESSED;
  message.WParam = FGroupIndex;
  message.LParam = reinterpret_cast<intptr_t>(static_cast<TObject*>(this));
  message.Result = 0;
  Parent()->Broadcast(message);
}

void THalvane::CMButtonPressed(TMessage& message) {
  if (message.WParam != FGroupIndex) return;
  auto* sender = dynamic_cast<THalvane*>(reinterpret_cast<TObject*>(message.LParam));
  if (sender == nullptr || sender == this) return;
  if (sender->FState == stDown && FState == stDown) {
    const TPictureInputs before = PictureInputs();
    FState = stUp;
    if (PictureInputs() != before) InternalRepaint();
  }
  // Stored directly, since SetAllowAllUp would broadcast again. A sender that is up also gets
  // here, so its setting spreads without raising anyone.
  FAllowAllUp = sender->FAllowAllUp;
}

void THalvane::SetParent(TWinControl* parent) {
  const bool joins = parent != nullptr && parent != Parent();
  TGraphicControl::SetParent(parent);
  // Follows the inherited call because UpdateExclusive broadcasts through whatever Parent() then
  // returns.
  if (joins && FState == stDown) UpdateExclusive();
}

void THalvane::SetGroupIndex(int value) {
  if (StoreChanged(FGroupIndex, value)) UpdateExclusive();
}

void THalvane::SetAllowAllUp(bool value) {
  if (StoreChanged(FAllowAllUp, value)) UpdateExclusive();
}
