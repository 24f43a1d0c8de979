// Turns a palette-image pixel map into a C++ source that holds the image as a 16-colour BMP
// file, so that the library carries the image without hand-typed bytes.
//
//   halvane_palette_image MAP OUTPUT.cpp
//
// The map: blank lines and lines starting with '#' are skipped; "colour KEY RRGGBB" gives the
// one-character KEY its colour (at most 16 keys); "pixels" is followed by 24 rows of 24 keys,
// top row first. Any fault ends the program with "MAP:LINE: what is wrong" and exit code 1.

#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Must stay even, because EncodeBmp takes the pixels of a row in pairs.
constexpr int ImageSize = 24;
constexpr int PaletteSize = 16;

struct TMapError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct TPixelMap {
  std::vector<uint32_t> Palette;  // 0x00RRGGBB, in the order the keys were given
  // Palette positions by row and column, top row first; each is below 16 and so fits in four bits.
  std::array<std::array<uint8_t, ImageSize>, ImageSize> Indexes{};
};

[[noreturn]] void Fail(const std::string& path, int line, const std::string& message) {
  throw TMapError(path + (line > 0 ? ":" + std::to_string(line) : std::string()) + ": " + message);
}

uint32_t ParseColour(const std::string& text, const std::string& path, int line) {
  if (text.size() != 6) Fail(path, line, "colour '" + text + "' is not six hex digits RRGGBB");
  uint32_t value = 0;
  for (char c : text) {
    int digit;
    if (c >= '0' && c <= '9')
      digit = c - '0';
    else if (c >= 'a' && c <= 'f')
      digit = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
      digit = c - 'A' + 10;
    else
      Fail(path, line, "colour '" + text + "' is not six hex digits RRGGBB");
    // Each digit shifts the earlier ones up by four bits: "1A" gives 1 * 16 + 10 = 26. Six digits
    // need 24 bits, so nothing overflows.
    value = value * 16 + static_cast<uint32_t>(digit);
  }
  return value;
}

// Reads in two phases: colour lines until "pixels", then pixel rows to the end of the file. Every
// key is therefore known before a row uses it.
TPixelMap ReadMap(const std::string& path) {
  std::ifstream in(path);
  if (!in) Fail(path, 0, "cannot be opened");
  TPixelMap map;
  std::map<char, uint8_t> keys;
  bool inPixels = false;
  int row = 0;
  int lineNumber = 0;
  std::string line;
  while (std::getline(in, line)) {
    ++lineNumber;
    // A map with CRLF line ends would otherwise show 25 keys in each row.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Skipping stops once the pixels begin, so '#' can serve as a key there, and a blank line
    // before the last row is a fault.
    if (!inPixels && (line.empty() || line[0] == '#')) continue;
    if (inPixels) {
      if (row == ImageSize) {
        if (line.empty()) continue;
        Fail(path, lineNumber, "more than " + std::to_string(ImageSize) + " pixel rows");
      }
      if (static_cast<int>(line.size()) != ImageSize)
        Fail(path, lineNumber,
             "pixel row has " + std::to_string(line.size()) + " keys, not " + std::to_string(ImageSize));
      for (int x = 0; x < ImageSize; ++x) {
        const auto key = keys.find(line[static_cast<size_t>(x)]);
        if (key == keys.end())
          Fail(path, lineNumber,
               "key '" + std::string(1, line[static_cast<size_t>(x)]) + "' in column " +
                   std::to_string(x + 1) + " has no colour");
        map.Indexes[static_cast<size_t>(row)][static_cast<size_t>(x)] = key->second;
      }
      ++row;
      continue;
    }
    std::istringstream words(line);
    std::string directive;
    words >> directive;
    if (directive == "pixels") {
      if (keys.empty()) Fail(path, lineNumber, "pixels before any colour");
      inPixels = true;
      continue;
    }
    if (directive != "colour") Fail(path, lineNumber, "expected 'colour KEY RRGGBB' or 'pixels'");
    std::string key, colour, rest;
    // A missing word leaves its string empty, which the checks below report; a fourth word lands
    // in rest.
    words >> key >> colour >> rest;
    if (key.size() != 1) Fail(path, lineNumber, "a key is one character, not '" + key + "'");
    if (colour.empty()) Fail(path, lineNumber, "colour of key '" + key + "' is missing");
    if (!rest.empty()) Fail(path, lineNumber, "unexpected '" + rest + "' after the colour");
    // Tested before the count, so a repeated key is reported as such even when all 16 colours are
    // taken.
    if (keys.count(key[0])) Fail(path, lineNumber, "key '" + key + "' is given twice");
    if (static_cast<int>(keys.size()) == PaletteSize)
      Fail(path, lineNumber, "more than " + std::to_string(PaletteSize) + " colours");
    // The index is the palette's size before the colour is appended, so the first key gets 0.
    keys[key[0]] = static_cast<uint8_t>(map.Palette.size());
    map.Palette.push_back(ParseColour(colour, path, lineNumber));
  }
  if (!inPixels) Fail(path, lineNumber, "no 'pixels' section");
  if (row != ImageSize)
    Fail(path, lineNumber, "only " + std::to_string(row) + " of " + std::to_string(ImageSize) + " pixel rows");
  return map;
}

