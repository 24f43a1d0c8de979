#pragma once

#include <string>

// Asks a window to close as a window manager does when the user clicks its close button: a
// WM_DELETE_WINDOW message from another client. Returns false when the display is unreachable.
bool RequestClose(const std::string& display, unsigned long window);
