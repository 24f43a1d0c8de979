#pragma once

#include <X11/Xlib.h>

// The resolution the user set for the display, in pixels per inch: the Xft.dpi resource, as
// desktops and toolkits publish it in the root window's RESOURCE_MANAGER property.
int DisplayPixelsPerInch(Display* display, int screenNumber);

// The Xft.dpi resource of a resource database text (nullptr: none), rounded to a whole number;
// 96 when it is absent or not a plausible resolution.
int PixelsPerInchOfResources(const char* resources);
