// Writes the gallery's pictures into its form file:
//   gallery_art examples/gallery/gallery.dfm
// rewrites the file in place; with --check it only says whether the file is up to date (exit 1
// when it is not).
#include <exception>
#include <iostream>

#include "GalleryArt.h"
#include <halvane/graphics/ImageCodec.h>

int main(int argc, char** argv) {
  const bool check = argc == 3 && AnsiString(argv[1]) == "--check";
  if (argc != 2 && !check) {
    std::cerr << "usage: gallery_art [--check] gallery.dfm\n";
    return 2;
  }
  const AnsiString path = argv[argc - 1];
  try {
    const std::vector<uint8_t> bytes = ImageCodec::ReadFile(path);
    const AnsiString text(bytes.begin(), bytes.end());
    const AnsiString drawn = PutGalleryArt(text, path);
    if (check) {
      if (drawn == text) return 0;
      std::cerr << path << ": the pictures are out of date; run gallery_art " << path << "\n";
      return 1;
    }
    if (drawn != text) ImageCodec::WriteFile(path, std::vector<uint8_t>(drawn.begin(), drawn.end()));
  } catch (const std::exception& error) {
    std::cerr << error.what() << "\n";
    return 2;
  }
  return 0;
}
