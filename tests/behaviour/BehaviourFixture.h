#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <halvane/core/Halvane.h>
#include "support/HalvaneAccess.h"
#include "support/HeadlessForm.h"

// A control that records every paint that shows (the state it draws, split into its own
// repaints and paints from outside), the group messages it receives and its events.
class TCountedHalvane : public THalvane {
 public:
  explicit TCountedHalvane(TComponent* owner) : THalvane(owner) {
    OnClick = [this](TObject*) { ++Clicks; };
  }

  void Dispatch(void* message) override {
    const TMessage& record = *static_cast<TMessage*>(message);
    if (record.Msg == CM_BUTTONPRESSED) {
      ++GroupMessages;
      LastGroupMessage = record;
    }
    THalvane::Dispatch(message);
  }

  void ResetCounts() {
    InternalPaints.clear();
    OutsidePaints = 0;
    GroupMessages = 0;
    LastGroupMessage = {};
    Clicks = 0;
  }

  std::vector<THalvaneState> InternalPaints;
  int OutsidePaints = 0;
  int GroupMessages = 0;
  TMessage LastGroupMessage;  // as this control received it
  int Clicks = 0;
  // When set, every paint that shows and every hover event is logged here, with this label.
  std::vector<std::string>* Log = nullptr;
  std::string Label;

 protected:
  void Paint() override {
    if (THalvaneTestAccess::PaintShows(*this)) {
      if (THalvaneTestAccess::InternalRefresh(*this))
        InternalPaints.push_back(THalvaneTestAccess::DisplayedState(*this));
      else
        ++OutsidePaints;
      if (Log) Log->push_back(Label + " paint " + (HasFocus() ? "hovered" : "plain"));
    }
    THalvane::Paint();
  }
};

using TPaints = std::vector<THalvaneState>;

inline const char* StateName(THalvaneState state) {
  switch (state) {
    case stUp:
      return "stUp";
    case stDown:
      return "stDown";
    case stDisabled:
      return "stDisabled";
  }
  return "?";
}

inline std::string Describe(const TPaints& paints) {
  std::string text = "{";
  for (THalvaneState state : paints) text += std::string(text.size() > 1 ? ", " : "") + StateName(state);
  return text + "}";
}
