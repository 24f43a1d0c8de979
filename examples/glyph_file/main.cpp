// A glyph loaded from a file: arrows.bmp holds four 24 x 24 cells side by side (up, disabled,
// down, hover), and its bottom-left colour is the one left transparent. Four buttons show the
// four cells: one up, one disabled, one held down and one under the pointer; the form is
// written to a PNG file.
#include <filesystem>
#include <iostream>
#include <string>

#include <halvane/Halvane.h>

namespace {

THalvane* ArrowButton(TForm& form, const TBitmap& glyph, int left, const AnsiString& caption) {
  auto* button = new THalvane(&form);  // owned and freed by the form
  button->SetParent(&form);
  button->SetBounds(left, 10, 90, 70);
  button->SetBitmap(&glyph);  // copied: the glyph stays the caller's
  button->SetBitmapNumber(bn4);
  button->SetCaption(caption);
  return button;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string glyphPath = argc > 1 ? argv[1] : EXAMPLES_DIR "/glyph_file/arrows.bmp";
  const std::string out = argc > 2 ? argv[2] : "glyph_file.png";
  try {
    TBitmap glyph;
    glyph.LoadFromFile(glyphPath);  // BMP or PNG; a bad file throws EImageError naming it

    THeadlessScreen screen;
    TForm form(nullptr);
    form.SetBounds(0, 0, 400, 90);
    ArrowButton(form, glyph, 10, "Up");
    ArrowButton(form, glyph, 105, "Disabled")->SetState(stDisabled);
    THalvane* down = ArrowButton(form, glyph, 200, "Down");
    down->SetAllowDown(true);  // a toggle, left down
    down->SetState(stDown);
    ArrowButton(form, glyph, 295, "Hover");

    screen.Show(form);
    form.PointerMove(340, 45);  // the pointer rests on the last button: its hover cell shows
    screen.ProcessMessages();
    screen.SaveToPng(form, out);
    std::cout << "wrote " << std::filesystem::absolute(out).string() << "\n";
  } catch (const std::exception& error) {
    std::cerr << "glyph_file: " << error.what() << "\n";
    return 2;
  }
  return 0;
}
