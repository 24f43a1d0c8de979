#pragma once

#include <ostream>

#include <halvane/controls/Component.h>

// The component tree as one JSON document: for each component its name, class, bounds (for
// controls), every published property and its children (controls in z-order, then the root's
// other components). Numbers are numbers and booleans booleans; every other value is spelled as
// a form file spells it, an unset one is null. THalvane adds its hover state and the layout of
// its last paint: HasFocus, CaptionLines, CaptionWidth, CaptionHeight and BitmapWidth.
void DumpComponentTree(TComponent& root, std::ostream& out);
