/*
 * Turns a form's position, size limits, border, buttons and state into the properties and messages
 * that an X window manager acts on, and reads the state the window manager settled on back from
 * the window. SetWindowHints writes the full set and returns a record of what was told.
 * UpdateWindowHints compares the form with that record, asks for the changes of place, state and
 * stacking that differ, and renews it. The starting state is written as properties, while later
 * changes of state go out as requests. ReadWindowState serves the opposite direction, for changes
 * the user makes through the window manager.
 */
#include "platform/screen/x11/X11Hints.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <vector>

#include "platform/controls/FormWindow.h"

namespace {

// Motif's window manager hints, as window managers still read them: which of the fields count,
// what the frame lets the user do, what it draws.
constexpr unsigned long MwmHintsFunctions = 1ul << 0;
constexpr unsigned long MwmHintsDecorations = 1ul << 1;
constexpr unsigned long MwmFuncResize = 1ul << 1;
constexpr unsigned long MwmFuncMove = 1ul << 2;
constexpr unsigned long MwmFuncMinimize = 1ul << 3;
constexpr unsigned long MwmFuncMaximize = 1ul << 4;
constexpr unsigned long MwmFuncClose = 1ul << 5;
// The property is an array of five longs: the flags, the functions and the decorations come first,
// in that order.
constexpr int MwmHintsLength = 5;

// The action goes into the first data field of a _NET_WM_STATE message; the source, in the fourth,
// says that a normal application is asking.
constexpr long NetWmStateRemove = 0;
constexpr long NetWmStateAdd = 1;
constexpr long SourceApplication = 1;

// With False, a name the server does not know yet is created rather than answered with None.
Atom AtomOf(Display* display, const char* name) { return XInternAtom(display, name, False); }

// The default positions leave the place to the window manager.
bool ChoosesPlace(TPosition position) { return CentredPosition(position) || position == poDesigned; }

// Starts from the whole screen and replaces it only when the root window offers four values that
// form a non-empty rectangle, so a window manager without the property still yields a usable area.
TRect WorkArea(Display* display, int screen) {
  const Window root = RootWindow(display, screen);
  TRect area = Rect(0, 0, DisplayWidth(display, screen), DisplayHeight(display, screen));
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  // The first desktop's; every desktop has the same panels with the window managers that set it.
  if (XGetWindowProperty(display, root, AtomOf(display, "_NET_WORKAREA"), 0, 4, False, XA_CARDINAL, &type, &format,
                         &count, &after, &data) == Success &&
      data && format == 32 && count == 4) {
    // Xlib hands over items of format 32 as longs, which take eight bytes on 64-bit systems, so
    // they must not be read as 32-bit integers.
    const auto* values = reinterpret_cast<const long*>(data);
    const TRect offered = Bounds(static_cast<int>(values[0]), static_cast<int>(values[1]),
                                 static_cast<int>(values[2]), static_cast<int>(values[3]));
    if (!offered.IsEmpty()) area = offered;
  }
  // Xlib may have allocated the data even when its format or count was refused above, so it is
  // freed on either path.
  if (data) XFree(data);
  return area;
}

// The message names the window but is sent to the root, where the window manager listens through
// the substructure masks. One message can carry two states; None leaves the second unused.
void SendStateMessage(Display* display, int screen, Window window, long action, Atom first, Atom second) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = AtomOf(display, "_NET_WM_STATE");
  event.xclient.format = 32;
  event.xclient.data.l[0] = action;
  event.xclient.data.l[1] = static_cast<long>(first);
  event.xclient.data.l[2] = static_cast<long>(second);
  event.xclient.data.l[3] = SourceApplication;
  XSendEvent(display, RootWindow(display, screen), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
}

// Both axes travel in one message, so that the window manager can change them in a single step.
void SendMaximized(Display* display, int screen, Window window, bool maximized) {
  SendStateMessage(display, screen, window, maximized ? NetWmStateAdd : NetWmStateRemove,
                   AtomOf(display, "_NET_WM_STATE_MAXIMIZED_VERT"), AtomOf(display, "_NET_WM_STATE_MAXIMIZED_HORZ"));
}

// Reads at most 64 atoms. A missing property, another type or a failed request all give an empty
// list, which callers cannot tell apart.
std::vector<Atom> ReadAtoms(Display* display, Window window, Atom property) {
  std::vector<Atom> atoms;
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(display, window, property, 0, 64, False, XA_ATOM, &type, &format, &count, &after, &data) ==
          Success &&
      data && format == 32) {
    const auto* values = reinterpret_cast<const Atom*>(data);
    atoms.assign(values, values + count);
  }
  if (data) XFree(data);
  return atoms;
}

