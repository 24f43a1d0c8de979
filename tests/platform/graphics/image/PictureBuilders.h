#pragma once

#include <cstdio>
// jpeglib.h needs size_t and FILE declared before it.
#include <gif_lib.h>
#include <jpeglib.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include <halvane/graphics/ImageCodec.h>

#include "platform/graphics/image/PngBuilder.h"

// Test images written with the libraries' own encoders, and icons put together by hand.

// 16 x 16 in four 8 x 8 quarters, each a colour of its own: red, lime / blue, yellow.
inline TRawImage FourColourImage() {
  TRawImage image;
  image.Width = image.Height = 16;
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x)
      image.Pixels.push_back(y < 8 ? (x < 8 ? 0xFF0000u : 0x00FF00u) : (x < 8 ? 0x0000FFu : 0xFFFF00u));
  return image;
}

// Full chroma, high quality, so that each uniform 8 x 8 block comes back close to its colour.
inline std::vector<uint8_t> BuildJpeg(const TRawImage& image) {
  jpeg_compress_struct jpeg{};
  jpeg_error_mgr errors;
  jpeg.err = jpeg_std_error(&errors);
  jpeg_create_compress(&jpeg);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&jpeg, &buffer, &size);
  jpeg.image_width = static_cast<JDIMENSION>(image.Width);
  jpeg.image_height = static_cast<JDIMENSION>(image.Height);
  jpeg.input_components = 3;
  jpeg.in_color_space = JCS_RGB;
  jpeg_set_defaults(&jpeg);
  jpeg_set_quality(&jpeg, 95, TRUE);
  for (int i = 0; i < jpeg.num_components; ++i) jpeg.comp_info[i].h_samp_factor = jpeg.comp_info[i].v_samp_factor = 1;
  jpeg_start_compress(&jpeg, TRUE);
  std::vector<uint8_t> row(static_cast<size_t>(image.Width) * 3);
  while (jpeg.next_scanline < jpeg.image_height) {
    for (int x = 0; x < image.Width; ++x) {
      const TPixel p = image.Pixels[jpeg.next_scanline * image.Width + x];
      row[3 * x] = static_cast<uint8_t>(p >> 16);
      row[3 * x + 1] = static_cast<uint8_t>(p >> 8);
      row[3 * x + 2] = static_cast<uint8_t>(p);
    }
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&jpeg, rows, 1);
  }
  jpeg_finish_compress(&jpeg);
  std::vector<uint8_t> out(buffer, buffer + size);
  jpeg_destroy_compress(&jpeg);
  free(buffer);
  return out;
}

namespace PictureBuildersDetail {
inline int Append(GifFileType* gif, const GifByteType* data, int length) {
  auto* out = static_cast<std::vector<uint8_t>*>(gif->UserData);
  out->insert(out->end(), data, data + length);
  return length;
}
}  // namespace PictureBuildersDetail

// One frame of indices into a palette of up to 256 colours (its size rounded up to a power of
// two), with a transparent index unless it is -1.
inline std::vector<uint8_t> BuildGif(int width, int height, std::vector<TPixel> palette,
                                     std::vector<uint8_t> indices, int transparent = -1) {
  std::vector<uint8_t> out;
  int error = 0;
  GifFileType* gif = EGifOpen(&out, PictureBuildersDetail::Append, &error);
  int count = 2;
  while (count < static_cast<int>(palette.size())) count *= 2;
  palette.resize(static_cast<size_t>(count), 0);
  std::vector<GifColorType> colours;
  for (TPixel p : palette)
    colours.push_back({static_cast<GifByteType>(p >> 16), static_cast<GifByteType>(p >> 8), static_cast<GifByteType>(p)});
  ColorMapObject* map = GifMakeMapObject(count, colours.data());
  EGifSetGifVersion(gif, true);
  EGifPutScreenDesc(gif, width, height, 8, 0, map);
  if (transparent >= 0) {
    GraphicsControlBlock control{};
    control.TransparentColor = transparent;
    GifByteType block[4];
    EGifGCBToExtension(&control, block);
    EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, block);
  }
  EGifPutImageDesc(gif, 0, 0, width, height, false, nullptr);
  for (int y = 0; y < height; ++y) EGifPutLine(gif, indices.data() + static_cast<size_t>(y) * width, width);
  EGifCloseFile(gif, &error);
  GifFreeMapObject(map);
  return out;
}