// Low byte first, as BMP requires: 0x1234 is written as 34 12. Higher bits are dropped, which
// Put32 uses to split a value into halves.
void Put16(std::vector<uint8_t>& out, uint32_t value) {
  out.push_back(static_cast<uint8_t>(value));
  out.push_back(static_cast<uint8_t>(value >> 8));
}

void Put32(std::vector<uint8_t>& out, uint32_t value) {
  Put16(out, value & 0xFFFF);
  Put16(out, value >> 16);
}

// A BMP file of 4 bits a pixel: file header, info header, a palette of 16 entries, rows
// bottom-up, two pixels a byte with the left one in the high half.
std::vector<uint8_t> EncodeBmp(const TPixelMap& map) {
  // BMP rows are padded to four bytes: 24 pixels of 4 bits are 96 bits, which gives 12 bytes. The
  // pixels then start at 14 + 40 + 64 = 118, and the whole file has 118 + 288 = 406 bytes.
  constexpr uint32_t rowBytes = ((ImageSize * 4 + 31) / 32) * 4;
  constexpr uint32_t pixelOffset = 14 + 40 + PaletteSize * 4;
  constexpr uint32_t imageBytes = rowBytes * ImageSize;
  std::vector<uint8_t> out;
  out.push_back('B');
  out.push_back('M');
  Put32(out, pixelOffset + imageBytes);
  Put32(out, 0);
  Put32(out, pixelOffset);
  Put32(out, 40);
  Put32(out, ImageSize);
  // A positive height declares the rows bottom-up, which the pixel loop below must match.
  Put32(out, ImageSize);
  Put16(out, 1);
  Put16(out, 4);
  Put32(out, 0);
  Put32(out, imageBytes);
  Put32(out, 2835);
  Put32(out, 2835);
  Put32(out, PaletteSize);
  Put32(out, 0);
  for (int i = 0; i < PaletteSize; ++i) {
    // The header promises 16 entries, so colours the map does not give are filled with black. Each
    // entry is stored blue, green, red, zero: 0xFF8000 becomes 00 80 FF 00.
    const uint32_t rgb = i < static_cast<int>(map.Palette.size()) ? map.Palette[static_cast<size_t>(i)] : 0;
    out.push_back(static_cast<uint8_t>(rgb));
    out.push_back(static_cast<uint8_t>(rgb >> 8));
    out.push_back(static_cast<uint8_t>(rgb >> 16));
    out.push_back(0);
  }
  for (int y = ImageSize - 1; y >= 0; --y) {
    const auto& indexes = map.Indexes[static_cast<size_t>(y)];
    uint32_t written = 0;
    // Indexes 3 and 10 side by side become the byte 0x3A.
    for (int x = 0; x < ImageSize; x += 2, ++written)
      out.push_back(static_cast<uint8_t>((indexes[static_cast<size_t>(x)] << 4) | indexes[static_cast<size_t>(x + 1)]));
    // Adds nothing at 24 pixels, where the 12 bytes already fill the row; it matters for widths
    // that end off a four-byte boundary.
    for (; written < rowBytes; ++written) out.push_back(0);
  }
  return out;
}

std::string SourceOf(const std::vector<uint8_t>& bytes, const std::string& mapPath) {
  std::ostringstream out;
  // Without a slash find_last_of returns npos, and npos + 1 wraps to 0, so the whole name is kept.
  // Dropping the directory makes the output independent of where the map lies.
  const std::string mapName = mapPath.substr(mapPath.find_last_of('/') + 1);
  out << "// Generated from " << mapName << " by halvane_palette_image; edit the map instead.\n"
      << "#include \"package/PaletteImage.h\"\n\n"
      << "const std::vector<uint8_t>& ThalvanePaletteImage() {\n"
      << "  static const std::vector<uint8_t> bytes{";
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (i % 16 == 0) out << "\n     ";
    // Each piece is six characters, such as " 0xFF,", plus the closing null.
    char hex[8];
    std::snprintf(hex, sizeof hex, " 0x%02X,", bytes[i]);
    out << hex;
  }
  out << "\n  };\n  return bytes;\n}\n";
  return out.str();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: halvane_palette_image MAP OUTPUT.cpp\n";
    return 1;
  }
  try {
    // The source is complete before any file is opened for writing, so a faulty map leaves an
    // earlier output as it was.
    const std::string source = SourceOf(EncodeBmp(ReadMap(argv[1])), argv[1]);
    // Written beside and renamed, so that an interrupted build never leaves half a source.
    const std::string output = argv[2];
    const std::string partial = output + ".partial";
    {
      std::ofstream out(partial, std::ios::binary | std::ios::trunc);
      out << source;
      // Flushed here because the destructor would hide a failed write, and the rename would then
      // install a short file.
      if (!out.flush()) throw TMapError(output + ": cannot be written");
    }
    if (std::rename(partial.c_str(), output.c_str()) != 0) throw TMapError(output + ": cannot be written");
  } catch (const TMapError& error) {
    std::cerr << error.what() << "\n";
    return 1;
  }
  return 0;
}