// Each call replaces the whole property, so every hint that should remain in force has to be set
// again here. Sizes are raised to at least 1, as X has no empty windows.
void SetSizeHints(Display* display, Window window, const TForm& form, TPoint origin) {
  XSizeHints hints{};
  hints.flags = PSize | PWinGravity;
  hints.width = std::max(1, form.ClientWidth());
  hints.height = std::max(1, form.ClientHeight());
  // A centred window keeps its centre whatever frame the window manager puts around it; a
  // designed one keeps its frame's top-left corner where the form says.
  hints.win_gravity = CentredPosition(form.Position()) ? CenterGravity : NorthWestGravity;
  if (ChoosesPlace(form.Position())) {
    // Without these flags the coordinates do not count. USPosition presents the place as the
    // user's wish, which window managers tend to respect more than a program's own.
    hints.flags |= PPosition | USPosition;
    hints.x = origin.X;
    hints.y = origin.Y;
  }
  const TWindowSizeLimits limits = WindowSizeLimits(form);
  if (limits.MinWidth > 0 || limits.MinHeight > 0) {
    hints.flags |= PMinSize;
    // A limit of 0 means none: a minimum width of 200 with no minimum height becomes 200 by 1.
    hints.min_width = std::max(1, limits.MinWidth);
    hints.min_height = std::max(1, limits.MinHeight);
  }
  if (limits.MaxWidth > 0 || limits.MaxHeight > 0) {
    // X has no "no limit" for one side alone: the largest size it can express stands for it.
    hints.flags |= PMaxSize;
    // For example, a maximum width of 800 with no maximum height becomes 800 by 32767.
    hints.max_width = limits.MaxWidth > 0 ? limits.MaxWidth : 32767;
    hints.max_height = limits.MaxHeight > 0 ? limits.MaxHeight : 32767;
  }
  XSetWMNormalHints(display, window, &hints);
}

void SetFrameHints(Display* display, Window window, const TForm& form) {
  const TWindowButtons buttons = WindowButtons(form);
  // Closing stays possible whatever the icons, so that no window is left that the user cannot
  // close.
  unsigned long functions = MwmFuncMove | MwmFuncClose;
  // A sizeable form with both buttons ends up with 4 + 32 + 2 + 8 + 16 = 62; a fixed one without
  // them keeps 36, to move and close.
  if (SizeableBorder(form.BorderStyle())) functions |= MwmFuncResize;
  if (buttons.Minimize) functions |= MwmFuncMinimize;
  if (buttons.Maximize) functions |= MwmFuncMaximize;
  unsigned long flags = MwmHintsFunctions;
  // Decorations left out of the flags are the window manager's choice; a form without a border
  // has none.
  if (form.BorderStyle() == bsNone) flags |= MwmHintsDecorations;
  // The zero for decorations counts only when its flag is set: without a border the flags are 3
  // and nothing is drawn, otherwise they are 1 and the zero is ignored.
  const unsigned long motif[MwmHintsLength] = {flags, functions, 0, 0, 0};
  const Atom motifHints = AtomOf(display, "_MOTIF_WM_HINTS");
  XChangeProperty(display, window, motifHints, motifHints, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(motif), MwmHintsLength);

  const TFormBorderStyle style = form.BorderStyle();
  const char* type = style == bsDialog                                ? "_NET_WM_WINDOW_TYPE_DIALOG"
                     : style == bsToolWindow || style == bsSizeToolWin ? "_NET_WM_WINDOW_TYPE_UTILITY"
                                                                       : "_NET_WM_WINDOW_TYPE_NORMAL";
  const Atom kind = AtomOf(display, type);
  XChangeProperty(display, window, AtomOf(display, "_NET_WM_WINDOW_TYPE"), XA_ATOM, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(&kind), 1);
}

// Writing _NET_WM_STATE directly works only until the window manager takes the window over at
// mapping; after that, changes have to go through RequestWindowState and RequestStaysOnTop.
void SetInitialState(Display* display, Window window, const TForm& form) {
  std::vector<Atom> states;
  if (form.WindowState() == wsMaximized) {
    states.push_back(AtomOf(display, "_NET_WM_STATE_MAXIMIZED_VERT"));
    states.push_back(AtomOf(display, "_NET_WM_STATE_MAXIMIZED_HORZ"));
  }
  if (form.FormStyle() == fsStayOnTop) states.push_back(AtomOf(display, "_NET_WM_STATE_ABOVE"));
  const Atom property = AtomOf(display, "_NET_WM_STATE");
  // An empty list removes the property, so that states from an earlier showing do not linger.
  if (states.empty())
    XDeleteProperty(display, window, property);
  else
    XChangeProperty(display, window, property, XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(states.data()), static_cast<int>(states.size()));

  XWMHints hints{};
  hints.flags = InputHint | StateHint;
  hints.input = True;
  // Starting minimised is told here and not among the atoms above.
  hints.initial_state = form.WindowState() == wsMinimized ? IconicState : NormalState;
  XSetWMHints(display, window, &hints);
}

