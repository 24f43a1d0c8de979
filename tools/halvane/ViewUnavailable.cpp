#include "View.h"

#include "Program.h"

// The program built without the X11 screen still knows the command, and says why it cannot.
int RunView(TForm&, std::ostream& errors) {
  errors << "halvane view: this halvane was built without the X11 screen; rebuild with the X11 "
            "development files installed, or use 'halvane render'"
         << std::endl;
  return ExitBadInput;
}
