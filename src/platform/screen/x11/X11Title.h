#pragma once

#include <X11/Xlib.h>

#include <halvane/graphics/Types.h>

// Titles a window with a UTF-8 caption: as UTF-8 for window managers that read _NET_WM_NAME,
// and as Latin-1 (the classic title's encoding, '?' for what it lacks) for those that read
// WM_NAME. Bytes that are not UTF-8 become U+FFFD.
void SetWindowTitle(Display* display, Window window, const AnsiString& caption);
