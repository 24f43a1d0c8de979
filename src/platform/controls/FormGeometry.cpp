#include "platform/controls/FormGeometry.h"

#include <array>
#include <cstddef>
#include <vector>

#include <halvane/controls/Form.h>

namespace {

void SetClient(TFormPlace& place, const TControl& control) {
  const TRect client = control.ClientBounds().Offset(place.Bounds.Left, place.Bounds.Top);
  place.ClientOrigin = {client.Left, client.Top};
  place.ClientVisible = IntersectRect(client, place.Visible);
}

// Turns the place of a parent into that of its child, field by field: a place built whole and
// copied over the last one at each step made the processor wait for the stores it reads back.
void StepInto(TFormPlace& place, const TControl& child) {
  const TPoint origin = place.ClientOrigin;
  const TRect clientVisible = place.ClientVisible;
  place.Showing = place.Showing && child.Visible();
  place.Bounds = Bounds(ClampToInt(int64_t{origin.X} + child.Left()), ClampToInt(int64_t{origin.Y} + child.Top()),
                        child.Width(), child.Height());
  place.Visible = IntersectRect(place.Bounds, clientVisible);
  SetClient(place, child);
}

}  // namespace

TFormPlace ChildPlace(const TFormPlace& parent, const TControl& child) {
  TFormPlace place = parent;
  StepInto(place, child);
  return place;
}

TFormPlace PlaceOnForm(const TControl& control, const TForm& form) {
  // Asked at every drawing call and pointer event: the chain of the usual depths stays on the
  // stack, and only a deeper one takes memory.
  constexpr size_t ShallowDepth = 16;
  std::array<const TControl*, ShallowDepth> shallow;  // only the first depth are read
  std::vector<const TControl*> deep;
  size_t depth = 0;
  const TControl* node = &control;
  while (node != nullptr && node != &form) {
    if (depth < ShallowDepth) {
      shallow[depth] = node;
    } else {
      if (deep.empty()) deep.assign(shallow.begin(), shallow.end());
      deep.push_back(node);
    }
    ++depth;
    node = node->Parent();
  }
  if (node == nullptr) return {};
  const TControl* const* chain = depth <= ShallowDepth ? shallow.data() : deep.data();
  // The form's own position is where it sits on the screen; its surface starts at (0, 0), and
  // whether it is visible at all is a matter of being shown.
  TFormPlace place;
  place.OnForm = true;
  place.Showing = true;
  place.Bounds = Bounds(0, 0, form.Width(), form.Height());
  place.Visible = place.Bounds;
  SetClient(place, form);
  for (size_t i = depth; i-- > 0;) StepInto(place, *chain[i]);
  return place;
}
