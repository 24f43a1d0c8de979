/*
 * Shows a picture at its own size, centred or stretched, optionally leaving out one colour. The
 * setters and the picture's OnChange only invalidate; Paint works out the target rectangle afresh.
 * PaintsWholeArea repeats that placement without drawing, so the two must change together: the
 * form's painter may skip what lies beneath a control that answers yes.
 */
#include <halvane/controls/Image.h>

#include <algorithm>

TImage::TImage(TComponent* owner) : TGraphicControl(owner) {
  TControlStyle style = ControlStyle();
  style.Include(csReplicatable);
  SetControlStyle(style);
  SetBounds(0, 0, 105, 105);
  FPicture.OnChange = [this] { Invalidate(); };
}

void TImage::SetStretch(bool value) {
  if (value == FStretch) return;
  FStretch = value;
  Invalidate();
}

void TImage::SetTransparent(bool value) {
  if (value == FTransparent) return;
  FTransparent = value;
  Invalidate();
}

void TImage::SetCenter(bool value) {
  if (value == FCenter) return;
  FCenter = value;
  Invalidate();
}

namespace {

// Copies the pixels of image whose colour is not transparent to (x, y) of the surface, within
// the surface's clip.
void DrawWithoutColor(const TCanvasSurface& surface, int x, int y, const TBitmap& image,
                      TPixel transparent) {
  // Bounds are worked out in surface coordinates and in 64 bits, so a far-off position does not
  // overflow. They cut both loops to the clip: with left 10 and a clip starting at 15, reading
  // starts at source column 15 - 10 = 5.
  const int64_t left = int64_t{x} + surface.Origin.X;
  const int64_t top = int64_t{y} + surface.Origin.Y;
  const int64_t fromX = std::max<int64_t>(left, surface.Clip.Left);
  const int64_t toX = std::min<int64_t>(left + image.Width(), surface.Clip.Right);
  const int64_t fromY = std::max<int64_t>(top, surface.Clip.Top);
  const int64_t toY = std::min<int64_t>(top + image.Height(), surface.Clip.Bottom);
  for (int64_t row = fromY; row < toY; ++row) {
    const TPixel* source = image.ScanLine(static_cast<int>(row - top));
    TPixel* dest = surface.Bitmap->ScanLine(static_cast<int>(row));
    for (int64_t column = fromX; column < toX; ++column) {
      const TPixel pixel = source[column - left];
      if (pixel != transparent) dest[column] = pixel;
    }
  }
}

}  // namespace

bool TImage::PaintsWholeArea() const {
  const TRect client = ClientRect();
  if (client.IsEmpty()) return false;
  const TBitmap& picture = FPicture.GraphicFor(client.Width(), client.Height());
  // Whatever could let the background through makes the answer no: no picture, opacity values, or
  // a left-out colour, which counts for bitmaps only, as in Paint.
  if (picture.Empty() || picture.HasAlpha() || (FTransparent && FPicture.Class() == TPictureClass::Bitmap)) return false;
  if (FStretch) return true;
  TRect dest = Bounds(0, 0, picture.Width(), picture.Height());
  if (FCenter)
    dest = dest.Offset((client.Width() - picture.Width()) / 2, (client.Height() - picture.Height()) / 2);
  // Unstretched, the picture must reach all four edges: 100 wide, centred in a client 60 wide, it
  // runs from -20 to 80 and covers that direction.
  return dest.Left <= client.Left && dest.Top <= client.Top && dest.Right >= client.Right && dest.Bottom >= client.Bottom;
}

void TImage::Paint() {
  const TRect client = ClientRect();
  const TBitmap& picture = FPicture.GraphicFor(client.Width(), client.Height());
  if (picture.Empty()) return;
  TRect dest = Bounds(0, 0, picture.Width(), picture.Height());
  if (FStretch)
    dest = client;
  else if (FCenter)
    dest = dest.Offset((client.Width() - picture.Width()) / 2, (client.Height() - picture.Height()) / 2);
  if (dest.IsEmpty()) return;
  // The transparent colour is a TBitmap's; a picture with opacity is blended by it instead.
  if (!FTransparent || FPicture.Class() != TPictureClass::Bitmap || picture.HasAlpha()) {
    Canvas().StretchDraw(dest, picture);
    return;
  }
  // From here pixels are written straight into the surface's bitmap instead of through the
  // canvas's drawing calls, so DrawWithoutColor has to apply the origin and clip itself.
  const TCanvasSurface surface = Canvas().Surface();
  if (!surface.Bitmap || surface.Clip.IsEmpty()) return;
  const TPixel transparent = ColorToPixel(picture.TransparentColor());
  // At its own size the picture is read directly; only real scaling needs the temporary bitmap
  // below.
  if (dest.Width() == picture.Width() && dest.Height() == picture.Height()) {
    DrawWithoutColor(surface, dest.Left, dest.Top, picture, transparent);
    return;
  }
  // Nearest-neighbour scaling copies pixels unchanged, so the transparent colour survives it
  // exactly and can be looked for after the stretch.
  TBitmap stretched(dest.Width(), dest.Height());
  stretched.Canvas().StretchDraw(Rect(0, 0, dest.Width(), dest.Height()), picture);
  DrawWithoutColor(surface, dest.Left, dest.Top, stretched, transparent);
}
