#include "behaviour/ButtonRules.h"

namespace {

constexpr int StateCount = 3;

// The transitions of one left-button press, by kind and by State at the moment each step reads
// it. A down toggle outside a group stays drawn down wherever the pointer goes. The stDisabled
// rows start nothing; they are reached only when State became stDisabled during a press, whose
// release then ends the press without re-enabling the control or clicking.
//
// tracks  draws down  follows pointer  released over  released outside  clicks
constexpr TPressRule Rules[][StateCount] = {
    // Push
    {{true, true, true, stUp, stUp, true},                  // stUp
     {true, true, true, stUp, stUp, true},                  // stDown
     {false, true, true, stDisabled, stDisabled, false}},   // stDisabled
    // Toggle
    {{true, true, true, stDown, stUp, true},
     {true, true, false, stUp, stDown, true},
     {false, true, true, stDisabled, stDisabled, false}},
    // Radio
    {{true, true, true, stDown, stUp, true},
     {true, true, true, stDown, stDown, true},
     {false, true, true, stDisabled, stDisabled, false}},
    // RadioAllUp
    {{true, true, true, stDown, stUp, true},
     {true, true, true, stUp, stDown, true},
     {false, true, true, stDisabled, stDisabled, false}},
    // Panel
    {{true, false, false, stUp, stUp, true},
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
  return Rules[static_cast<int>(Kind)][State < StateCount ? State : stDisabled];
}
