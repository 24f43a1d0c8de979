/*
 * Measures how long cairo takes to paint a button-like scene and relates it to the control's own
 * repaint. A paint scene first shows the real control, and its two caption lines, font name and
 * text height are taken from there, so both sides draw the same text. The cairo side prepares its
 * surfaces once, then each timed iteration composes into a buffer and copies that onto a larger
 * form surface. The control's repaint is timed afterwards in a separate loop, and the quotient of
 * the two becomes a counter.
 */
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <chrono>
#include <cstdint>
#include <string>

#include "support/PaintScene.h"

namespace {

// The same scene as our self-requested repaint, drawn by cairo into an image surface: the
// snapshot copied in, the face filled, a 2-pixel bevel, the glyph's cell through its mask, two
// caption lines in the control's font and the copy onto a form-sized surface.
class TCairoScene {
 public:
  TCairoScene(int side, THalvane& control, const AnsiString& first, const AnsiString& second)
      : FSide(side), FFirst(first), FSecond(second) {
    FSnapshot = cairo_image_surface_create(CAIRO_FORMAT_RGB24, side, side);
    FBuffer = cairo_image_surface_create(CAIRO_FORMAT_RGB24, side, side);
    FForm = cairo_image_surface_create(CAIRO_FORMAT_RGB24, side + 40, side + 40);
    FCell = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 32, 32);
    FMask = cairo_image_surface_create(CAIRO_FORMAT_A8, 32, 32);
    FillPattern(FSnapshot);
    FillCell();
    // One pixel is enough, since this bitmap only lends a canvas on which to measure text in the
    // control's font.
    TBitmap sheet(1, 1);
    sheet.Canvas().Font().Assign(control.Font());
    FLineHeight = sheet.Canvas().TextHeight("Ag");
    const int height = control.Font().Height();
    // A negative height is taken as the character size in pixels, so -16 gives 16; a positive one
    // is scaled by 4/5 in integers, so 16 gives 12.
    FFontPixels = height < 0 ? -height : height * 4 / 5;
    FFontName = control.Font().Name();
  }
  ~TCairoScene() {
    for (cairo_surface_t* surface : {FSnapshot, FBuffer, FForm, FCell, FMask}) cairo_surface_destroy(surface);
  }
  // The surfaces are owned through raw pointers, so a copy would destroy each of them twice.
  TCairoScene(const TCairoScene&) = delete;
  TCairoScene& operator=(const TCairoScene&) = delete;

