// An application of Halvane as its users write one: only the umbrella header, a form in code
// with a toggle in a radio group, rendered on the headless screen to the PNG file named.
#include <iostream>

#include <halvane/Halvane.h>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: consumer OUT.png\n";
    return 2;
  }
  try {
    RegisterStandardClasses();
    Register();
    THeadlessScreen screen;
    TForm form(nullptr);
    form.SetBounds(0, 0, 160, 60);
    auto* button = new THalvane(&form);
    button->SetParent(&form);
    button->SetBounds(10, 10, 140, 40);
    button->SetAllowSubAndSuperChars(true);
    button->SetCaption("H^2^O");
    button->SetGroupIndex(1);
    button->SetAllowDown(true);
    button->SetState(stDown);
    screen.Show(form);
    screen.ProcessMessages();
    screen.SaveToPng(form, argv[1]);
  } catch (const std::exception& error) {
    std::cerr << "consumer: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
