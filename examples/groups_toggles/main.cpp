// Groups and toggles: three buttons of one group act as radio buttons (a click puts one down and
// the others up), a button of its own with AllowDown toggles, and a group with AllowAllUp lets
// its one button be clicked up again. Each click prints the buttons that are down; the form is
// written to a PNG file.
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include <halvane/Halvane.h>

namespace {

THalvane* Button(TForm& form, const AnsiString& name, int left, int top) {
  auto* button = new THalvane(&form);  // owned and freed by the form
  button->SetParent(&form);
  button->SetName(name);
  button->SetCaption(name);
  button->SetBounds(left, top, 80, 32);
  return button;
}

void Click(TForm& form, THeadlessScreen& screen, const THalvane& button) {
  const int x = button.Left() + button.Width() / 2;
  const int y = button.Top() + button.Height() / 2;
  form.PointerMove(x, y);
  form.PointerDown(mbLeft, x, y);
  form.PointerUp(mbLeft, x, y);
  screen.ProcessMessages();
}

}  // namespace

int main(int argc, char** argv) {
  const std::string out = argc > 1 ? argv[1] : "groups_toggles.png";
  try {
    THeadlessScreen screen;
    TForm form(nullptr);
    form.SetBounds(0, 0, 370, 100);

    // A radio group: same GroupIndex, one down at a time; clicking the one down keeps it down.
    std::vector<THalvane*> buttons;
    for (const char* name : {"Red", "Green", "Blue"}) {
      THalvane* button = Button(form, name, 10 + 90 * static_cast<int>(buttons.size()), 10);
      button->SetGroupIndex(1);
      buttons.push_back(button);
    }
    buttons[0]->SetState(stDown);
    // A toggle: no group, AllowDown; each click flips it.
    THalvane* bold = Button(form, "Bold", 280, 10);
    bold->SetAllowDown(true);
    buttons.push_back(bold);
    // A group of one with AllowAllUp: a check box that may be clicked up again.
    THalvane* grid = Button(form, "Grid", 10, 55);
    grid->SetGroupIndex(2);
    grid->SetAllowAllUp(true);
    buttons.push_back(grid);

    for (THalvane* button : buttons)
      button->OnClick = [&buttons](TObject* sender) {
        std::cout << static_cast<THalvane*>(sender)->Name() << " clicked; down:";
        for (const THalvane* each : buttons)
          if (each->State() == stDown) std::cout << " " << each->Name();
        std::cout << "\n";
      };

    screen.Show(form);
    screen.ProcessMessages();
    for (THalvane* button : {buttons[2], bold, grid, grid, buttons[1]}) Click(form, screen, *button);
    screen.SaveToPng(form, out);
    std::cout << "wrote " << std::filesystem::absolute(out).string() << "\n";
  } catch (const std::exception& error) {
    std::cerr << "groups_toggles: " << error.what() << "\n";
    return 2;
  }
  return 0;
}
