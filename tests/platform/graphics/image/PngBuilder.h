#pragma once

#include <png.h>

#include <csetjmp>
#include <cstdint>
#include <vector>

// Writes PNG files of any colour type, depth and interlacing, rows given in PNG's own packing.
struct TPngRecipe {
  uint32_t Width = 1;
  uint32_t Height = 1;
  int ColorType = PNG_COLOR_TYPE_RGB;
  int BitDepth = 8;
  bool Interlaced = false;
  std::vector<png_color> Palette;
  std::vector<uint8_t> PaletteAlpha;       // tRNS for a palette
  int TransparentGray = -1;                // tRNS for grey
  std::vector<std::vector<uint8_t>> Rows;  // top-down
};

namespace PngBuilderDetail {
inline void Append(png_structp png, png_bytep data, size_t length) {
  auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + length);
}
inline void Flush(png_structp) {}

// libpng errors longjmp back here, so nothing with a destructor is made in this frame.
inline bool Write(png_structp png, png_infop info, const TPngRecipe& recipe, png_bytepp rows, std::vector<uint8_t>& out) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_write_fn(png, &out, Append, Flush);
  png_set_IHDR(png, info, recipe.Width, recipe.Height, recipe.BitDepth, recipe.ColorType,
               recipe.Interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  if (!recipe.Palette.empty()) png_set_PLTE(png, info, recipe.Palette.data(), static_cast<int>(recipe.Palette.size()));
  if (!recipe.PaletteAlpha.empty())
    png_set_tRNS(png, info, recipe.PaletteAlpha.data(), static_cast<int>(recipe.PaletteAlpha.size()), nullptr);
  png_color_16 gray{};
  gray.gray = static_cast<png_uint_16>(recipe.TransparentGray);
  if (recipe.TransparentGray >= 0) png_set_tRNS(png, info, nullptr, 0, &gray);
  png_set_rows(png, info, rows);
  png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
  return true;
}
}  // namespace PngBuilderDetail

// Empty when libpng refuses the recipe.
inline std::vector<uint8_t> BuildPng(const TPngRecipe& recipe) {
  std::vector<uint8_t> out;
  std::vector<png_bytep> rows;
  for (const auto& row : recipe.Rows) rows.push_back(const_cast<png_bytep>(row.data()));
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  if (!PngBuilderDetail::Write(png, info, recipe, rows.data(), out)) out.clear();
  png_destroy_write_struct(&png, &info);
  return out;
}
