#pragma once

#include <halvane/graphics/Types.h>

class TBitmap;
class TControl;
class TWinControl;

// Where a control lies on its host's surface, in surface coordinates.
struct TSurfacePlace {
  TPoint ClientOrigin;  // where its client (0, 0) lies
  TRect Visible;        // its bounds clipped to the client areas of its parents
};

// What a control asks of the top-level control that gives it a surface to draw on (the form):
// the surface and where the control lies on it, painting at once and later, and drag and drop.
// Controls know only this, so that the layer below the form does not depend on the form.
class TPaintHost {
 public:
  // A host that is not shown has no surface: its controls paint nothing.
  virtual bool Shown() const = 0;
  // The pixels of the host's client area, which its controls draw on.
  virtual TBitmap& Surface() = 0;
  // Where control, one of the host's, lies on the surface now.
  virtual TSurfacePlace PlaceOf(const TControl& control) const = 0;
  // The clip that drawing on the surface obeys while a paint runs; the whole surface otherwise.
  virtual TRect CurrentClip() const = 0;

  // A paint from outside: an area of the surface to paint when the message loop next runs.
  virtual void InvalidateRect(const TRect& area) = 0;
  //@{
  // Painting at once: the area of a container (its client coordinates); a control painted
  // whole followed by the controls above it; the area of a control that has given up csOpaque,
  // repainted by its parent, the control's own paint included.
  virtual void PaintArea(TWinControl& container, const TRect& area) = 0;
  virtual void PaintOpaque(TControl& control) = 0;
  virtual void PaintUnder(TControl& control) = 0;
  //@}

  // Starts dragging source, as TControl::BeginDrag describes.
  virtual void StartDrag(TControl& source, bool immediate, int threshold) = 0;
  // True from the start of a drag until it ends.
  virtual bool DragActive() const = 0;

 protected:
  ~TPaintHost() = default;
};
