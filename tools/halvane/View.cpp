/*
 * Shows a form in a Wayland or X11 window and turns the outcome into an exit code. RunView tries
 * one function per window system; each opens its screen, has the form made at that screen's
 * resolution and runs it. A build macro per system swaps that body for a plain refusal.
 */
#include "View.h"

#include "Program.h"

#include <halvane/controls/Form.h>
#ifdef HALVANE_VIEW_WAYLAND
#include <halvane/screen/wayland/WaylandScreen.h>
#endif
#ifdef HALVANE_VIEW_X11
#include <halvane/screen/x11/X11Screen.h>
#endif

namespace {

// The form is made for the screen, which outlives it. Each returns false, with the reason in
// error, when its window system is not there.
bool ViewOnWayland([[maybe_unused]] const TFormMaker& makeForm, int& exitCode, AnsiString& error) {
#ifdef HALVANE_VIEW_WAYLAND
  auto screen = TWaylandScreen::Open(nullptr, error);
  if (!screen) return false;
  const std::unique_ptr<TForm> form = makeForm(screen->PixelsPerInch());
  screen->Show(*form);
  screen->Run();
  // A lost connection still returns true, since the form was shown; RunView then keeps this exit
  // code and does not start again on X11.
  exitCode = screen->Connected() ? ExitSuccess : ExitWindowSystemLost;
  if (exitCode != ExitSuccess) error = "the Wayland compositor closed the connection";
  return true;
#else
  exitCode = ExitBadInput;
  error = "this halvane was built without the Wayland screen (libwayland-dev, wayland-protocols, libxkbcommon-dev)";
  return false;
#endif
}

bool ViewOnX11([[maybe_unused]] const TFormMaker& makeForm, int& exitCode, AnsiString& error) {
#ifdef HALVANE_VIEW_X11
  auto screen = TX11Screen::Open(nullptr, error);
  if (!screen) return false;
  const std::unique_ptr<TForm> form = makeForm(screen->PixelsPerInch());
  screen->Show(*form);
  screen->Run();
  exitCode = ExitSuccess;
  return true;
#else
  exitCode = ExitBadInput;
  error = "this halvane was built without the X11 screen (libx11-dev, libxext-dev)";
  return false;
#endif
}

}  // namespace

int RunView(const TFormMaker& makeForm, std::ostream& errors, TViewScreen screen) {
  AnsiString reasons;
  auto attempt = [&](bool (*view)(const TFormMaker&, int&, AnsiString&), int& exitCode) {
    AnsiString error;
    const bool shown = view(makeForm, exitCode, error);
    // Reasons build up over the attempts, so two failures "a" and "b" give "a; b".
    if (!error.empty()) reasons += (reasons.empty() ? "" : "; ") + error;
    return shown;
  };
  int exitCode = ExitBadInput;
  // The || stops at the first system that shows the form.
  const bool shown = (screen != TViewScreen::X11 && attempt(ViewOnWayland, exitCode)) ||
                     (screen != TViewScreen::Wayland && attempt(ViewOnX11, exitCode));
  if (!shown) exitCode = ExitBadInput;
  // When X11 succeeds after Wayland failed, the Wayland reason is dropped unprinted.
  if (exitCode != ExitSuccess) errors << "halvane view: " << reasons << std::endl;
  return exitCode;
}
