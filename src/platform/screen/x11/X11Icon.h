#pragma once

#include <X11/Xlib.h>

#include <halvane/graphics/Picture.h>

// Gives the window the icon's images as _NET_WM_ICON, each as width, height and its pixels with
// their opacity, for window managers and task bars to pick a size from; an empty icon removes
// the property. Images larger than a window manager shows are left out, which keeps the
// property within the size of one request.
void SetWindowIcon(Display* display, Window window, const TPicture& icon);
