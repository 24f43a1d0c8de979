// A small application on the class-library layer: a form with an image and a panel, rendered on
// the headless screen and written to a PNG file.
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>

#include <halvane/Halvane.h>

namespace {

// The parity of column plus row picks the colour: with cell 10, (10, 0) is dark and (10, 10) light
// again. The cell size must be positive, or the loops would not advance.
void DrawChecks(TBitmap& bitmap, int cell, TColor light, TColor dark) {
  TCanvas& canvas = bitmap.Canvas();
  for (int y = 0; y < bitmap.Height(); y += cell)
    for (int x = 0; x < bitmap.Width(); x += cell) {
      canvas.Brush().SetColor(((x / cell + y / cell) % 2) ? dark : light);
      canvas.FillRect(Rect(x, y, x + cell, y + cell));
    }
}

}  // namespace

int main(int argc, char** argv) {
  const std::string out = argc > 1 ? argv[1] : "hello_form.png";
  try {
    // Declared before the form, so the screen outlives it.
    THeadlessScreen screen;
    TForm form(nullptr);
    form.SetBounds(0, 0, 320, 160);
    form.SetCaption("Hello");

    auto* image = new TImage(&form);
    image->SetParent(&form);
    image->SetBounds(10, 10, 300, 90);
    TBitmap& picture = image->Picture().Bitmap();
    // Sized before drawing, because DrawChecks takes its extent from the bitmap.
    picture.SetSize(300, 90);
    DrawChecks(picture, 10, RGB(235, 235, 245), RGB(200, 205, 225));
    TCanvas& text = picture.Canvas();
    // A clear brush lets the checks show between the letters; DrawChecks left a coloured one.
    text.Brush().SetStyle(bsClear);
    // The font is set before the greeting is measured, or the centring would use the wrong size.
    text.Font().SetSize(12);
    text.Font().SetColor(clNavy);
    const AnsiString greeting = "Hello from the headless screen";
    text.TextOut((picture.Width() - text.TextWidth(greeting)) / 2,
                 (picture.Height() - text.TextHeight(greeting)) / 2, greeting);

    auto* panel = new TPanel(&form);
    panel->SetParent(&form);
    panel->SetBounds(10, 110, 300, 40);
    panel->SetColor(clTeal);

    screen.Show(form);
    // Runs the pending paints before the picture is saved.
    screen.ProcessMessages();
    screen.SaveToPng(form, out);
    std::cout << "wrote " << std::filesystem::absolute(out).string() << "\n";
  } catch (const std::exception& error) {
    std::cerr << "hello_form: " << error.what() << "\n";
    return 2;
  }
  return 0;
}
