#pragma once

#include <functional>
#include <memory>
#include <ostream>

class TForm;

// Which window system shows the form: Automatic takes Wayland when WAYLAND_DISPLAY names a
// compositor that answers, else X11 when DISPLAY names a display that does.
enum class TViewScreen { Automatic, Wayland, X11 };

// Makes the form to show, given the resolution of the screen that will show it (in pixels per
// inch); its errors (a bad form file) are thrown and end the view before any window opens.
using TFormMaker = std::function<std::unique_ptr<TForm>(int pixelsPerInch)>;

// Opens a screen, makes the form for it and shows it in a window until the window is closed;
// returns the exit code: ExitSuccess once closed, ExitWindowSystemLost (after one line on errors)
// when the window system goes away first, ExitBadInput (after one line on errors) when there is
// nothing to show it on.
int RunView(const TFormMaker& makeForm, std::ostream& errors, TViewScreen screen = TViewScreen::Automatic);
