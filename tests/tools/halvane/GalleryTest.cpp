/*
 * Checks that the gallery file holds the pictures its generator draws, and that saving it is
 * stable.
 */
#include <gtest/gtest.h>

#include "GalleryArt.h"
#include "GalleryForm.h"

namespace {

TEST(Gallery, HoldsThePicturesItsGeneratorDraws) {
  const std::string text = ReadWhole(GalleryPath);
  EXPECT_TRUE(PutGalleryArt(text, "gallery.dfm") == text)
      << "examples/gallery/gallery.dfm is out of date: run gallery_art examples/gallery/gallery.dfm";
}

TEST(Gallery, LoadsAndSavesToTheSameTextAgain) {
  auto gallery = LoadGallery();
  // Save is compared with save, so the file's own layout does not matter.
  const AnsiString written = SaveFormText(*gallery);
  auto again = LoadGalleryText(written);
  EXPECT_TRUE(SaveFormText(*again) == written);
}

}  // namespace
