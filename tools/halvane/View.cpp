#include "View.h"

#include "Program.h"

#include <halvane/controls/Form.h>
#include <halvane/screen/x11/X11Screen.h>

int RunView(TForm& form, std::ostream& errors) {
  AnsiString error;
  auto screen = TX11Screen::Open(nullptr, error);
  if (!screen) {
    errors << "halvane view: " << error << std::endl;
    return ExitBadInput;
  }
  screen->Show(form);
  screen->Run();
  return ExitSuccess;
}