// The old state is left before the new one is entered. From maximised to minimised, the maximised
// atoms are removed first and the window is then iconified; from minimised to maximised, they are
// added before the window is mapped again.
void RequestWindowState(Display* display, int screen, Window window, TWindowState from, TWindowState to) {
  if (from == to) return;
  if (from == wsMaximized) SendMaximized(display, screen, window, false);
  if (to == wsMaximized) SendMaximized(display, screen, window, true);
  if (to == wsMinimized)
    XIconifyWindow(display, window, screen);
  else if (from == wsMinimized)
    // Mapping an iconic window is how a client asks for it back.
    XMapWindow(display, window);
}

void RequestStaysOnTop(Display* display, int screen, Window window, bool above) {
  SendStateMessage(display, screen, window, above ? NetWmStateAdd : NetWmStateRemove,
                   AtomOf(display, "_NET_WM_STATE_ABOVE"), None);
}

}  // namespace

// Positions that are not centred give the form's own corner, also the default ones, for which
// SetSizeHints then leaves the place out.
TPoint WindowOrigin(Display* display, int screen, const TForm& form) {
  if (!CentredPosition(form.Position())) return {form.Left(), form.Top()};
  const TRect area = form.Position() == poWorkAreaCenter
                         ? WorkArea(display, screen)
                         : Rect(0, 0, DisplayWidth(display, screen), DisplayHeight(display, screen));
  return CentredIn(area, std::max(1, form.ClientWidth()), std::max(1, form.ClientHeight()));
}

// The caller has to keep the returned record, since UpdateWindowHints measures later changes
// against it.
TX11WindowHints SetWindowHints(Display* display, Window window, const TForm& form, TPoint origin) {
  SetSizeHints(display, window, form, origin);
  SetFrameHints(display, window, form);
  SetInitialState(display, window, form);
  return {form.Position(), origin, form.WindowState(), form.FormStyle() == fsStayOnTop};
}

void UpdateWindowHints(Display* display, int screen, Window window, const TForm& form, TX11WindowHints& told) {
  // A new position places the window anew where it chooses a place, as a show would.
  const bool moved = form.Position() != told.Position && ChoosesPlace(form.Position());
  // Unless the window is placed anew, the origin told earlier is repeated, so a mere change of
  // border or limits does not announce another place.
  const TPoint origin = moved ? WindowOrigin(display, screen, form) : told.Origin;
  // The size hints go out before the move because their gravity tells the window manager how to
  // read the new coordinates.
  SetSizeHints(display, window, form, origin);
  SetFrameHints(display, window, form);
  if (moved) XMoveWindow(display, window, origin.X, origin.Y);
  // DispatchEvent stores a state set by the window manager in the record before the form follows,
  // so such a change finds both states equal and sends no request back.
  RequestWindowState(display, screen, window, told.State, form.WindowState());
  const bool staysOnTop = form.FormStyle() == fsStayOnTop;
  if (staysOnTop != told.StaysOnTop) RequestStaysOnTop(display, screen, window, staysOnTop);
  told = {form.Position(), origin, form.WindowState(), staysOnTop};
}

// Renews the limits and size alone: nothing is moved or requested, and the record stays as it was.
void UpdateSizeHints(Display* display, Window window, const TForm& form, const TX11WindowHints& told) {
  SetSizeHints(display, window, form, told.Origin);
}

// ReadWindowState derives its answer from both properties, so a change of either calls for a new
// reading.
bool IsStateProperty(Display* display, Atom property) {
  return property == AtomOf(display, "WM_STATE") || property == AtomOf(display, "_NET_WM_STATE");
}

// The result is written only when true is returned; on false the caller's variable is untouched.
bool ReadWindowState(Display* display, Window window, TWindowState& state) {
  const Atom wmState = AtomOf(display, "WM_STATE");
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  // Only a window manager sets WM_STATE: without it, _NET_WM_STATE is still the client's own.
  if (XGetWindowProperty(display, window, wmState, 0, 2, False, wmState, &type, &format, &count, &after, &data) !=
          Success ||
      !data || format != 32 || count < 1) {
    if (data) XFree(data);
    return false;
  }
  const long mapState = reinterpret_cast<const long*>(data)[0];
  XFree(data);
  // A withdrawn window is not under the window manager's care, so its atoms say nothing about a
  // choice of the user.
  if (mapState == WithdrawnState) return false;
  const std::vector<Atom> states = ReadAtoms(display, window, AtomOf(display, "_NET_WM_STATE"));
  auto has = [&](const char* name) {
    const Atom atom = AtomOf(display, name);
    for (Atom a : states)
      if (a == atom) return true;
    return false;
  };
  // Minimised is tested first, since a window iconified while maximised can carry both kinds of
  // atom. One maximised axis alone counts as normal.
  if (mapState == IconicState || has("_NET_WM_STATE_HIDDEN"))
    state = wsMinimized;
  else if (has("_NET_WM_STATE_MAXIMIZED_VERT") && has("_NET_WM_STATE_MAXIMIZED_HORZ"))
    state = wsMaximized;
  else
    state = wsNormal;
  return true;
}
