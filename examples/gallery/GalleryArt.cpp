/*
 * Draws small pictures from point-in-shape tests and stores them in the text of a form.
 * DrawGalleryArt pairs each picture with the object and property it belongs to. PutGalleryArt
 * parses the form text, looks up each pair in the object tree, replaces the property's value with
 * the encoded image and writes the tree back as text. The drawing takes no input, so a caller can
 * compare the result with an existing file.
 */
#include "GalleryArt.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/controls/forms/FormImages.h"
#include <halvane/graphics/Canvas.h>

namespace {

constexpr int Cell = 24;
// The glyph's transparent colour: the bottom-left pixel of every glyph is background.
constexpr TColor Transparent = clFuchsia;

// Whether the point (x + 0.5, y + 0.5) of a cell lies inside a shape.
using TShape = std::function<bool(double x, double y)>;

// Blends linearly per channel: t = 0 gives a, t = 1 gives b, and t between them keeps channels
// within 0..255. RGB(40, 160, 60) mixed 0.45 towards black gives (22, 88, 33).
TColor Mix(TColor a, TColor b, double t) {
  auto channel = [t](int p, int q) { return static_cast<int>(std::lround(p + (q - p) * t)); };
  return RGB(channel(GetRValue(a), GetRValue(b)), channel(GetGValue(a), GetGValue(b)),
             channel(GetBValue(a), GetBValue(b)));
}

// Points beyond the cell count as outside, so a shape that reaches the cell's rim still gets an
// edge there.
bool Inside(const TShape& shape, int x, int y) {
  return x >= 0 && y >= 0 && x < Cell && y < Cell && shape(x + 0.5, y + 0.5);
}

// One cell: the shape filled with `fill`, edged with `edge` where it meets the outside,
// shifted by `offset` pixels.
void PaintCell(TBitmap& glyph, int cell, const TShape& shape, TColor fill, TColor edge, int offset) {
  for (int y = 0; y < Cell; ++y)
    for (int x = 0; x < Cell; ++x) {
      // Looking back by the offset moves the shape right and down. The loops stay within the cell,
      // so a shifted shape is clipped instead of spilling into the next one.
      const int sx = x - offset, sy = y - offset;
      // Pixels outside the shape keep what is already there, which lets passes be layered over the
      // background.
      if (!Inside(shape, sx, sy)) continue;
      const bool border = !Inside(shape, sx - 1, sy) || !Inside(shape, sx + 1, sy) || !Inside(shape, sx, sy - 1) ||
                          !Inside(shape, sx, sy + 1);
      glyph.ScanLine(y)[cell * Cell + x] = RGBToPixel(border ? edge : fill);
    }
}

// The classic disabled look: the shape's outline engraved, a light copy one pixel down and
// right under a grey one.
void PaintDisabledCell(TBitmap& glyph, int cell, const TShape& shape) {
  // The light copy goes first; the grey pass then covers all but the rim that sticks out below and
  // to the right.
  PaintCell(glyph, cell, shape, RGB(255, 255, 255), RGB(255, 255, 255), 1);
  PaintCell(glyph, cell, shape, RGB(160, 160, 160), RGB(128, 128, 128), 0);
}

std::unique_ptr<TBitmap> FourCellGlyph(const TShape& shape, TColor color) {
  auto glyph = std::make_unique<TBitmap>(4 * Cell, Cell);
  // The whole strip is filled first because PaintCell writes only the pixels of the shape.
  glyph->Canvas().Brush().SetColor(Transparent);
  glyph->Canvas().FillRect(Rect(0, 0, 4 * Cell, Cell));
  const TColor edge = Mix(color, clBlack, 0.45);
  PaintCell(*glyph, 0, shape, color, edge, 0);
  PaintDisabledCell(*glyph, 1, shape);
  // The down cell is darker and shifted by one pixel, so the picture appears to sink when pressed.
  PaintCell(*glyph, 2, shape, Mix(color, clBlack, 0.25), Mix(edge, clBlack, 0.25), 1);
  PaintCell(*glyph, 3, shape, Mix(color, clWhite, 0.35), edge, 0);
  return glyph;
}

bool Triangle(double x, double y) { return x >= 6 && x <= 20 && std::abs(y - 12) <= (x - 6) * 0.62 + 0.5 && y > 3 && y < 21; }
bool Square(double x, double y) { return x >= 5 && x <= 19 && y >= 5 && y <= 19; }
bool Disc(double x, double y) { return (x - 12) * (x - 12) + (y - 12) * (y - 12) <= 8.5 * 8.5; }
// A band between radii 6 and 9.5 around a dot of radius 3; the gap between them stays transparent.
bool Ring(double x, double y) {
  const double d = std::hypot(x - 12, y - 12);
  return d <= 9.5 && (d >= 6 || d <= 3);
}

// The allowed radius varies with the angle: 10.5 at a point of the star, 4.5 halfway between two.
// Angle 0 is straight up, since y grows downwards.
bool Star(double x, double y) {
  const double pi = std::acos(-1.0);
  const double dx = x - 12, dy = y - 12.5;
  const double r = std::hypot(dx, dy);
  double a = std::atan2(dy, dx) + pi / 2;
  // Within one of the five points the edge runs from the outer radius to the inner one.
  const double sector = 2 * pi / 5;
  // fmod keeps the sign of its first operand, so a sector is added and the remainder taken again
  // to bring negative angles into 0..sector.
  a = std::fmod(std::fmod(a, sector) + sector, sector);
  const double t = std::abs(a - sector / 2) / (sector / 2);
  return r <= 4.5 + (10.5 - 4.5) * t;
}

// A cone from (12, 2) over a disc around (12, 14). At y = 12 their half-widths are 6 and about
// 6.7, so they join almost smoothly.
bool Drop(double x, double y) {
  if (y >= 12) return (x - 12) * (x - 12) + (y - 14) * (y - 14) <= 7 * 7;
  return std::abs(x - 12) <= (y - 2) * 0.6 && y >= 2;
}

bool Check(double x, double y) {
  auto near = [x, y](double x1, double y1, double x2, double y2) {
    const double vx = x2 - x1, vy = y2 - y1;
    // Clamping the projection to the segment gives each stroke round ends, which also closes the
    // corner at (10, 19).
    const double t = std::clamp(((x - x1) * vx + (y - y1) * vy) / (vx * vx + vy * vy), 0.0, 1.0);
    return std::hypot(x - (x1 + t * vx), y - (y1 + t * vy)) <= 2.2;
  };
  return near(4, 13, 10, 19) || near(10, 19, 20, 5);
}

// Soft checks over a diagonal change of hue, drawn small and stretched over the form, so that
// whatever shows through a control differs from place to place.
std::unique_ptr<TBitmap> Pattern() {
  constexpr int Width = 80, Height = 56;
  auto pattern = std::make_unique<TBitmap>(Width, Height);
  for (int y = 0; y < Height; ++y)
    for (int x = 0; x < Width; ++x) {
      // Runs from 0 at the top left to 1 at the bottom right: (79 + 55) / 134.
      const double t = (x + y) / static_cast<double>(Width + Height - 2);
      TColor base = Mix(RGB(214, 228, 246), RGB(246, 222, 214), t);
      if (((x / 2) + (y / 2)) % 2) base = Mix(base, clWhite, 0.45);
      pattern->ScanLine(y)[x] = RGBToPixel(base);
    }
  return pattern;
}

}  // namespace

