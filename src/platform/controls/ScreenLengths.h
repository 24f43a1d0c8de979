#pragma once

#include <cstdint>
#include <vector>

#include <halvane/controls/Published.h>

// The lengths on the screen of a component are the properties its class's published table marks
// as lengths (TPropInfo::Length): the one list that scaling at load and writing back at the
// design resolution both read.

// Whether the property is a length of this component now: a marked integer, or a marked font
// the component has of its own (one that follows its parent's follows the parent's length).
bool IsOwnLength(TComponent& component, const TPropInfo& property);
// A length's value: the integer, or the font's Height.
int64_t LengthValue(TComponent& component, const TPropInfo& property);

// Multiplies each of the component's own lengths among properties by multiplier/divider, rounded
// as MulDiv rounds, through its setter, in published order.
void ScaleLengths(TComponent& component, const std::vector<const TPropInfo*>& properties, int multiplier,
                  int divider);
// The properties whose lengths a component scales: its class's table, or for a control of a
// class the registry does not know, the bounds and font every control has.
std::vector<const TPropInfo*> LengthProperties(const TComponent& component);
