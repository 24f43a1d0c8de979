/*
 * Builds picture streams in memory, places them as hexadecimal data in a small form text, and
 * checks what is drawn on a headless screen and what a save writes back. Helpers wrap encoded
 * images in the class name and optional byte count that the format puts before them; TShownForm
 * then loads, shows and paints the form so that single pixels can be read. Most tests go round
 * twice, from data to form to saved data, and compare bytes or pixels. Broken and unsupported
 * streams are checked by the position and start of their messages.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>

#include "FormTestText.h"
#include "platform/graphics/image/PictureBuilders.h"
#include <halvane/controls/Form.h>
#include <halvane/controls/Image.h>
#include <halvane/controls/StandardClasses.h>
#include <halvane/controls/forms/FormFiles.h>
#include <halvane/graphics/ImageCodec.h>
#include <halvane/screen/headless/HeadlessScreen.h>

namespace {

// Puts the class name before the data as one length byte followed by the characters: for TIcon
// that is 5, then the five letters. With a single byte for the length, a name can have at most 255
// characters.
std::vector<uint8_t> Named(const AnsiString& className, const std::vector<uint8_t>& data) {
  std::vector<uint8_t> out{static_cast<uint8_t>(className.size())};
  out.insert(out.end(), className.begin(), className.end());
  return Joined(out, data);
}

// Puts the size of the data before it as four bytes, lowest first, so 6 bytes of data are preceded
// by 06 00 00 00. Used inside Named, the count stands after the class name and covers the image
// bytes alone.
std::vector<uint8_t> Counted(const std::vector<uint8_t>& data) { return Joined(LittleEndian32(data.size()), data); }

// A white form with one image at (10, 20) whose Picture.Data holds data.
AnsiString ImageForm(const std::vector<uint8_t>& data, const AnsiString& extra = "") {
  return "object F: TForm\n"
         "  ClientWidth = 60\n"
         "  ClientHeight = 60\n"
         "  Color = clWhite\n"
         "  object I: TImage\n"
         "    Left = 10\n"
         "    Top = 20\n"
         "    Width = 16\n"
         "    Height = 16\n" +
         extra + "    Picture.Data = {" + Hex(data) + "}\n  end\nend\n";
}

// The loaded form, shown on a headless screen.
struct TShownForm {
  // Root is declared before Screen, so it is loaded before the screen shows it, and the screen is
  // destroyed while the form still exists. The messages have to be processed here because painting
  // happens there, and At would otherwise read an unpainted surface.
  explicit TShownForm(const AnsiString& text, const TFormLoadOptions& options = {})
      : Root(LoadFormText(text, "pictures.dfm", options)) {
    Screen.Show(Form());
    Screen.ProcessMessages();
  }
  TForm& Form() { return static_cast<TForm&>(*Root); }
  TImage& Image() { return static_cast<TImage&>(*Root->FindComponent("I")); }
  // Takes form coordinates, so a pixel of the image is found by adding the image's own position,
  // 10 and 20. The surface stores TPixel values, which are converted for comparison with the
  // colour constants.
  TColor At(int x, int y) { return PixelToRGB(Form().Surface().ScanLine(y)[x]); }
  std::unique_ptr<TComponent> Root;
  THeadlessScreen Screen;
};

// The Picture.Data that a save of the loaded form writes.
std::vector<uint8_t> SavedPictureData(TShownForm& shown) {
  // Asks for the one property directly instead of saving the whole form. No entry means that the
  // picture would not be written, which comes back as an empty vector.
  const std::vector<TFormProperty> saved = PropertyToForm(shown.Image(), *ImageClassInfo().FindProperty("Picture"));
  return saved.empty() ? std::vector<uint8_t>() : saved[0].Value.Bytes;
}

// Compares the three colour channels one by one, which leaves room for lossy formats: with a
// tolerance of 12, 0x0508F8 passes for red, 0x0000FF, as the channels differ by 5, 8 and 7. The
// channels are cast to int so that a difference below zero does not wrap.
void ExpectClose(TColor actual, TColor expected, int tolerance) {
  for (int shift : {0, 8, 16})
    EXPECT_LE(std::abs(static_cast<int>((actual >> shift) & 0xFF) - static_cast<int>((expected >> shift) & 0xFF)), tolerance)
        << std::hex << actual << " against " << expected;
}

class FormPictures : public testing::Test {
 protected:
  void SetUp() override { RegisterStandardClasses(); }
};

struct TLayoutCase {
  const char* Name;
  std::vector<uint8_t> Data;  // Picture.Data
  int Tolerance;
  bool SameBytes;  // a save writes Data itself (every class but TBitmap, which writes its pixels)
};

// Every picture class in every layout its writers use, drawn where the image is, and written
// back as it came.
TEST_F(FormPictures, EveryClassInEveryLayoutIsDrawnAndWrittenBack) {
  const TRawImage four = FourColourImage();
  const std::vector<uint8_t> bmp = ImageCodec::EncodeBmp(four), png = ImageCodec::EncodePng(four);
  const std::vector<uint8_t> jpeg = BuildJpeg(four), gif = FourColourGif();
  const std::vector<uint8_t> ico = BuildIco({{16, 16, IconBitmap(four, 24)}});
  // The JPEG cases have a tolerance of 12 since that format does not keep colours exactly; the
  // others must match exactly. The bare TBitmap is the one case whose saved bytes may differ from
  // what was read.
  const TLayoutCase cases[] = {
      {"TBitmap counted", Named("TBitmap", Counted(bmp)), 0, true},
      {"TBitmap bare", Named("TBitmap", bmp), 0, false},
      {"TPngImage bare", Named("TPngImage", png), 0, true},
      {"TPngImage counted", Named("TPngImage", Counted(png)), 0, true},
      {"TPortableNetworkGraphic counted", Named("TPortableNetworkGraphic", Counted(png)), 0, true},
      {"TJPEGImage counted", Named("TJPEGImage", Counted(jpeg)), 12, true},
      {"TJpegImage counted", Named("TJpegImage", Counted(jpeg)), 12, true},
      {"TJPEGImage bare", Named("TJPEGImage", jpeg), 12, true},
      {"TGIFImage bare", Named("TGIFImage", gif), 0, true},
      {"TGIFImage counted", Named("TGIFImage", Counted(gif)), 0, true},
      {"TIcon bare", Named("TIcon", ico), 0, true},
      {"TIcon counted", Named("TIcon", Counted(ico)), 0, true},
      {"class name in another case", Named("tpngimage", png), 0, true},
  };
  for (const TLayoutCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TShownForm shown(ImageForm(c.Data));
    // The points 4 and 12 lie in the middle of the 8 by 8 quarters, away from the borders where
    // JPEG colours run into each other. The two white checks are just outside the image, at its
    // left edge and past its lower right corner.
    ExpectClose(shown.At(10 + 4, 20 + 4), clRed, c.Tolerance);
    ExpectClose(shown.At(10 + 12, 20 + 4), clLime, c.Tolerance);
    ExpectClose(shown.At(10 + 4, 20 + 12), clBlue, c.Tolerance);
    ExpectClose(shown.At(10 + 12, 20 + 12), clYellow, c.Tolerance);
    EXPECT_EQ(shown.At(9, 20), clWhite);
    EXPECT_EQ(shown.At(10 + 16, 20 + 16), clWhite);

    const std::vector<uint8_t> saved = SavedPictureData(shown);
    if (c.SameBytes) {
      EXPECT_EQ(saved, c.Data);
    }
    // Loading the saved data again matters most where the first save changed the bytes: the new
    // form must be stable from then on and show the same pixels.
    TShownForm again(ImageForm(saved));
    EXPECT_EQ(SavedPictureData(again), saved) << "a second save writes what the first wrote";
    EXPECT_TRUE(again.Image().Picture().Graphic().SamePixels(shown.Image().Picture().Graphic()));
  }
}

struct TDrawnCase {
  const char* Name;
  int Width;
  std::function<void(TBitmap&)> Draw;
};

// The Picture.Data that a save of the whole form writes, which takes what was read while it
// still holds.
std::vector<uint8_t> SavedFormPictureData(TShownForm& shown) {
  // Writes the form as text and parses that text again, so the bytes are those a file would hold.
  // The image is the form's first child, and its data appears under the dotted name Picture.Data.
  const TFormObject saved = ParseForm(SaveFormText(*shown.Root), "saved.dfm");
  for (const TFormProperty& property : saved.Children.at(0).Properties)
    if (property.Name == "Picture.Data") return property.Value.Bytes;
  return {};
}

// A picture drawn on after loading, however little, is written as it is now; one left alone is
// written as read.
TEST_F(FormPictures, APictureDrawnOnAfterLoadingIsWrittenAsItIsNow) {
  // Exchanging two pixels leaves the same values in the row in another order, so a change check
  // that merely added the pixels up would miss it.
  const auto swap = [](TBitmap& b, int x1, int x2) { std::swap(b.ScanLine(0)[x1], b.ScanLine(0)[x2]); };
  // The cases aim at a check that handles several pixels at a time: a change inside a full row,
  // one in the last column of a 13 pixel row, and swaps at distances of two and eight columns.
  const TDrawnCase cases[] = {
      {"one pixel of a row of whole steps", 16, [](TBitmap& b) { b.Canvas().SetPixel(3, 1, clRed); }},
      {"one pixel past the last whole step of a row", 13, [](TBitmap& b) { b.Canvas().SetPixel(12, 2, clRed); }},
      {"two pixels that change places", 16, [&swap](TBitmap& b) { swap(b, 0, 2); }},
      {"two pixels a step apart that change places", 16, [&swap](TBitmap& b) { swap(b, 1, 9); }},
  };
  for (const TDrawnCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TRawImage raw;
    raw.Width = c.Width;
    raw.Height = 3;
    // The colour grows with the column and the row without overflowing a channel: red reaches 0x10
    // + 15 * 0x0A = 0xA6. No two pixels are equal, so every swap is a real change.
    for (int y = 0; y < raw.Height; ++y)
      for (int x = 0; x < raw.Width; ++x) raw.Pixels.push_back(0x102030u + static_cast<TPixel>(x) * 0x0A0000u + static_cast<TPixel>(y) * 0x0B00u);
    const std::vector<uint8_t> data = Named("TBitmap", Counted(ImageCodec::EncodeBmp(raw)));
    TShownForm shown(ImageForm(data));
    // This save comes before the drawing, to show that an untouched picture gives back its
    // original bytes and that the later difference is due to the drawing alone.
    EXPECT_EQ(SavedFormPictureData(shown), data);
    TBitmap& bitmap = shown.Image().Picture().Bitmap();
    c.Draw(bitmap);
    const std::vector<uint8_t> saved = SavedFormPictureData(shown);
    EXPECT_NE(saved, data);
    TShownForm again(ImageForm(saved));
    EXPECT_TRUE(again.Image().Picture().Graphic().SamePixels(bitmap));
  }
}

// The first pixel is red but fully clear, so a reader that ignored the alpha values would draw it
// red. The second has alpha 128 and blends with the form to about half red, half white.
std::vector<uint8_t> HalfRedPng() {
  TRawImage image;
  image.Width = 2;
  image.Height = 1;
  image.Pixels = {0xFF0000, 0xFF0000};
  image.Alpha = {0, 128};
  return ImageCodec::EncodePng(image);
}

TRawImage ClearAndRed() {
  TRawImage image;
  image.Width = 2;
  image.Height = 1;
  image.Pixels = {0x000000, 0xFF0000};
  image.Alpha = {0, 255};
  return image;
}

struct TClearCase {
  const char* Name;
  std::vector<uint8_t> Data;
  TColor Second;  // the second pixel; the first is clear
};

// Clear pixels show the white form beneath, partly clear ones blend with it; Transparent, a
// TBitmap's setting, changes nothing here.
TEST_F(FormPictures, TransparentPixelsShowTheFormBeneath) {
  // The half clear pixel over white gives 255 in red and 255 - 128 = 127 in green and blue; the
  // expected 128 is within the tolerance of 1 used below. The other cases have a second pixel that
  // is fully opaque.
  const TClearCase cases[] = {
      {"palette PNG", Named("TPngImage", PalettePngWithClearIndex({0, 0, 0}, {0xFF, 0, 0})), clRed},
      {"alpha PNG", Named("TPngImage", HalfRedPng()), RGB(255, 128, 128)},
      {"GIF", Named("TGIFImage", BuildGif(2, 1, {0x000000, 0xFF0000}, {0, 1}, 0)), clRed},
      {"icon", Named("TIcon", BuildIco({{2, 1, IconBitmap(ClearAndRed(), 24)}})), clRed},
  };
  for (const TClearCase& c : cases)
    for (const char* transparent : {"", "    Transparent = True\n"}) {
      SCOPED_TRACE(AnsiString(c.Name) + (*transparent ? ", Transparent" : ""));
      TShownForm shown(ImageForm(c.Data, transparent));
      EXPECT_EQ(shown.At(10, 20), clWhite);
      ExpectClose(shown.At(11, 20), c.Second, 1);
    }
}

// An icon shows the image that best fits the control: the largest that fits, else the smallest.
TEST_F(FormPictures, IconShowsTheImageThatBestFits) {
  TRawImage large = FourColourImage();
  TRawImage small;
  small.Width = small.Height = 8;
  small.Pixels.assign(64, 0x00FF00FF);
  const std::vector<uint8_t> ico = BuildIco({{16, 16, IconBitmap(large, 24)}, {8, 8, IconBitmap(small, 24)}});
  // With a side of 16 the large image fits and its red corner shows. At 12 just the 8 by 8 one
  // fits, and at 4 neither does, so the smallest is taken.
  for (const auto& [side, expected] : {std::pair{16, clRed}, std::pair{12, clFuchsia}, std::pair{4, clFuchsia}}) {
    SCOPED_TRACE(side);
    TShownForm shown(ImageForm(Named("TIcon", ico)));
    shown.Image().SetBounds(10, 20, side, side);
    // The new bounds take effect on the surface when the form is painted again, so the messages
    // must be processed before the pixel is read.
    shown.Screen.ProcessMessages();
    EXPECT_EQ(shown.At(10, 20), expected);
  }
}

struct TBadCase {
  const char* Name;
  std::vector<uint8_t> Data;
  const char* Expected;  // after "pictures.dfm:10:20: "
};

// A stream that ends early is refused at the Data property, naming the class.
TEST_F(FormPictures, TruncatedStreamsAreRefusedWithTheirPlace) {
  const TRawImage four = FourColourImage();
  // Works on a copy and drops the last 30 bytes, so the input has to be longer than that. The
  // start of the stream stays intact, and the reader gets past the header before it runs out of
  // data.
  const auto cut = [](std::vector<uint8_t> bytes) {
    bytes.resize(bytes.size() - 30);
    return bytes;
  };
  // The order of cut and Counted decides which check is reached. Cutting after counting leaves a
  // count 30 larger than the data, and the count itself is refused; counting after the cut gives a
  // matching count, and the image reader finds the missing end.
  const TBadCase cases[] = {
      {"TBitmap", Named("TBitmap", cut(ImageCodec::EncodeBmp(four))), "Picture.Data (TBitmap): truncated pixel data"},
      {"TPngImage", Named("TPngImage", cut(ImageCodec::EncodePng(four))), "Picture.Data (TPngImage): truncated PNG data"},
      {"counted TPortableNetworkGraphic",
       Named("TPortableNetworkGraphic", cut(Counted(ImageCodec::EncodePng(four)))),
       "Picture.Data (TPortableNetworkGraphic): truncated: the byte count announces"},
      {"TJPEGImage", Named("TJPEGImage", Counted(cut(BuildJpeg(four)))), "Picture.Data (TJPEGImage): truncated JPEG data"},
      {"TGIFImage", Named("TGIFImage", cut(FourColourGif())), "Picture.Data (TGIFImage): truncated GIF data"},
      {"TIcon", Named("TIcon", cut(BuildIco({{16, 16, IconBitmap(four, 24)}}))), "Picture.Data (TIcon): truncated icon"},
  };
  for (const TBadCase& c : cases) {
    SCOPED_TRACE(c.Name);
    try {
      LoadFormText(ImageForm(c.Data), "pictures.dfm");
      ADD_FAILURE() << "loaded";
    } catch (const EFormError& e) {
      // Expected is compared as a prefix after the fixed position, so a message may go on with
      // details such as numbers.
      EXPECT_EQ(AnsiString(e.what()).rfind(AnsiString("pictures.dfm:10:20: ") + c.Expected, 0), 0u) << e.what();
    }
  }
}

// A class not read here stops the load, named; under SkipUnknown it is a warning and the rest of
// the form stays.
TEST_F(FormPictures, UnreadClassIsAnErrorOrUnderSkipUnknownAWarning) {
  const AnsiString text = ImageForm(Named("TMetafile", {0xD7, 0xCD, 0xC6, 0x9A, 0, 0}));
  try {
    LoadFormText(text, "pictures.dfm");
    ADD_FAILURE() << "loaded";
  } catch (const EFormError& e) {
    EXPECT_EQ(AnsiString(e.what()).rfind("pictures.dfm:10:20: Picture.Data: a TMetafile picture cannot be read here", 0), 0u)
        << e.what();
  }
  std::vector<AnsiString> warnings;
  TFormLoadOptions options;
  options.SkipUnknown = true;
  options.Warning = [&](const AnsiString& line) { warnings.push_back(line); };
  TShownForm shown(text, options);
  EXPECT_EQ(shown.Image().Left(), 10);
  EXPECT_TRUE(shown.Image().Picture().Empty());
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_EQ(warnings[0], "pictures.dfm:10:20: warning: Picture.Data: a TMetafile picture cannot be read here; skipped");
  // The picture is empty in the live form, yet the save must still contain the six bytes given
  // above, so that loading and saving does not lose a picture that cannot be shown.
  EXPECT_NE(SaveFormText(*shown.Root).find("D7CDC69A0000"), AnsiString::npos) << "kept as read";
}

// The form's own icon is read as the window's icon and written back as it came.
TEST_F(FormPictures, FormIconIsReadAndWrittenBack) {
  const std::vector<uint8_t> ico = BuildIco({{16, 16, IconBitmap(FourColourImage(), 24)}});
  // A form's icon has a fixed class, so no class name precedes the data, but the byte count may or
  // may not be there. Both forms are read, and each is written back in its own layout.
  for (const std::vector<uint8_t>& data : {ico, Counted(ico)}) {
    const AnsiString text = "object F: TForm\n  ClientWidth = 20\n  ClientHeight = 20\n  Icon.Data = {" + Hex(data) + "}\nend\n";
    const std::unique_ptr<TComponent> root = LoadFormText(text, "icon.dfm");
    const TForm& form = static_cast<TForm&>(*root);
    ASSERT_EQ(form.Icon().Class(), TPictureClass::Icon);
    EXPECT_EQ(PixelToRGB(form.Icon().Graphic().ScanLine(0)[0]), clRed);
    const std::vector<TFormProperty> saved = PropertyToForm(*root, *FormClassInfo().FindProperty("Icon"));
    // Asserted, not just expected, because the next line reads the first entry.
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].Value.Bytes, data);
  }
}

}  // namespace
