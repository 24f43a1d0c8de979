#include "behaviour/ButtonRules.h"

namespace {

constexpr int StateCount = 3;

// One row per kind and State; the stDisabled rows apply when State became stDisabled during a
// press: the release ends the press, keeps the control disabled and clicks nothing.
// A down toggle outside a group stays drawn down for the whole press.
//
//                          tracks  pressed follows  released over  released outside  clicks
constexpr TPressRule Rules[][StateCount] = {
    /* Push       */ {{true, true, true, stUp, stUp, true},                      // stUp
                      {true, true, true, stUp, stUp, true},                      // stDown
                      {false, true, true, stDisabled, stDisabled, false}},       // stDisabled
    /* Toggle     */ {{true, true, true, stDown, stUp, true},
                      {true, true, false, stUp, stDown, true},
                      {false, true, true, stDisabled, stDisabled, false}},
    /* Radio      */ {{true, true, true, stDown, stUp, true},
                      {true, true, true, stDown, stDown, true},
                      {false, true, true, stDisabled, stDisabled, false}},
    /* RadioAllUp */ {{true, true, true, stDown, stUp, true},
                      {true, true, true, stUp, stDown, true},
                      {false, true, true, stDisabled, stDisabled, false}},
    /* Panel      */ {{true, false, false, stUp, stUp, true},
                      {true, false, false, stUp, stUp, true},
                      {false, false, false, stDisabled, stDisabled, false}},
};

}  // namespace

TButtonKind ButtonKind(const THalvane& Control) {
  if (Control.Look() == loPanel) return TButtonKind::Panel;
  if (Control.GroupIndex() != 0) return Control.AllowAllUp() ? TButtonKind::RadioAllUp : TButtonKind::Radio;
  return Control.AllowDown() ? TButtonKind::Toggle : TButtonKind::Push;
}

const TPressRule& PressRule(TButtonKind Kind, THalvaneState State) {
  // Enumeration values are never range-checked on the way in, so clamp rather than overrun.
  const int state = State < StateCount ? State : stDisabled;
  return Rules[static_cast<int>(Kind)][state];
}
