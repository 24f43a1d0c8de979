/*
 * Builds a one-image Xcursor file in memory as little-endian 32-bit words and writes it in one go.
 * The offsets in it are constants because there is one table entry and one image.
 */
#include "CursorTheme.h"

#include <filesystem>
#include <fstream>
#include <vector>

namespace {

constexpr uint32_t ImageChunk = 0xFFFD0002;

// Lowest byte first whatever the host's own order: 0x10000 becomes 00 00 01 00.
void Put(std::vector<char>& bytes, uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<char>((value >> shift) & 0xFF));
}

}  // namespace

bool WriteCursorTheme(const std::string& folder, const std::string& name, int size, uint32_t argb, int hotX, int hotY) {
  const std::filesystem::path cursors = std::filesystem::path(folder) / name / "cursors";
  std::error_code error;
  std::filesystem::create_directories(cursors, error);
  if (error) return false;
  const auto side = static_cast<uint32_t>(size);
  std::vector<char> bytes;
  // The file header and its one table entry, then the image chunk the entry points at.
  bytes.insert(bytes.end(), {'X', 'c', 'u', 'r'});
  Put(bytes, 16);
  Put(bytes, 0x10000);
  Put(bytes, 1);
  Put(bytes, ImageChunk);
  Put(bytes, side);
  // Where the chunk starts: 16 bytes of file header and 12 for the entry's three words.
  Put(bytes, 28);
  // Nine words, from this one to the zero before the pixels, make 36 bytes.
  Put(bytes, 36);
  Put(bytes, ImageChunk);
  Put(bytes, side);
  Put(bytes, 1);
  Put(bytes, side);
  Put(bytes, side);
  Put(bytes, static_cast<uint32_t>(hotX));
  Put(bytes, static_cast<uint32_t>(hotY));
  Put(bytes, 0);
  for (uint32_t i = 0; i < side * side; ++i) Put(bytes, argb);
  std::ofstream out(cursors / "left_ptr", std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}
