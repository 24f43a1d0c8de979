/*
 * Turns a recipe into the bytes of a BMP file: file header, info header, masks or palette, then
 * pixels. Offsets and sizes are computed from the parts, while the header fields come straight
 * from the recipe and are not checked against the palette or rows, so a test can describe odd
 * files too.
 */
#pragma once

#include <cstdint>
#include <vector>

// Writes a BMP file from the header fields a test cares about; rows are padded to 4 bytes here.
struct TBmpRecipe {
  uint32_t HeaderSize = 40;  // 12 (core), 40, 108 (V4) or 124 (V5)
  int32_t Width = 1;
  int32_t Height = 1;  // negative: top-down
  uint16_t BitCount = 24;
  uint32_t Compression = 0;
  uint32_t ColorsUsed = 0;
  std::vector<uint32_t> Palette;              // 0x00RRGGBB
  std::vector<uint32_t> Masks;                // red, green, blue
  std::vector<std::vector<uint8_t>> Rows;     // in file order
  std::vector<uint8_t> Data;                  // taken as is when there are no rows (RLE)
};

namespace BmpBuilderDetail {
inline void Put16(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}
inline void Put32(std::vector<uint8_t>& out, uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}
}  // namespace BmpBuilderDetail

inline std::vector<uint8_t> BuildBmp(const TBmpRecipe& recipe) {
  using namespace BmpBuilderDetail;
  std::vector<uint8_t> tables;
  // With a 40-byte header the masks follow it, ahead of the palette; larger headers hold them
  // inside, and the core header gets none.
  if (recipe.HeaderSize == 40)
    for (uint32_t mask : recipe.Masks) Put32(tables, mask);
  for (uint32_t color : recipe.Palette) {
    tables.push_back(static_cast<uint8_t>(color));
    tables.push_back(static_cast<uint8_t>(color >> 8));
    tables.push_back(static_cast<uint8_t>(color >> 16));
    // Core palette entries have three bytes, the others a fourth that is zero.
    if (recipe.HeaderSize != 12) tables.push_back(0);
  }
  std::vector<uint8_t> pixels = recipe.Data;
  if (!recipe.Rows.empty()) {
    pixels.clear();
    for (const auto& row : recipe.Rows) {
      pixels.insert(pixels.end(), row.begin(), row.end());
      // Rounding the whole buffer pads just this row, since the earlier ones already end on a
      // multiple of 4: a 9-byte row grows to 12.
      pixels.resize((pixels.size() + 3) & ~size_t{3}, 0);
    }
  }

  // For a 40-byte header and two palette colours this is 14 + 40 + 8 = 62.
  const uint32_t offset = static_cast<uint32_t>(14 + recipe.HeaderSize + tables.size());
  std::vector<uint8_t> out = {'B', 'M'};
  Put32(out, offset + static_cast<uint32_t>(pixels.size()));
  Put32(out, 0);
  Put32(out, offset);
  Put32(out, recipe.HeaderSize);
  if (recipe.HeaderSize == 12) {
    Put16(out, static_cast<uint32_t>(recipe.Width));
    Put16(out, static_cast<uint32_t>(recipe.Height));
    Put16(out, 1);
    Put16(out, recipe.BitCount);
  } else {
    Put32(out, static_cast<uint32_t>(recipe.Width));
    Put32(out, static_cast<uint32_t>(recipe.Height));
    Put16(out, 1);
    Put16(out, recipe.BitCount);
    Put32(out, recipe.Compression);
    Put32(out, static_cast<uint32_t>(pixels.size()));
    Put32(out, 2835);
    Put32(out, 2835);
    Put32(out, recipe.ColorsUsed);
    Put32(out, 0);
    if (recipe.HeaderSize > 40)
      for (uint32_t mask : recipe.Masks) Put32(out, mask);
    // Fills the rest of a V4 or V5 header with zeros; with 40 bytes the length is already 54 and
    // nothing changes.
    out.resize(14 + recipe.HeaderSize, 0);
  }
  out.insert(out.end(), tables.begin(), tables.end());
  out.insert(out.end(), pixels.begin(), pixels.end());
  return out;
}
