#include "platform/screen/wayland/WaylandHints.h"

#ifdef HALVANE_WAYLAND_LIBDECOR
#include <libdecor.h>
#endif

// Where a window stands is the compositor's choice alone on Wayland: no request names a place,
// so the positions that centre a window or place it at the form's Left and Top have nothing to
// go to, and neither has the kind of window (dialog, tool window).

namespace {

using TWindow = TWaylandScreen::TWindow;

// A limit in the compositor's units, 0 staying no limit; a length that is no multiple of the
// scale takes the unit beyond, as the window's buffer does.
TWindowSizeLimits LimitsInUnits(const TWindow& window) {
  const TWindowSizeLimits limits = WindowSizeLimits(*window.Form);
  auto units = [&](int pixels) { return pixels > 0 ? window.Units(pixels) : 0; };
  return {units(limits.MinWidth), units(limits.MinHeight), units(limits.MaxWidth), units(limits.MaxHeight)};
}

void SendSizeLimits(TWindow& window, const TWindowSizeLimits& limits) {
#ifdef HALVANE_WAYLAND_LIBDECOR
  // libdecor adds its frame to the content's limits.
  if (window.ClientFrame) {
    libdecor_frame_set_min_content_size(window.ClientFrame, limits.MinWidth, limits.MinHeight);
    libdecor_frame_set_max_content_size(window.ClientFrame, limits.MaxWidth, limits.MaxHeight);
    return;
  }
#endif
  xdg_toplevel_set_min_size(window.Toplevel, limits.MinWidth, limits.MinHeight);
  xdg_toplevel_set_max_size(window.Toplevel, limits.MaxWidth, limits.MaxHeight);
}

void SendState(TWindow& window, TWindowState from, TWindowState to) {
#ifdef HALVANE_WAYLAND_LIBDECOR
  if (window.ClientFrame) {
    if (from == wsMaximized) libdecor_frame_unset_maximized(window.ClientFrame);
    if (to == wsMaximized) libdecor_frame_set_maximized(window.ClientFrame);
    if (to == wsMinimized) libdecor_frame_set_minimized(window.ClientFrame);
    return;
  }
#endif
  if (from == wsMaximized) xdg_toplevel_unset_maximized(window.Toplevel);
  if (to == wsMaximized) xdg_toplevel_set_maximized(window.Toplevel);
  // A minimised window comes back at the user's hand only: no request brings it back.
  if (to == wsMinimized) xdg_toplevel_set_minimized(window.Toplevel);
}

// The frame the compositor draws knows nothing of the form's buttons; the one libdecor draws
// offers resizing (and with it maximising) for the sizeable borders only, and minimising where
// the form has that button.
void SendFrameActions([[maybe_unused]] TWindow& window) {
#ifdef HALVANE_WAYLAND_LIBDECOR
  if (!window.ClientFrame) return;
  const TForm& form = *window.Form;
  auto offer = [&](libdecor_capabilities action, bool offered) {
    if (offered)
      libdecor_frame_set_capabilities(window.ClientFrame, action);
    else
      libdecor_frame_unset_capabilities(window.ClientFrame, action);
  };
  offer(LIBDECOR_ACTION_RESIZE, SizeableBorder(form.BorderStyle()));
  offer(LIBDECOR_ACTION_MINIMIZE, WindowButtons(form).Minimize);
#endif
}

}  // namespace

void SetToplevelHints(TWindow& window) {
  const TForm& form = *window.Form;
  if (form.WindowState() == wsNormal || !window.Configured)
    window.NormalSize = {form.ClientWidth(), form.ClientHeight()};
  const TWindowSizeLimits limits = LimitsInUnits(window);
  if (limits != window.ToldLimits) {
    SendSizeLimits(window, limits);
    window.ToldLimits = limits;
  }
  const TWindowState state = form.WindowState();
  if (state != window.ToldState) {
    SendState(window, window.ToldState, state);
    window.ToldState = state;
  }
  SendFrameActions(window);
}

bool FollowCompositorState(TWindow& window) {
  if (window.ConfiguredMaximized == window.ObservedMaximized) return true;
  window.ObservedMaximized = window.ConfiguredMaximized;
  TForm& form = *window.Form;
  const TWindowState state = window.ConfiguredMaximized         ? wsMaximized
                             : form.WindowState() == wsMaximized ? wsNormal
                                                                 : form.WindowState();
  // Restored, a window that the user may not resize takes the size it had before.
  if (state == wsNormal && !SizeableBorder(form.BorderStyle()) && window.NormalSize.X > 0 &&
      window.NormalSize != TPoint{form.ClientWidth(), form.ClientHeight()}) {
    const TWaylandScreen::TState& screen = *window.State;
    form.SetBounds(form.Left(), form.Top(), window.NormalSize.X, window.NormalSize.Y);
    // OnResize may have closed the form.
    if (!screen.Alive(&window)) return false;
  }
  // The window has that state already: nothing is asked of the compositor.
  window.ToldState = state;
  form.SetWindowState(state);
  return true;
}

TPoint HeldSize(const TWindow& window, int width, int height) {
  return ClampSize(WindowSizeLimits(*window.Form), width, height);
}

void TWaylandScreen::WindowSettingsChanged(TForm& form) {
  TWindow* window = Find(form);
  if (!window) return;
  // The limits go with the next commit, which the next turn of the loop makes with a new
  // picture or the one there is; libdecor's frame takes them from the content size it is given.
  ContentSizeChanged(*window);
  if (window->Mapped) window->AckToCommit = true;
}
