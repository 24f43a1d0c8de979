#pragma once

#include <X11/Xlib.h>

#include <string>

// What a window manager reads of a window's hints, in words, over a connection of the test's own:
// its place ("at X,Y centre" or "placed by the window manager"), its size limits ("min WxH",
// "max WxH"), its kind ("type DIALOG"), its initial state ("state MAXIMIZED_VERT ..." and
// "iconic"), what its frame lets the user do ("can move close ...") and "undecorated" for a
// frame without decorations; the parts joined by "; ".
std::string DescribeHints(Display* display, Window window);

// Where the window is, and its size, as "X,Y WxH".
std::string DescribeGeometry(Display* display, Window window);

// The message of a client asking the window manager for a change of state, in words:
// "_NET_WM_STATE add MAXIMIZED_VERT MAXIMIZED_HORZ", "WM_CHANGE_STATE 3".
std::string DescribeRequest(Display* display, const XClientMessageEvent& message);
