/*
 * Renders characters with FreeType into one-byte-per-pixel coverage and keeps the results in pages
 * of 256. GlyphSlow makes the entry, Render fills it from the face FaceFor picks, and CopyCoverage
 * converts the bitmap. A face has a single glyph slot, so the size is activated, the glyph loaded,
 * reshaped and rasterized, and its pixels copied out before that face loads another. A failure on
 * the way leaves a glyph that is Ready but has no coverage.
 */
#include "platform/graphics/text/GlyphTable.h"

#include FT_OUTLINE_H
#include FT_SIZES_H

#include <algorithm>
#include <cstddef>


namespace TextEngine {

namespace {

// The slant of FreeType's own synthetic oblique: tan(12 degrees) in 16.16.
constexpr FT_Fixed ObliqueShear = 0x0366A;

// Rounds halves away from zero: 96 (1.5 pixels) gives 2 and -96 gives -2. Negatives are turned
// round first because integer division truncates towards zero.
int RoundPixels(FT_Pos value26_6) {
  return static_cast<int>(value26_6 >= 0 ? (value26_6 + 32) / 64 : -((-value26_6 + 32) / 64));
}

// One top-down row of the bitmap, whatever the direction FreeType stored it in.
const unsigned char* BitmapRow(const FT_Bitmap& bitmap, unsigned row) {
  const std::ptrdiff_t pitch = bitmap.pitch;
  if (pitch >= 0) return bitmap.buffer + static_cast<std::ptrdiff_t>(row) * pitch;
  return bitmap.buffer + static_cast<std::ptrdiff_t>(bitmap.rows - 1 - row) * -pitch;
}

// Packed pixels start at the byte's high bits, and the factors stretch each depth to 255 (3 * 85,
// 15 * 17). Of a colour pixel only the alpha is kept.
uint8_t CoverageAt(const FT_Bitmap& bitmap, const unsigned char* row, unsigned x) {
  switch (bitmap.pixel_mode) {
    case FT_PIXEL_MODE_MONO:
      return (row[x / 8] & (0x80 >> (x % 8))) ? 255 : 0;
    case FT_PIXEL_MODE_GRAY2:
      return static_cast<uint8_t>(((row[x / 4] >> (6 - 2 * (x % 4))) & 3) * 85);
    case FT_PIXEL_MODE_GRAY4:
      return static_cast<uint8_t>(((row[x / 2] >> (4 - 4 * (x % 2))) & 15) * 17);
    case FT_PIXEL_MODE_GRAY: {
      const unsigned levels = bitmap.num_grays > 1 ? bitmap.num_grays - 1 : 255;
      return static_cast<uint8_t>(std::min(255u, row[x] * 255u / levels));
    }
    case FT_PIXEL_MODE_BGRA:
      return row[4 * x + 3];
    default:
      return 0;
  }
}

void CopyCoverage(const FT_GlyphSlot slot, TGlyph& glyph) {
  const FT_Bitmap& bitmap = slot->bitmap;
  if (bitmap.width == 0 || bitmap.rows == 0 || !bitmap.buffer) return;
  glyph.Left = slot->bitmap_left;
  glyph.Top = slot->bitmap_top;
  glyph.Width = static_cast<int>(bitmap.width);
  glyph.Rows = static_cast<int>(bitmap.rows);
  glyph.Coverage.resize(static_cast<size_t>(bitmap.width) * bitmap.rows);
  uint8_t* out = glyph.Coverage.data();
  for (unsigned y = 0; y < bitmap.rows; ++y) {
    const unsigned char* row = BitmapRow(bitmap, y);
    for (unsigned x = 0; x < bitmap.width; ++x) *out++ = CoverageAt(bitmap, row, x);
  }
}

}  // namespace

// Symbol fonts keep their characters from 0xF000 up, so 'A' (0x41) is looked up as 0xF041.
FT_ULong TGlyphTable::CharCode(char32_t code) const {
  return FFace.SymbolMap && code < 256 ? 0xF000u + code : code;
}

// The index is valid only in the face returned with it. A fallback face is asked for the plain
// code, without the symbol shift.
const TSizedFace& TGlyphTable::FaceFor(char32_t code, FT_UInt& index) const {
  index = FT_Get_Char_Index(FFace.Face, CharCode(code));
  if (index != 0 || !FFallback) return FOwn;
  if (const TSizedFace* other = FFallback(code)) {
    index = FT_Get_Char_Index(other->Face->Face, code);
    return *other;
  }
  return FOwn;  // no face has it: the missing-glyph box of the table's own face
}

// 0x20AC goes to page 0x20, entry 0xAC. The page keeps a pointer, so FOthers must not move its
// elements as it grows.
const TGlyph& TGlyphTable::GlyphSlow(char32_t code) {
  const size_t page = code >> 8;
  if (page >= FPages.size()) FPages.resize(page + 1);
  if (!FPages[page]) FPages[page] = std::make_unique<TPage>();
  TGlyph& glyph = FOthers.emplace_back();
  (*FPages[page])[code & 0xFF] = &glyph;
  Render(code, glyph);
  return glyph;
}

void TGlyphTable::Render(char32_t code, TGlyph& glyph) {
  glyph = TGlyph();
  glyph.Ready = true;
  ++FRenderCount;

  FT_UInt index = 0;
  const TSizedFace& source = FaceFor(code, index);
  FT_Face face = source.Face->Face;
  if (FT_Activate_Size(source.Size) != 0) return;
  const FT_Int32 loadFlags = FT_LOAD_TARGET_LIGHT;
  // Glyph 0, the missing-glyph box, stands in for one that will not load.
  if (FT_Load_Glyph(face, index, loadFlags) != 0 && FT_Load_Glyph(face, 0, loadFlags) != 0) {
    return;
  }
  FT_GlyphSlot slot = face->glyph;
  FT_Pos advance = slot->advance.x;
  if (slot->format == FT_GLYPH_FORMAT_OUTLINE) {
    if (source.Embolden) {
      // The strength FreeType's own synthetic bold uses: a 24th of the em.
      const FT_Pos strength = FT_MulFix(face->units_per_EM, source.Size->metrics.y_scale) / 24;
      // A 16-pixel em is 1024 units, giving a strength of 42, about two thirds of a pixel; the
      // advance grows by as much.
      FT_Outline_Embolden(&slot->outline, strength);
      advance += strength;
    }
    if (source.Oblique) {
      FT_Matrix shear = {0x10000, ObliqueShear, 0, 0x10000};
      FT_Outline_Transform(&slot->outline, &shear);
    }
  }
  glyph.Advance = std::max(0, RoundPixels(advance));
  if (slot->format != FT_GLYPH_FORMAT_BITMAP && FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) {
    return;
  }
  CopyCoverage(slot, glyph);
}

}  // namespace TextEngine
