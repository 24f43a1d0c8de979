#pragma once

#include <halvane/controls/Published.h>

// THalvane as streaming knows it: every published property and event in published order, each
// read through the class's accessor and applied through its setter, with its stream default and
// its stored rule. Form files, dumps and scripts go through this table and nothing else.
const TClassInfo& HalvaneClassInfo();