// The four-colour image as a GIF: one palette index a quarter.
inline std::vector<uint8_t> FourColourGif() {
  const std::vector<TPixel> palette = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00};
  std::vector<uint8_t> indices;
  for (TPixel p : FourColourImage().Pixels)
    indices.push_back(static_cast<uint8_t>(std::find(palette.begin(), palette.end(), p) - palette.begin()));
  return BuildGif(16, 16, palette, indices);
}

// Two pixels of a two-colour palette whose first index is clear.
inline std::vector<uint8_t> PalettePngWithClearIndex(png_color clear, png_color shown) {
  TPngRecipe recipe;
  recipe.Width = 2;
  recipe.ColorType = PNG_COLOR_TYPE_PALETTE;
  recipe.Palette = {clear, shown};
  recipe.PaletteAlpha = {0};
  recipe.Rows = {{0, 1}};
  return BuildPng(recipe);
}

inline void PutLe(std::vector<uint8_t>& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// An icon image as a bitmap: 24 bits with the AND mask clear where the image's opacity is 0, or
// 32 bits carrying the opacity itself (and an AND mask of zeros).
inline std::vector<uint8_t> IconBitmap(const TRawImage& image, int bitCount) {
  std::vector<uint8_t> out;
  const uint32_t w = static_cast<uint32_t>(image.Width), h = static_cast<uint32_t>(image.Height);
  for (uint32_t v : {40u, w, 2 * h}) PutLe(out, v, 4);
  PutLe(out, 1, 2);
  PutLe(out, static_cast<uint32_t>(bitCount), 2);
  for (int i = 0; i < 6; ++i) PutLe(out, 0, 4);
  const auto alphaAt = [&](size_t i) { return image.Alpha.empty() ? uint8_t{255} : image.Alpha[i]; };
  for (uint32_t row = 0; row < h; ++row) {
    const size_t first = (h - 1 - row) * w;
    for (uint32_t x = 0; x < w; ++x) {
      PutLe(out, image.Pixels[first + x], 3);
      if (bitCount == 32) out.push_back(alphaAt(first + x));
    }
    while (out.size() % 4 != 0) out.push_back(0);
  }
  const uint32_t maskStride = (w + 31) / 32 * 4;
  for (uint32_t row = 0; row < h; ++row) {
    std::vector<uint8_t> bits(maskStride, 0);
    const size_t first = (h - 1 - row) * w;
    for (uint32_t x = 0; x < w; ++x)
      if (bitCount != 32 && alphaAt(first + x) == 0) bits[x / 8] |= static_cast<uint8_t>(0x80 >> (x % 8));
    out.insert(out.end(), bits.begin(), bits.end());
  }
  return out;
}

struct TIconEntry {
  int Width;
  int Height;
  std::vector<uint8_t> Data;  // a PNG, or an icon bitmap
};

inline std::vector<uint8_t> BuildIco(const std::vector<TIconEntry>& entries) {
  std::vector<uint8_t> out;
  PutLe(out, 0, 2);
  PutLe(out, 1, 2);
  PutLe(out, static_cast<uint32_t>(entries.size()), 2);
  uint32_t offset = static_cast<uint32_t>(6 + 16 * entries.size());
  for (const TIconEntry& e : entries) {
    out.push_back(static_cast<uint8_t>(e.Width));
    out.push_back(static_cast<uint8_t>(e.Height));
    PutLe(out, 0, 2);
    PutLe(out, 1, 2);
    PutLe(out, 32, 2);
    PutLe(out, static_cast<uint32_t>(e.Data.size()), 4);
    PutLe(out, offset, 4);
    offset += static_cast<uint32_t>(e.Data.size());
  }
  for (const TIconEntry& e : entries) out.insert(out.end(), e.Data.begin(), e.Data.end());
  return out;
}
