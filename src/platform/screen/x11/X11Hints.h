#pragma once

#include <X11/Xlib.h>

#include <halvane/controls/Form.h>

// The form's window settings told to the window manager in the terms it reads: the size hints,
// state and window type of the desktop conventions, and Motif's hints for the frame. A window
// manager alone acts on them: with none, the window keeps its place and size.

// Where the window stands: centred on the screen (its work area for poWorkAreaCenter) for the
// centring positions, at the form's Left and Top otherwise.
TPoint WindowOrigin(Display* display, int screen, const TForm& form);

// What a window was told last, so that a change asks the window manager only for what differs.
struct TX11WindowHints {
  TPosition Position = poDesigned;
  TPoint Origin;
  TWindowState State = wsNormal;
  bool StaysOnTop = false;
};

// Everything, before the window is mapped at origin: the size limits (WM_NORMAL_HINTS) with the
// place for the positions that choose one (the default positions leave it to the window
// manager), the frame's functions and decorations (_MOTIF_WM_HINTS), the kind of window
// (_NET_WM_WINDOW_TYPE: dialog, tool window or plain), and the state to map it in (maximised
// and above the others as _NET_WM_STATE, minimised as the initial state of WM_HINTS).
TX11WindowHints SetWindowHints(Display* display, Window window, const TForm& form, TPoint origin);
// A mapped window after a change of the settings: the hints again, and requests for a new
// place or state.
void UpdateWindowHints(Display* display, int screen, Window window, const TForm& form, TX11WindowHints& told);
// The size limits alone, at the form's present size, before the window takes it: a window
// that the user may not resize is held at that size.
void UpdateSizeHints(Display* display, Window window, const TForm& form, const TX11WindowHints& told);

// Whether a property change is one of those a window manager makes to say the window's state.
bool IsStateProperty(Display* display, Atom property);
// The state the window manager gives the window; false while no window manager manages it.
bool ReadWindowState(Display* display, Window window, TWindowState& state);