std::vector<TGalleryArt> DrawGalleryArt() {
  std::vector<TGalleryArt> art;
  auto glyph = [&art](const char* object, const TShape& shape, TColor color) {
    art.push_back({object, "Bitmap.Data", FourCellGlyph(shape, color)});
  };
  art.push_back({"Pattern", "Picture.Data", Pattern()});
  glyph("PlayButton", Triangle, RGB(40, 160, 60));
  glyph("StopButton", Square, RGB(200, 50, 40));
  glyph("ToggleButton", Star, RGB(240, 180, 20));
  glyph("DisabledButton", Check, RGB(30, 120, 200));
  glyph("RedRadio", Disc, RGB(210, 40, 40));
  glyph("GreenRadio", Disc, RGB(40, 170, 60));
  glyph("BlueRadio", Disc, RGB(40, 80, 210));
  glyph("OptionA", Ring, RGB(120, 60, 170));
  glyph("OptionB", Ring, RGB(20, 140, 150));
  glyph("OptionC", Ring, RGB(200, 110, 20));
  glyph("WaterButton", Drop, RGB(40, 120, 220));
  glyph("HoverButton", Ring, RGB(230, 150, 20));
  glyph("AutoBoth", Star, RGB(200, 60, 140));
  glyph("SeeThrough", Check, RGB(30, 140, 70));
  return art;
}

namespace {

// Searches depth first, the root included, and returns the first match. The pointer leads into the
// caller's tree.
TFormObject* FindObject(TFormObject& object, const AnsiString& name) {
  if (object.Name == name) return &object;
  for (TFormObject& child : object.Children)
    if (TFormObject* found = FindObject(child, name)) return found;
  return nullptr;
}

}  // namespace

AnsiString PutGalleryArt(const AnsiString& formText, const AnsiString& file) {
  TFormObject form = ParseForm(formText, file);
  for (const TGalleryArt& art : DrawGalleryArt()) {
    TFormObject* object = FindObject(form, art.Object);
    // A missing object is reported at the form's own position, a missing property at its object's.
    // Either throws before any text is returned.
    if (!object) throw EFormError(file, form.At, "the gallery has no object '" + art.Object + "' for its picture");
    TFormProperty* target = nullptr;
    for (TFormProperty& property : object->Properties)
      if (property.Name == art.Property) target = &property;
    if (!target)
      throw EFormError(file, object->At, "object '" + art.Object + "' has no " + art.Property + " to fill in");
    // The kind is set along with the bytes, so the property may hold another kind of value
    // beforehand.
    target->Value.Kind = TFormValue::TKind::Binary;
    target->Value.Bytes = EncodeImageData(*art.Picture, art.Property == "Picture.Data");
  }
  return WriteForm(form);
}
