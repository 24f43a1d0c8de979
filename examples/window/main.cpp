// A THalvane in a real window: a push button that counts its clicks in its caption, on an X11
// screen, until the window is closed.
#include <iostream>
#include <string>

#include <halvane/Halvane.h>
#include <halvane/screen/x11/X11Screen.h>

int main() {
  AnsiString error;
  std::unique_ptr<TX11Screen> screen = TX11Screen::Open(nullptr, error);
  if (!screen) {
    std::cerr << "window: " << error << "\n";
    return 2;
  }
  TForm form(nullptr);
  form.SetBounds(0, 0, 240, 100);
  form.SetCaption("Halvane in a window");

  auto* button = new THalvane(&form);  // owned and freed by the form
  button->SetParent(&form);
  button->SetBounds(40, 20, 160, 60);
  button->SetCaption("Click me");
  int clicks = 0;
  button->OnClick = [&](TObject*) { button->SetCaption("Clicked " + std::to_string(++clicks)); };

  screen->Show(form);
  screen->Run();  // until the window is closed
  return 0;
}
