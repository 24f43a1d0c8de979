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

void THalvane::CMButtonPressed(TMessage& Message) {
  if (Message.WParam != FGroupIndex) return;
  auto* sender = dynamic_cast<THalvane*>(reinterpret_cast<TObject*>(Message.LParam));
  if (sender == nullptr || sender == this) return;
  if (sender->FState == stDown && FState == stDown) {
    const TPictureInputs before = PictureInputs();
    FState = stUp;
    if (PictureInputs() != before) InternalRepaint();
  }
  FAllowAllUp = sender->FAllowAllUp;
}

void THalvane::SetParent(TWinControl* AParent) {
  const bool joins = AParent != nullptr && AParent != Parent();
  TGraphicControl::SetParent(AParent);
  if (joins && FState == stDown) UpdateExclusive();
}

void THalvane::SetGroupIndex(int Value) {
  if (StoreChanged(FGroupIndex, Value)) UpdateExclusive();
}

void THalvane::SetAllowAllUp(bool Value) {
  if (StoreChanged(FAllowAllUp, Value)) UpdateExclusive();
}
