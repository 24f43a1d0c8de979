/*
 * Decodes the first frame of a GIF in memory with giflib and places it on the logical screen.
 * DecodeGif checks the signature and opens the library on a TGifInput, from which ReadGifData
 * feeds it bytes. ReadFirstFrame then walks the records up to the first image and converts its
 * lines to colours and opacity. Errors go through FailGif, which also looks at how far the input
 * was read.
 */
#include <gif_lib.h>

#include <algorithm>
#include <cstring>

#include "platform/graphics/image/ImageSupport.h"

namespace ImageCodecDetail {
namespace {

// A read position over bytes it doesn't own. Pos never passes Size, and the object must outlive
// the giflib handle, which keeps a pointer to it.
struct TGifInput {
  const uint8_t* Data = nullptr;
  size_t Size = 0;
  size_t Pos = 0;
};

// Gives what is left when less is left than asked: giflib takes a short read as the end.
int ReadGifData(GifFileType* gif, GifByteType* out, int length) {
  auto* input = static_cast<TGifInput*>(gif->UserData);
  // A negative length counts as 0, as the cast would otherwise make it huge.
  const size_t count = std::min(static_cast<size_t>(std::max(length, 0)), input->Size - input->Pos);
  std::memcpy(out, input->Data + input->Pos, count);
  input->Pos += count;
  return static_cast<int>(count);
}

// Closes the handle on every way out of the scope, including the exceptions Fail throws.
class TGifGuard {
 public:
  explicit TGifGuard(GifFileType* gif) : FGif(gif) {}
  ~TGifGuard() { DGifCloseFile(FGif, nullptr); }
  TGifGuard(const TGifGuard&) = delete;
  TGifGuard& operator=(const TGifGuard&) = delete;

 private:
  GifFileType* FGif;
};

// giflib names what it missed; when the input ran out on the way, the data ended early.
[[noreturn]] void FailGif(const AnsiString& source, int error, const TGifInput& input) {
  if (input.Pos == input.Size) Fail(source, "truncated GIF data");
  // GifErrorString gives null for a code it doesn't know, hence the fallback text.
  const char* what = GifErrorString(error);
  Fail(source, AnsiString("bad GIF data: ") + (what ? what : "unknown fault"));
}

// The transparent index of a graphic control extension, or -1.
int TransparentIndex(const GifByteType* block) {
  // Byte 0 is the block's length, bit 0 of byte 1 says whether an index is given, and byte 4 holds
  // it: 4, 1, 10, 0, 7 gives 7.
  if (!block || block[0] < 4 || (block[1] & 1) == 0) return -1;
  return block[4];
}

// The first frame on the logical screen: its pixels where it lies, clear around it and where it
// has the transparent index.
TRawImage ReadFirstFrame(GifFileType* gif, const TGifInput& input, const AnsiString& source) {
  // -1 equals no pixel index, so without a control extension nothing is transparent. A later
  // extension before the image replaces an earlier one.
  int transparent = -1;
  for (;;) {
    GifRecordType record;
    if (DGifGetRecordType(gif, &record) == GIF_ERROR) FailGif(source, gif->Error, input);
    if (record == TERMINATE_RECORD_TYPE) Fail(source, "a GIF without an image");
    if (record == EXTENSION_RECORD_TYPE) {
      int code = 0;
      GifByteType* block = nullptr;
      if (DGifGetExtension(gif, &code, &block) == GIF_ERROR) FailGif(source, gif->Error, input);
      if (code == GRAPHICS_EXT_FUNC_CODE) transparent = TransparentIndex(block);
      // The remaining sub-blocks must be read through to the null at their end, or the next record
      // type would be read from the middle of this one. The loop changes block, so the index is
      // taken before it.
      while (block) {
        if (DGifGetExtensionNext(gif, &block) == GIF_ERROR) FailGif(source, gif->Error, input);
      }
      continue;
    }
    if (record == IMAGE_DESC_RECORD_TYPE) break;
  }
  if (DGifGetImageDesc(gif) == GIF_ERROR) FailGif(source, gif->Error, input);
  const GifImageDesc& frame = gif->Image;
  if (frame.Width <= 0 || frame.Height <= 0) Fail(source, "a GIF frame of no pixels");
  // The frame's own colour table takes precedence over the shared one.
  const ColorMapObject* map = frame.ColorMap ? frame.ColorMap : gif->SColorMap;
  if (!map) Fail(source, "a GIF without a colour table");
  // The screen grows to hold a frame that overhangs it, which keeps putRow's writes inside the
  // image: screen width 100 with a 20-wide frame at 90 gives 110.
  const int64_t width = std::max<int64_t>(gif->SWidth, int64_t{frame.Left} + frame.Width);
  const int64_t height = std::max<int64_t>(gif->SHeight, int64_t{frame.Top} + frame.Height);
  if (!FitsPixelLimit(static_cast<uint32_t>(width), static_cast<uint32_t>(height)))
    Fail(source, "image too large: " + std::to_string(width) + " x " + std::to_string(height) + " pixels");

  TRawImage image;
  image.Width = static_cast<int>(width);
  image.Height = static_cast<int>(height);
  image.Pixels.assign(static_cast<size_t>(width * height), 0);
  image.Alpha.assign(image.Pixels.size(), 0);
  std::vector<GifPixelType> line(static_cast<size_t>(frame.Width));
  // giflib hands out lines in stored order, so each call consumes the next one; row only says
  // where it lands in the frame.
  const auto putRow = [&](int row) {
    if (DGifGetLine(gif, line.data(), frame.Width) == GIF_ERROR) FailGif(source, gif->Error, input);
    const size_t first = static_cast<size_t>(frame.Top + row) * image.Width + frame.Left;
    for (int x = 0; x < frame.Width; ++x) {
      const int index = line[x];
      // An index past the colour table shows black, as the table's end were padded with it.
      if (index < map->ColorCount) {
        const GifColorType& c = map->Colors[index];
        image.Pixels[first + x] = (TPixel{c.Red} << 16) | (TPixel{c.Green} << 8) | c.Blue;
      }
      image.Alpha[first + x] = index == transparent ? 0 : 255;
    }
  };
  if (frame.Interlace) {
    // Four passes visit each row once. For height 10 they are 0, 8; then 4; then 2, 6; then 1, 3,
    // 5, 7, 9.
    static constexpr int Starts[] = {0, 4, 2, 1}, Steps[] = {8, 8, 4, 2};
    for (int pass = 0; pass < 4; ++pass)
      for (int row = Starts[pass]; row < frame.Height; row += Steps[pass]) putRow(row);
  } else {
    for (int row = 0; row < frame.Height; ++row) putRow(row);
  }
  DropOpaqueAlpha(image);
  return image;
}

}  // namespace
}  // namespace ImageCodecDetail

namespace ImageCodec {

TRawImage DecodeGif(const std::vector<uint8_t>& bytes, const AnsiString& source) {
  using namespace ImageCodecDetail;
  if (bytes.size() < 6 || (std::memcmp(bytes.data(), "GIF87a", 6) != 0 && std::memcmp(bytes.data(), "GIF89a", 6) != 0))
    Fail(source, "not a GIF image");
  TGifInput input{bytes.data(), bytes.size(), 0};
  int error = 0;
  GifFileType* gif = DGifOpen(&input, ReadGifData, &error);
  if (!gif) FailGif(source, error, input);
  // Made only after the null check, since a failed open leaves no handle to close. Being declared
  // after input, it is destroyed first.
  TGifGuard guard(gif);
  return ReadFirstFrame(gif, input, source);
}

}  // namespace ImageCodec
