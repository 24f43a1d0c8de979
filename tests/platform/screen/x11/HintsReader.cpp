/*
 * Reads a window's properties back from the X server and words them, so that a test can compare
 * one string. DescribeHints gathers its parts in a fixed order and leaves out what has no property
 * or flag, except the place, which has a wording either way. Property fetches the lists of atoms
 * and numbers, AtomName shortens the names and Join puts the pieces together; DescribeRequest
 * words a client message with the same AtomName.
 */
#include "HintsReader.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <vector>

namespace {

// Gives the first 64 items at most, and an empty list when the property is absent, has another
// type or is not of format 32. Xlib hands format 32 back as C longs, whatever their width, hence
// the cast.
std::vector<unsigned long> Property(Display* display, Window window, const char* name, Atom type) {
  Atom actual = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  std::vector<unsigned long> values;
  if (XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, 64, False, type, &actual, &format,
                         &count, &after, &data) == Success &&
      data && format == 32) {
    const auto* longs = reinterpret_cast<const unsigned long*>(data);
    values.assign(longs, longs + count);
  }
  // Outside the check above, because Xlib can return a buffer even when it holds no items.
  if (data) XFree(data);
  return values;
}

// An atom's name without the prefix its family shares.
std::string AtomName(Display* display, Atom atom, const std::string& prefix) {
  // Asking the server for the name of atom 0 would raise a BadAtom error.
  if (atom == None) return "None";
  char* name = XGetAtomName(display, atom);
  std::string text = name ? name : "?";
  if (name) XFree(name);
  return text.starts_with(prefix) ? text.substr(prefix.size()) : text;
}

std::string Join(const std::vector<std::string>& parts, const char* separator) {
  std::string text;
  for (const auto& part : parts) text += (text.empty() ? "" : separator) + part;
  return text;
}

}  // namespace

std::string DescribeHints(Display* display, Window window) {
  std::vector<std::string> parts;
  // Zeroed, so a window without normal hints has no flags and reads as placed by the window
  // manager.
  XSizeHints size{};
  long supplied = 0;
  XGetWMNormalHints(display, window, &size, &supplied);
  // Either flag gives a place, but a lone one is marked, so an expected "at 30,20 top-left" also
  // proves that both are set.
  if (size.flags & (PPosition | USPosition)) {
    const bool both = (size.flags & PPosition) && (size.flags & USPosition);
    const char* gravity = !(size.flags & PWinGravity)   ? ""
                          : size.win_gravity == CenterGravity ? " centre"
                          : size.win_gravity == NorthWestGravity ? " top-left"
                                                                 : " other gravity";
    parts.push_back("at " + std::to_string(size.x) + "," + std::to_string(size.y) + gravity + (both ? "" : " (one flag)"));
  } else {
    parts.push_back("placed by the window manager");
  }
  if (size.flags & PMinSize) parts.push_back("min " + std::to_string(size.min_width) + "x" + std::to_string(size.min_height));
  if (size.flags & PMaxSize) parts.push_back("max " + std::to_string(size.max_width) + "x" + std::to_string(size.max_height));
  for (unsigned long atom : Property(display, window, "_NET_WM_WINDOW_TYPE", XA_ATOM))
    parts.push_back("type " + AtomName(display, atom, "_NET_WM_WINDOW_TYPE_"));
  std::vector<std::string> states;
  for (unsigned long atom : Property(display, window, "_NET_WM_STATE", XA_ATOM))
    states.push_back(AtomName(display, atom, "_NET_WM_STATE_"));
  if (!states.empty()) parts.push_back("state " + Join(states, " "));
  if (XWMHints* hints = XGetWMHints(display, window)) {
    if ((hints->flags & StateHint) && hints->initial_state == IconicState) parts.push_back("iconic");
    XFree(hints);
  }
  const Atom motifType = XInternAtom(display, "_MOTIF_WM_HINTS", False);
  const std::vector<unsigned long> motif = Property(display, window, "_MOTIF_WM_HINTS", motifType);
  // The items are flags, functions and decorations; bits 1 and 2 of the flags say whether the
  // second and third count. Functions of 36, bits 2 and 5, read "can move close".
  if (motif.size() >= 3) {
    if (motif[0] & 1) {
      const char* names[] = {"all", "resize", "move", "minimize", "maximize", "close"};
      std::vector<std::string> functions;
      for (int bit = 0; bit < 6; ++bit)
        if (motif[1] & (1ul << bit)) functions.push_back(names[bit]);
      parts.push_back("can " + Join(functions, " "));
    }
    if ((motif[0] & 2) && motif[2] == 0) parts.push_back("undecorated");
  }
  return Join(parts, "; ");
}

std::string DescribeGeometry(Display* display, Window window) {
  Window root = 0;
  int x = 0, y = 0;
  unsigned width = 0, height = 0, border = 0, depth = 0;
  if (!XGetGeometry(display, window, &root, &x, &y, &width, &height, &border, &depth)) return "no window";
  return std::to_string(x) + "," + std::to_string(y) + " " + std::to_string(width) + "x" + std::to_string(height);
}

std::string DescribeRequest(Display* display, const XClientMessageEvent& message) {
  const std::string type = AtomName(display, message.message_type, "");
  if (type == "_NET_WM_STATE") {
    // The first item is the action, the next two the states to change; a zero state is skipped.
    std::string text = type + (message.data.l[0] == 1 ? " add" : message.data.l[0] == 0 ? " remove" : " toggle");
    for (int i = 1; i <= 2; ++i)
      if (message.data.l[i] != 0) text += " " + AtomName(display, static_cast<Atom>(message.data.l[i]), "_NET_WM_STATE_");
    return text;
  }
  return type + " " + std::to_string(message.data.l[0]);
}
