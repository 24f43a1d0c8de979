#pragma once

#include <ostream>

class TForm;

// Shows the form in a window on the X display until the window is closed; returns the exit
// code: ExitSuccess once closed, ExitBadInput (after one line on errors) when there is no
// display to show it on.
int RunView(TForm& form, std::ostream& errors);
