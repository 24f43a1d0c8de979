/*
 * Exercises TBitmap through its sizes, pixels, transparency, copies, revision and files. Most
 * pictures are written as rows of letters: Paint turns them into pixels through the Colors legend,
 * and Picture turns the pixels back into letters to compare. Several tests depend on a bitmap that
 * has not been drawn on, or that holds a single value, so the order in which they read and write
 * it matters. Others count OnChange calls to show that an operation notifies once, or not at all
 * when it changes nothing or fails.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "PixelPicture.h"
#include <halvane/graphics/Bitmap.h>
#include <halvane/graphics/Canvas.h>
#include <halvane/graphics/ImageCodec.h>
#include "platform/graphics/Raster.h"

namespace {

const TLegend Colors{{'.', clWhite}, {'r', clRed}, {'g', clLime}, {'b', clBlue}, {'k', clBlack},
                     {'f', clBtnFace}};

// Each step works on the result of the one before: columns or rows cut off are gone, and added
// ones are white.
TEST(BitmapSizeTest, ResizingKeepsTheTopLeftAndAddsWhite) {
  TBitmap bitmap;
  Paint(bitmap, Colors, {"rgb", "bkr"});
  bitmap.SetSize(5, 3);
  EXPECT_EQ(Picture(bitmap, Colors), (TPicture{"rgb..", "bkr..", "....."}));
  bitmap.SetWidth(2);
  EXPECT_EQ(Picture(bitmap, Colors), (TPicture{"rg", "bk", ".."}));
  bitmap.SetHeight(1);
  EXPECT_EQ(Picture(bitmap, Colors), (TPicture{"rg"}));
}

// Each side is clamped by itself, so the other keeps its value, and one side of 0 is enough to
// make the bitmap empty.
TEST(BitmapSizeTest, NegativeSizesCountAsZero) {
  TBitmap bitmap(-4, 3);
  EXPECT_EQ(bitmap.Width(), 0);
  EXPECT_EQ(bitmap.Height(), 3);
  EXPECT_TRUE(bitmap.Empty());
  bitmap.SetSize(2, -1);
  EXPECT_EQ(bitmap.Width(), 2);
  EXPECT_EQ(bitmap.Height(), 0);
  EXPECT_TRUE(bitmap.Empty());
}

// At four bytes a pixel, 16384 x 4096 comes to exactly 256 MiB, so the first size passes the limit
// by a single column. The check has to come before any state changes, because the old picture must
// survive and OnChange must stay silent.
TEST(BitmapSizeTest, RefusesMoreThanTheLimitAndStaysAsItWas) {
  TBitmap bitmap;
  Paint(bitmap, Colors, {"rg", "bk"});
  int changes = 0;
  bitmap.OnChange = [&] { ++changes; };
  // 16385 x 4096 pixels is 64 KiB over the limit; INT_MAX squared overflows 32 bits.
  for (auto [width, height] : {std::pair{16385, 4096}, std::pair{INT_MAX, INT_MAX}}) {
    // A try block instead of EXPECT_THROW, because the message is checked too: it must name the
    // refused size and the limit.
    try {
      bitmap.SetSize(width, height);
      ADD_FAILURE() << width << " x " << height << " was accepted";
    } catch (const std::length_error& e) {
      EXPECT_THAT(e.what(), testing::HasSubstr(std::to_string(width) + " x " +
                                                std::to_string(height)));
      EXPECT_THAT(e.what(), testing::HasSubstr("256 MiB"));
    }
    EXPECT_EQ(Picture(bitmap, Colors), (TPicture{"rg", "bk"}));
  }
  EXPECT_EQ(changes, 0);
}

TEST(BitmapSizeTest, OnChangeOnlyWhenTheSizeChanges) {
  TBitmap bitmap(2, 2);
  int changes = 0;
  bitmap.OnChange = [&] { ++changes; };
  bitmap.SetSize(2, 2);
  bitmap.SetWidth(2);
  EXPECT_EQ(changes, 0);
  bitmap.SetSize(3, 2);
  bitmap.SetHeight(1);
  EXPECT_EQ(changes, 2);
  // A width of -1 becomes 0, which is a change from 3 x 1. The next call asks for 0 x 1, the size
  // the bitmap already has, so the count rises from 2 to 3 and not to 4.
  bitmap.SetSize(-1, 1);
  bitmap.SetSize(0, 1);
  EXPECT_EQ(changes, 3);
}

// A bitmap sized from nothing and never drawn reads as white through every way in, resized or
// copied on the way; a drawn one keeps the top-left part as usual.
TEST(BitmapSizeTest, ANeverDrawnBitmapIsWhiteToEveryReader) {
  TBitmap painted;
  Paint(painted, Colors, {"...", "..."});
  TBitmap fresh(5, 1);
  fresh.SetSize(3, 4);
  fresh.SetHeight(2);
  const TBitmap& constFresh = fresh;
  EXPECT_TRUE(constFresh.SamePixels(painted));

  TBitmap copy;
  TBitmap neverDrawn(3, 2);
  copy.Assign(&neverDrawn);
  EXPECT_EQ(Picture(copy, Colors), (TPicture{"...", "..."}));
  const TRawImage raw = TBitmap(3, 2).ToRawImage();
  EXPECT_EQ(raw.Pixels, std::vector<TPixel>(6, 0x00FFFFFF));
  // The bottom-left pixel is white, so white is the transparent colour, and the mask is white
  // wherever a pixel matches it: here everywhere.
  EXPECT_EQ(Picture(*TBitmap(3, 2).MaskHandle(), Colors), (TPicture{"...", "..."}));
  // Opacity needs one byte a pixel, 6 for 3 x 2, so 5 are refused.
  EXPECT_THROW(TBitmap(3, 2).SetAlpha(std::vector<uint8_t>(5, 255)), std::invalid_argument);

  // Drawing that covers a never-drawn bitmap whole leaves only what it drew; drawing that covers
  // a part leaves white around it.
  TBitmap source;
  Paint(source, Colors, {"rg", "bk"});
  TBitmap filled(2, 2);
  filled.Canvas().Brush().SetColor(clBlue);
  filled.Canvas().FillRect(Rect(0, 0, 2, 2));
  EXPECT_EQ(Picture(filled, Colors), (TPicture{"bb", "bb"}));
  TBitmap copied(2, 2);
  copied.Canvas().CopyRect(Rect(0, 0, 2, 2), source.Canvas(), Rect(0, 0, 2, 2));
  EXPECT_EQ(Picture(copied, Colors), (TPicture{"rg", "bk"}));
  TBitmap inverted(2, 2);
  BitBlt(inverted.Canvas(), 0, 0, 2, 2, source.Canvas(), 0, 0, NOTSRCCOPY);
  // ~ also sets the top byte, which BitBlt leaves clear, so the expected value is masked to 24
  // bits.
  EXPECT_EQ(inverted.ScanLine(0)[0], ~source.ScanLine(0)[0] & 0x00FFFFFFu);
  EXPECT_EQ(inverted.ScanLine(1)[1], 0x00FFFFFFu);
  TBitmap partly(3, 1);
  partly.Canvas().Brush().SetColor(clRed);
  partly.Canvas().FillRect(Rect(1, 0, 2, 1));
  EXPECT_EQ(Picture(partly, Colors), (TPicture{".r."}));

  TBitmap drawnLater(2, 2);
  drawnLater.Canvas().SetPixel(0, 0, clRed);
  drawnLater.SetSize(3, 1);
  EXPECT_EQ(Picture(drawnLater, Colors), (TPicture{"r.."}));
}

// A bitmap given one value holds it for every reader without storing it: resized it keeps
// the value in the part it keeps and is white in the new part, copied or drawn from it gives
// the value, and drawing on it leaves the value around what was drawn.
TEST(BitmapSizeTest, ASolidBitmapIsItsValueToEveryReader) {
  const TPixel red = ColorToPixel(clRed);
  TBitmap solid(3, 2);
  solid.SetSolid(red);
  TPixel value = 0;
  EXPECT_TRUE(solid.Solid(value));
  EXPECT_EQ(value, red);
  EXPECT_EQ(Picture(solid, Colors), (TPicture{"rrr", "rrr"}));
  // Once Picture has read it, the bitmap no longer reports a single value, so the checks of Solid
  // above have to come first.
  EXPECT_FALSE(solid.Solid(value));

  TBitmap stored;
  Paint(stored, Colors, {"rrr", "rrr"});
  // Gives each check a new solid bitmap that nothing has read or drawn on yet. Where the result is
  // used as a temporary, it lives to the end of the full expression, long enough for the call that
  // reads its canvas.
  const auto solidOf = [red](int width, int height) {
    auto bitmap = std::make_unique<TBitmap>(width, height);
    bitmap->SetSolid(red);
    return bitmap;
  };
  EXPECT_TRUE(solidOf(3, 2)->SamePixels(stored));
  auto resized = solidOf(3, 2);
  resized->SetSize(4, 1);
  EXPECT_EQ(Picture(*resized, Colors), (TPicture{"rrr."}));
  auto emptied = solidOf(3, 2);
  // At width 0 no pixel is left to keep, so growing again gives white and the old value does not
  // return.
  emptied->SetSize(0, 2);
  emptied->SetSize(2, 1);
  EXPECT_EQ(Picture(*emptied, Colors), (TPicture{".."}));
  TBitmap copy;
  copy.Assign(solidOf(2, 1).get());
  EXPECT_EQ(Picture(copy, Colors), (TPicture{"rr"}));
  EXPECT_EQ(solidOf(2, 1)->ToRawImage().Pixels, std::vector<TPixel>(2, red));

  TBitmap copied(4, 3);
  copied.Canvas().CopyRect(Rect(1, 1, 4, 3), solidOf(3, 2)->Canvas(), Rect(0, 0, 3, 2));
  EXPECT_EQ(Picture(copied, Colors), (TPicture{"....", ".rrr", ".rrr"}));
  TBitmap drawn(3, 2);
  drawn.Canvas().Draw(0, 0, *solidOf(3, 2));
  EXPECT_EQ(Picture(drawn, Colors), (TPicture{"rrr", "rrr"}));
  auto drawnOn = solidOf(3, 2);
  drawnOn->Canvas().SetPixel(1, 1, clBlue);
  EXPECT_EQ(Picture(*drawnOn, Colors), (TPicture{"rrr", "rbr"}));
  TBitmap inverted(1, 1);
  BitBlt(inverted.Canvas(), 0, 0, 1, 1, solidOf(1, 1)->Canvas(), 0, 0, NOTSRCCOPY);
  EXPECT_EQ(inverted.ScanLine(0)[0], ~red & 0x00FFFFFFu);
}

TEST(BitmapTransparencyTest, AutoFollowsTheBottomLeftPixel) {
  TBitmap bitmap;
  EXPECT_EQ(bitmap.TransparentColor(), clWhite);
  Paint(bitmap, Colors, {"rg", "bk"});
  EXPECT_EQ(bitmap.TransparentMode(), tmAuto);
  EXPECT_EQ(bitmap.TransparentColor(), clBlue);
  // Changing the pixel after the colour has been asked for shows that the automatic colour follows
  // the pixels as they are now. The bottom-left pixel is the first one of the last row.
  bitmap.ScanLine(1)[0] = RGBToPixel(RGB(1, 2, 3));
  EXPECT_EQ(bitmap.TransparentColor(), RGB(1, 2, 3));
}

TEST(BitmapTransparencyTest, AFixedColourStaysUntilClDefault) {
  TBitmap bitmap;
  Paint(bitmap, Colors, {"rg", "bk"});
  // Setting a colour also switches to tmFixed. Going to tmAuto and back keeps the colour that was
  // set; only clDefault returns the bitmap to automatic by way of the colour.
  bitmap.SetTransparentColor(clLime);
  EXPECT_EQ(bitmap.TransparentMode(), tmFixed);
  EXPECT_EQ(bitmap.TransparentColor(), clLime);
  bitmap.SetTransparentMode(tmAuto);
  EXPECT_EQ(bitmap.TransparentColor(), clBlue);
  bitmap.SetTransparentMode(tmFixed);
  EXPECT_EQ(bitmap.TransparentColor(), clLime);
  bitmap.SetTransparentColor(clDefault);
  EXPECT_EQ(bitmap.TransparentMode(), tmAuto);
  EXPECT_EQ(bitmap.TransparentColor(), clBlue);
}

TEST(BitmapTransparencyTest, MaskIsWhiteWherePixelsHaveTheTransparentColour) {
  const TLegend mask{{'W', clWhite}, {'K', clBlack}};
  TBitmap bitmap;
  Paint(bitmap, Colors, {"rbrg", "gbbr", "bgrr"});
  // The bottom-left pixel is blue, so the first row, rbrg, gives KWKK. After the colour is fixed
  // to red the same row gives WKWK, so the mask must follow a change of colour as well.
  EXPECT_EQ(Picture(*bitmap.MaskHandle(), mask), (TPicture{"KWKK", "KWWK", "WKKK"}));
  bitmap.SetTransparentColor(clRed);
  EXPECT_EQ(Picture(*bitmap.MaskHandle(), mask), (TPicture{"WKWK", "KKKW", "KKWW"}));
  // A fixed system colour matches the pixels of the colour it stands for.
  Paint(bitmap, Colors, {"fr", "rf"});
  bitmap.SetTransparentColor(clBtnFace);
  EXPECT_EQ(Picture(*bitmap.MaskHandle(), mask), (TPicture{"WK", "KW"}));
  bitmap.SetSize(0, 0);
  // A bitmap without pixels still has a mask object to ask, and that mask is empty.
  EXPECT_TRUE(bitmap.MaskHandle()->Empty());
}

TEST(BitmapAssignTest, CopiesPixelsAndTransparency) {
  TBitmap source;
  Paint(source, Colors, {"rgb", "kbr"});
  source.SetTransparentColor(clRed);
  // Starts at another size, so the copy has to take over the source's size as well; all of it
  // together is reported as one change.
  TBitmap copy(7, 7);
  int changes = 0;
  copy.OnChange = [&] { ++changes; };
  copy.Assign(&source);
  EXPECT_EQ(changes, 1);
  EXPECT_TRUE(copy.SamePixels(source));
  EXPECT_EQ(copy.TransparentMode(), tmFixed);
  EXPECT_EQ(copy.TransparentColor(), clRed);
  // Writing to the source afterwards must not reach the copy, whichever way the pixels are held.
  source.ScanLine(0)[0] = 0;
  EXPECT_FALSE(copy.SamePixels(source));

  // Assigning null clears the size and puts the transparency back to automatic, again with one
  // notification.
  copy.Assign(nullptr);
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(copy.Width(), 0);
  EXPECT_EQ(copy.Height(), 0);
  EXPECT_EQ(copy.TransparentMode(), tmAuto);
}

TEST(BitmapAssignTest, SelfAssignmentKeepsThePixels) {
  TBitmap bitmap;
  Paint(bitmap, Colors, {"rg"});
  // Clearing or resizing the target before reading the source would lose the picture here, as both
  // are the same object.
  bitmap.Assign(&bitmap);
  EXPECT_EQ(Picture(bitmap, Colors), (TPicture{"rg"}));
}

// Every way in that could change the pixels moves the revision; reading them does not.
TEST(BitmapRevisionTest, MovesAtEveryWayInForWriting) {
  struct TCase {
    const char* Name;
    std::function<void(TBitmap&)> Touch;
  };
  TBitmap other(2, 2);
  // The bitmap cannot see a write made through a pointer it has handed out, so the call that gives
  // the pointer must move the revision itself; PixelsForOverwrite counts even though nothing is
  // written. SetAlpha gets 12 bytes for the 4 x 3 pixels.
  const TCase cases[] = {
      {"ScanLine", [](TBitmap& b) { b.ScanLine(1)[0] = 0; }},
      {"Pixels", [](TBitmap& b) { b.Pixels()[0] = 0; }},
      {"PixelsForOverwrite", [](TBitmap& b) { b.PixelsForOverwrite(); }},
      {"SetSolid", [](TBitmap& b) { b.SetSolid(0); }},
      {"FillRect", [](TBitmap& b) { b.Canvas().FillRect(Rect(0, 0, 1, 1)); }},
      {"TextOut", [](TBitmap& b) { b.Canvas().TextOut(0, 0, "W"); }},
      {"SetSize", [](TBitmap& b) { b.SetSize(5, 3); }},
      {"SetAlpha", [](TBitmap& b) { b.SetAlpha(std::vector<uint8_t>(12, 9)); }},
      {"Assign", [&](TBitmap& b) { b.Assign(&other); }},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // A new bitmap for each case, so that no case benefits from what another one did.
    TBitmap bitmap(4, 3);
    const uint64_t before = bitmap.Revision();
    c.Touch(bitmap);
    EXPECT_NE(bitmap.Revision(), before);
  }
  TBitmap bitmap(4, 3);
  bitmap.Canvas().Brush().SetColor(clBlue);
  bitmap.Canvas().FillRect(Rect(0, 0, 4, 3));
  const uint64_t drawn = bitmap.Revision();
  // The const reference picks the ScanLine that only reads; called on the bitmap itself, it would
  // count as a way in for writing and move the revision.
  const TBitmap& reader = bitmap;
  EXPECT_EQ(reader.ScanLine(2)[3], RGBToPixel(clBlue));
  EXPECT_TRUE(reader.SamePixels(bitmap));
  bitmap.SetSize(4, 3);
  EXPECT_EQ(bitmap.Revision(), drawn);
}

TEST(BitmapCanvasTest, OneCanvasForTheBitmapsLife) {
  TBitmap bitmap(3, 3);
  TCanvas& canvas = bitmap.Canvas();
  EXPECT_EQ(&canvas, &bitmap.Canvas());
  bitmap.SetSize(5, 4);
  // The reference taken before the resize is still valid, and its clip has grown to the new size.
  EXPECT_EQ(canvas.Surface().Clip, Rect(0, 0, 5, 4));
}

class BitmapFileTest : public testing::Test {
 protected:
  void SetUp() override {
    // The seed and the test's name are part of the path, so tests of this fixture do not share a
    // directory.
    FDir = std::filesystem::temp_directory_path() /
           ("halvane-raster-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
            "-" + testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an interrupted run may have left under the same name, so that each test starts
    // with an empty directory.
    std::filesystem::remove_all(FDir);
    std::filesystem::create_directories(FDir);
  }
  void TearDown() override { std::filesystem::remove_all(FDir); }
  AnsiString PathOf(const char* name) const { return (FDir / name).string(); }

  std::filesystem::path FDir;
};

TEST_F(BitmapFileTest, RoundTripsThroughTheFormatOfTheExtension) {
  struct TCase {
    const char* Name;
    bool Png;
  };
  TBitmap image;
  Paint(image, Colors, {"rgb.", "kbrf", "ffgk"});
  // Only the last extension counts, without regard to case: b.PnG is written as PNG, while
  // d.png.dat and a name with no extension become BMP.
  for (const TCase& c : {TCase{"a.png", true}, TCase{"b.PnG", true}, TCase{"c.bmp", false},
                         TCase{"d.png.dat", false}, TCase{"noextension", false}}) {
    image.SaveToFile(PathOf(c.Name));
    const std::vector<uint8_t> bytes = ImageCodec::ReadFile(PathOf(c.Name));
    // Stops here on a short file, as the next lines read the first four bytes. A PNG has its
    // letters at positions 1 to 3, after the byte 0x89.
    ASSERT_GE(bytes.size(), 4u) << c.Name;
    EXPECT_EQ(bytes[1] == 'P' && bytes[2] == 'N' && bytes[3] == 'G', c.Png) << c.Name;
    EXPECT_EQ(bytes[0] == 'B' && bytes[1] == 'M', !c.Png) << c.Name;

    // Starts with another size and a fixed colour, so that the load has to replace both: the
    // transparency goes back to automatic, and OnChange is called once.
    TBitmap loaded(1, 1);
    loaded.SetTransparentColor(clLime);
    int changes = 0;
    loaded.OnChange = [&] { ++changes; };
    loaded.LoadFromFile(PathOf(c.Name));
    EXPECT_TRUE(loaded.SamePixels(image)) << c.Name;
    EXPECT_EQ(loaded.TransparentMode(), tmAuto) << c.Name;
    EXPECT_EQ(changes, 1) << c.Name;
  }
}

TEST_F(BitmapFileTest, BmpBytesLoadBack) {
  TBitmap image;
  Paint(image, Colors, {"rg", "bk", "f."});
  TBitmap loaded;
  loaded.LoadFromBytes(image.SaveToBmpBytes(), "Bitmap.Data");
  EXPECT_TRUE(loaded.SamePixels(image));
}

// Tries three failures in a row on one bitmap: no file, a damaged file and bytes of no known
// format. Loading has to decode fully before it touches the bitmap, or one of the checks in
// between would see a difference.
TEST_F(BitmapFileTest, AFailedLoadKeepsTheOldImage) {
  {
    // The block closes the stream, so that the bytes are on disk before the load. The signature is
    // a valid one, so the failure comes after the format has been recognised.
    std::ofstream out(PathOf("broken.png"), std::ios::binary);
    out << "\x89PNG\r\n\x1a\n but nothing after the signature";
  }
  TBitmap bitmap;
  Paint(bitmap, Colors, {"rg", "bk"});
  // Under automatic transparency the colour would be blue, from the bottom-left pixel. Fixing it
  // to red makes a reset by a failed load visible.
  bitmap.SetTransparentColor(clRed);
  int changes = 0;
  bitmap.OnChange = [&] { ++changes; };
  // The count of changes is never reset, so each call covers all the loads tried so far.
  const auto expectUnchanged = [&](const char* what) {
    EXPECT_EQ(Picture(bitmap, Colors), (TPicture{"rg", "bk"})) << what;
    EXPECT_EQ(bitmap.TransparentColor(), clRed) << what;
    EXPECT_EQ(changes, 0) << what;
  };

  try {
    bitmap.LoadFromFile(PathOf("missing.bmp"));
    ADD_FAILURE() << "a missing file loaded";
  } catch (const EImageError& e) {
    EXPECT_THAT(e.what(), testing::HasSubstr("missing.bmp"));
  }
  expectUnchanged("missing file");

  EXPECT_THROW(bitmap.LoadFromFile(PathOf("broken.png")), EImageError);
  expectUnchanged("broken file");

  try {
    bitmap.LoadFromBytes({'n', 'o', 'p', 'e'}, "Glyph.Data");
    ADD_FAILURE() << "garbage loaded";
  } catch (const EImageError& e) {
    // With no file involved, the name passed along with the bytes is what the message must carry.
    EXPECT_THAT(e.what(), testing::HasSubstr("Glyph.Data"));
  }
  expectUnchanged("garbage bytes");
}

}  // namespace
