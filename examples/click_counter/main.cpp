// A THalvane in code: a push button whose OnClick counts, clicked twice through the form's own
// input routing on the headless screen, then written to a PNG file.
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>

#include <halvane/Halvane.h>

int main(int argc, char** argv) {
  const std::string out = argc > 1 ? argv[1] : "click_counter.png";
  try {
    THeadlessScreen screen;
    TForm form(nullptr);
    form.SetBounds(0, 0, 200, 80);
    form.SetCaption("Click counter");

    auto* button = new THalvane(&form);  // owned and freed by the form
    button->SetParent(&form);
    button->SetBounds(40, 10, 120, 60);
    button->SetCaption("Not clicked yet");
    int clicks = 0;
    button->OnClick = [&](TObject*) {
      ++clicks;
      button->SetCaption("Clicked " + std::to_string(clicks) + (clicks == 1 ? " time" : " times"));
    };

    screen.Show(form);
    screen.ProcessMessages();
    for (int i = 0; i < 2; ++i) {
      form.PointerMove(100, 40);
      form.PointerDown(mbLeft, 100, 40);
      form.PointerUp(mbLeft, 100, 40);
      screen.ProcessMessages();
    }
    screen.SaveToPng(form, out);
    std::cout << button->Caption() << "; wrote " << std::filesystem::absolute(out).string() << "\n";
  } catch (const std::exception& error) {
    std::cerr << "click_counter: " << error.what() << "\n";
    return 2;
  }
  return 0;
}
