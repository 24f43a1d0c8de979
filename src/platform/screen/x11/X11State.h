#pragma once

#include <X11/Xlib.h>

#include <memory>
#include <vector>

#include <halvane/screen/x11/X11Screen.h>

#include "platform/controls/PointerInput.h"
#include "platform/screen/x11/X11Hints.h"
#include "platform/screen/x11/X11Push.h"

// The connection and the windows of an X11 screen, shared by its files: X11Screen.cpp opens and
// closes windows and sends what the forms change, X11Events.cpp handles what the server sends.
struct TX11Screen::TState {
  Display* Connection = nullptr;
  int ScreenNumber = 0;
  Visual* TrueColorVisual = nullptr;
  int Depth = 0;
  Colormap Colours = 0;
  bool OwnColormap = false;
  Atom WmProtocols = 0;
  Atom WmDeleteWindow = 0;
  bool ShmAvailable = false;
  bool UseShm = false;
  int PixelsPerInch = 96;
  std::vector<std::unique_ptr<TWindow>> Windows;
};

struct TX11Screen::TWindow {
  TForm* Form = nullptr;
  Window Id = 0;
  int Width = 0;
  int Height = 0;
  TRect Exposed;
  AnsiString Title;
  bool Grabbed = false;
  TX11WindowHints Told;
  // The state the window manager gave the window last, so that only its changes reach the form.
  TWindowState Observed = wsNormal;
  // The size a window manager gave the window beyond its limits, which it was asked once to
  // undo: one that insists keeps it, and the two do not trade requests for ever.
  TPoint Insisted;
  // The size while last neither maximised nor minimised, which a window that the user may not
  // resize takes again when it is restored.
  TPoint NormalSize;
  std::unique_ptr<TX11Push> Pusher;
  std::unique_ptr<TPointerInput> Input;
};
