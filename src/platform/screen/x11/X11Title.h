#pragma once

#include <X11/Xlib.h>

#include <halvane/graphics/Types.h>

// Titles a window with a caption of Windows-1252 bytes: as UTF-8 for window managers that read
// _NET_WM_NAME, and as Latin-1 (the classic title's encoding) for those that read WM_NAME.
void SetWindowTitle(Display* display, Window window, const AnsiString& caption);
// The caption as UTF-8.
AnsiString CaptionToUtf8(const AnsiString& caption);
