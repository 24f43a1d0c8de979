/*
 * Checks the palette side of the package from two ends: the class and image that Register() leaves
 * in the registry, and the tool that reads the pixel map. The image tests fetch the THALVANE
 * resource and look at its raw header or compare its decoded pixels with the map in the source
 * tree. The tool tests write a broken map to the temporary directory, run the tool in a shell and
 * read its exit code and output. Register() comes first in the registry tests, since they look up
 * what it leaves behind.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "core/HalvaneProperties.h"
#include <halvane/package/Register.h>
#include <halvane/controls/Registry.h>
#include <halvane/graphics/Bitmap.h>

namespace {

// Assembles four bytes, lowest first, so 18 00 00 00 in hex gives 24. Widening each byte before
// its shift keeps the top one out of the sign bit of int, and at() throws if the read runs past
// the end.
uint32_t Read32(const std::vector<uint8_t>& bytes, size_t at) {
  return uint32_t{bytes.at(at)} | uint32_t{bytes.at(at + 1)} << 8 | uint32_t{bytes.at(at + 2)} << 16 |
         uint32_t{bytes.at(at + 3)} << 24;
}

TEST(HalvanePackage, RegisterPutsTheClassOnThePageTavroOnce) {
  Register();
  Register();
  const auto pages = PalettePages();
  EXPECT_EQ(std::count(pages.begin(), pages.end(), "Tavro"), 1);
  EXPECT_EQ(PaletteClasses("Tavro"), std::vector<const TClassInfo*>{&HalvaneClassInfo()});
  EXPECT_EQ(FindClass("THalvane"), &HalvaneClassInfo());
}

// The fields are read at their fixed offsets in a BMP file: file size at 2, width at 18, height at
// 22, bits per pixel at 28 and colours used at 46. The two headers together take 54 bytes, so the
// size check must stop the test before any of them is read.
TEST(HalvanePackage, ThePaletteImageIsA24By24BitmapOf16Colours) {
  Register();
  const std::vector<uint8_t>* bytes = FindResource("THALVANE");
  ASSERT_NE(bytes, nullptr);
  ASSERT_GE(bytes->size(), 54u);
  EXPECT_EQ((*bytes)[0], 'B');
  EXPECT_EQ((*bytes)[1], 'M');
  EXPECT_EQ(Read32(*bytes, 2), bytes->size());
  EXPECT_EQ(Read32(*bytes, 18), 24u);
  EXPECT_EQ(Read32(*bytes, 22), 24u);
  EXPECT_EQ((*bytes)[28] | (*bytes)[29] << 8, 4);
  EXPECT_EQ(Read32(*bytes, 46), 16u);
}

// The image is the pixel map kept with the package, pixel for pixel.
TEST(HalvanePackage, ThePaletteImageIsThePixelMap) {
  Register();
  TBitmap image;
  image.LoadFromBytes(*FindResource("THALVANE"), "THALVANE");
  ASSERT_EQ(image.Width(), 24);
  ASSERT_EQ(image.Height(), 24);

  std::ifstream map(HALVANE_SOURCE_DIR "/package/THALVANE.pixmap");
  ASSERT_TRUE(map);
  std::map<char, TPixel> colours;
  std::string line;
  // A negative row means the header is still being read; the "pixels" line sets it to 0, and from
  // then on each line is a row of keys.
  int row = -1;
  while (std::getline(map, line)) {
    if (row < 0) {
      std::istringstream words(line);
      std::string directive, key, hex;
      words >> directive >> key >> hex;
      if (directive == "colour") colours[key[0]] = static_cast<TPixel>(std::stoul(hex, nullptr, 16));
      if (directive == "pixels") row = 0;
      continue;
    }
    // Stops before a 25th row would ask the bitmap for a scan line it does not have.
    ASSERT_LT(row, 24);
    for (int x = 0; x < 24; ++x)
      EXPECT_EQ(image.ScanLine(row)[x], colours.at(line.at(static_cast<size_t>(x)))) << x << "," << row;
    ++row;
  }
  EXPECT_EQ(row, 24);
  EXPECT_LE(colours.size(), 16u);
}

// Runs the tool on a map and returns what it prints, errors included, because 2>&1 joins the two
// streams. exitCode becomes -1 when the pipe cannot be opened or the tool does not exit normally.
std::string RunTool(const std::string& mapPath, int& exitCode) {
  const std::string command = std::string(HALVANE_PALETTE_IMAGE_TOOL) + " '" + mapPath + "' '" +
                              testing::TempDir() + "/palette_out.cpp' 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  std::string output;
  char buffer[256];
  while (pipe && fgets(buffer, sizeof buffer, pipe)) output += buffer;
  const int status = pipe ? pclose(pipe) : -1;
  exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return output;
}

std::string Rows(int count, const std::string& row = std::string(24, 'A')) {
  std::string rows;
  for (int i = 0; i < count; ++i) rows += row + "\n";
  return rows;
}

TEST(HalvanePackage, AFaultyPixelMapIsNamedWithItsLine) {
  std::string seventeen;
  // The keys run from 'a' to 'q' and share one colour, so the limit of 16 is on keys, not on
  // distinct colours.
  for (int i = 0; i < 17; ++i) seventeen += "colour " + std::string(1, static_cast<char>('a' + i)) + " 000000\n";
  struct TCase {
    const char* Name;
    std::string Text;
    std::string Where;
    std::string What;
  };
  const TCase cases[] = {
      {"bad colour", "colour A 12345\npixels\n", ":1: ", "six hex digits"},
      {"key twice", "colour A 000000\ncolour A FFFFFF\n", ":2: ", "given twice"},
      {"seventeen colours", seventeen, ":17: ", "more than 16 colours"},
      {"unknown line", "# fine\nshade A 000000\n", ":2: ", "expected"},
      {"short row", "colour A 000000\npixels\n" + Rows(2) + std::string(23, 'A') + "\n", ":5: ",
       "23 keys, not 24"},
      {"unknown key", "colour A 000000\npixels\n" + Rows(1, std::string(23, 'A') + "Z"), ":3: ",
       "key 'Z' in column 24"},
      {"too few rows", "colour A 000000\npixels\n" + Rows(23), ":25: ", "only 23 of 24"},
      {"too many rows", "colour A 000000\npixels\n" + Rows(25), ":27: ", "more than 24"},
      {"no pixels", "colour A 000000\n", ":1: ", "no 'pixels'"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const std::string path = testing::TempDir() + "/faulty.pixmap";
    // The unnamed stream closes at the end of this statement, so the text is on disk before the
    // tool opens it.
    std::ofstream(path) << c.Text;
    int exitCode = 0;
    const std::string output = RunTool(path, exitCode);
    EXPECT_EQ(exitCode, 1);
    EXPECT_NE(output.find(path + c.Where), std::string::npos) << output;
    EXPECT_NE(output.find(c.What), std::string::npos) << output;
  }
}

}  // namespace