  // Draws back to front: the face hides the snapshot except for a 2-pixel border, which the bevel
  // then covers.
  void Paint(bool flip) {
    cairo_t* cr = cairo_create(FBuffer);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cr, FSnapshot, 0, 0);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    cairo_set_source_rgb(cr, 0.83, 0.82, 0.78);
    cairo_rectangle(cr, 2, 2, FSide - 4, FSide - 4);
    cairo_fill(cr);
    Bevel(cr, flip);
    // Integer division keeps the cell on whole pixels: a side of 123 gives x = 45 and y = 83.
    const double cellX = (FSide - 32) / 2;
    const double cellY = FSide - 32 - 8;
    cairo_set_source_surface(cr, FCell, cellX, cellY);
    cairo_mask_surface(cr, FMask, cellX, cellY);
    cairo_select_font_face(cr, FFontName.c_str(), CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, FFontPixels);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_font_extents_t font;
    // The extents depend on the face and size selected above, so they are read only after both are
    // set.
    cairo_font_extents(cr, &font);
    cairo_move_to(cr, 6, 6 + font.ascent);
    cairo_show_text(cr, FFirst.c_str());
    // The line step is the height measured on the control's canvas, not cairo's own font height.
    cairo_move_to(cr, 6, 6 + FLineHeight + font.ascent);
    cairo_show_text(cr, FSecond.c_str());
    cairo_destroy(cr);
    cairo_surface_flush(FBuffer);
    cr = cairo_create(FForm);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cr, FBuffer, 20, 20);
    // The 20-pixel offset centres the button in the form surface, and the rectangle limits the
    // copy to the button's area.
    cairo_rectangle(cr, 20, 20, FSide, FSide);
    cairo_fill(cr);
    cairo_destroy(cr);
    cairo_surface_flush(FForm);
  }

 private:
  // Light on the top and left, dark on the bottom and right, two pixels wide.
  void Bevel(cairo_t* cr, bool flip) {
    // Alternating the shade makes successive paints produce different pixels.
    const double light = flip ? 1.0 : 0.95;
    const double side = FSide;
    cairo_set_source_rgb(cr, light, light, light);
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, side, 0);
    cairo_line_to(cr, side - 2, 2);
    cairo_line_to(cr, 2, 2);
    cairo_line_to(cr, 2, side - 2);
    cairo_line_to(cr, 0, side);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0.25, 0.25, 0.25);
    cairo_move_to(cr, side, side);
    cairo_line_to(cr, 0, side);
    cairo_line_to(cr, 2, side - 2);
    cairo_line_to(cr, side - 2, side - 2);
    cairo_line_to(cr, side - 2, 2);
    cairo_line_to(cr, side, 0);
    cairo_close_path(cr);
    cairo_fill(cr);
  }

  static void FillPattern(cairo_surface_t* surface) {
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < cairo_image_surface_get_height(surface); ++y) {
      // The stride counts bytes, so the row is located before the cast to 32-bit pixels.
      auto* row = reinterpret_cast<uint32_t*>(data + y * stride);
      for (int x = 0; x < cairo_image_surface_get_width(surface); ++x)
        row[x] = ((x / 8 + y / 8) % 2) ? 0x00806040u : 0x00C0D0E0u;
    }
    cairo_surface_mark_dirty(surface);
  }

  // The first cell of the four-cell glyph: a ring that shows the background around a red square.
  void FillCell() {
    cairo_surface_flush(FCell);
    cairo_surface_flush(FMask);
    unsigned char* colour = cairo_image_surface_get_data(FCell);
    unsigned char* mask = cairo_image_surface_get_data(FMask);
    const int colourStride = cairo_image_surface_get_stride(FCell);
    const int maskStride = cairo_image_surface_get_stride(FMask);
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x) {
        // Covers 4 to 27 on both axes, a 24 x 24 square; the magenta around it has mask 0 and
        // never reaches the buffer.
        const bool inside = x >= 4 && x < 28 && y >= 4 && y < 28;
        reinterpret_cast<uint32_t*>(colour + y * colourStride)[x] = inside ? 0x00FF0000u : 0x00FF00FFu;
        mask[y * maskStride + x] = inside ? 0xFF : 0;
      }
    cairo_surface_mark_dirty(FCell);
    cairo_surface_mark_dirty(FMask);
  }

  int FSide;
  std::string FFirst, FSecond, FFontName;
  int FLineHeight = 0;
  double FFontPixels = 0;
  cairo_surface_t* FSnapshot = nullptr;
  cairo_surface_t* FBuffer = nullptr;
  cairo_surface_t* FForm = nullptr;
  cairo_surface_t* FCell = nullptr;
  cairo_surface_t* FMask = nullptr;
};

// Nanoseconds per self-requested repaint of our control with the same glyph and caption.
double OurRepaintNanoseconds(TPaintScene& scene) {
  bool flip = false;
  long repaints = 0;
  const auto start = std::chrono::steady_clock::now();
  auto now = start;
  do {
    for (int i = 0; i < 100; ++i) {
      flip = !flip;
      // The colour alternates so that no call repeats the value set by the one before.
      scene.Control->SetFocusColor(flip ? clRed : clHighlight);
    }
    repaints += 100;
    // The clock is read once per 100 repaints, which keeps its cost out of the average.
    now = std::chrono::steady_clock::now();
  } while (now - start < std::chrono::milliseconds(200));
  return std::chrono::duration<double, std::nano>(now - start).count() / static_cast<double>(repaints);
}

// Cairo's time for the scene, as a multiple of memcpy and as a ratio to our repaint of the same
// size (above 1: cairo is slower).
void BM_CairoScene(benchmark::State& state) {
  const int side = static_cast<int>(state.range(0));
  TPaintScene scene(side, TSceneBackground::Pattern);
  ShowGlyphAndCaption(state, scene);
  const TStringList& lines = scene.Control->CaptionLines();
  if (lines.Count() != 2) return;
  TCairoScene cairo(side, *scene.Control, lines.Strings(0), lines.Strings(1));
  bool flip = false;
  MeasurePaint(state, [&] {
    flip = !flip;
    cairo.Paint(flip);
  });
  // Must follow MeasurePaint, because the cairo time is read back from the counters; 30000 ns
  // against 20000 ns gives 1.5.
  state.counters["over_halvane"] = state.counters["ns"] / OurRepaintNanoseconds(scene);
}

BENCHMARK(BM_CairoScene)->Arg(123)->Arg(246)->Arg(492);

}  // namespace
