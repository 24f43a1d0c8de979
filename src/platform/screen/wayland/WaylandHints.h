#pragma once

#include "platform/screen/wayland/WaylandState.h"

// The form's window settings as requests of the window's toplevel, or of libdecor where it
// draws the frame: the sizes the window may take (its present size where the border lets nobody
// resize it, else its constraints), whether it is to be maximised or minimised, and which of
// these its frame offers. Only what changed since the last call is sent; the sizes take effect
// with the surface's next commit.
void SetToplevelHints(TWaylandScreen::TWindow& window);

// A size the compositor asks for (in pixels of the form), held within the window's limits.
TPoint HeldSize(const TWaylandScreen::TWindow& window, int width, int height);

// A configure that maximises the window, or no longer does, becomes the form's WindowState (the
// compositor says nothing of minimised windows). Only a change counts, so that a configure sent
// before the compositor took a request of the form's undoes nothing. False when a handler closed
// the window meanwhile.
bool FollowCompositorState(TWaylandScreen::TWindow& window);
