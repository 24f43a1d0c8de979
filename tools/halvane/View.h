#pragma once

#include <ostream>

class TForm;

// Which window system shows the form: Automatic takes Wayland when WAYLAND_DISPLAY names a
// compositor that answers, else X11 when DISPLAY names a display that does.
enum class TViewScreen { Automatic, Wayland, X11 };

// Shows the form in a window until the window is closed; returns the exit code: ExitSuccess
// once closed, ExitWindowSystemLost (after one line on errors) when the window system goes away
// first, ExitBadInput (after one line on errors) when there is nothing to show it on.
int RunView(TForm& form, std::ostream& errors, TViewScreen screen = TViewScreen::Automatic);
