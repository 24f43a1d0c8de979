/*
 * Connects to an X server, gives each shown form a window, and runs the loop that takes events in
 * and sends the forms' changed pixels out. F->Windows is the shared state: a form is showing
 * exactly while it has an entry there. Calls into a form can remove entries, so code looks the
 * window up again afterwards instead of keeping a pointer. ProcessMessages empties the event queue
 * before it paints and pushes, and Run repeats that until no window is left.
 */
#include <halvane/screen/x11/X11Screen.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <poll.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "platform/screen/x11/X11Icon.h"
#include "platform/screen/x11/X11Resolution.h"
#include "platform/screen/x11/X11State.h"
#include "platform/screen/x11/X11Title.h"

namespace {

constexpr long WindowEvents = ExposureMask | StructureNotifyMask | ButtonPressMask | ButtonReleaseMask |
                              PointerMotionMask | EnterWindowMask | LeaveWindowMask | PropertyChangeMask;

// The handler is the process's, so it stays while any screen is open.
int gOpenScreens = 0;
// Whatever was installed before the first screen opened; the last screen to close puts it back.
XErrorHandler gPreviousErrorHandler = nullptr;

// Requests that reach a window the user or another client has just destroyed fail
// asynchronously, on the window, on what is drawn into it or on the graphics context made for
// it; that is no reason to end the program, so those errors are dropped. Any other error is a
// fault and goes to the handler that was there before.
int DropErrorsOfGoneWindows(Display* display, XErrorEvent* error) {
  const bool expected = error->error_code == BadWindow || error->error_code == BadDrawable ||
                        error->error_code == BadGC;
  if (expected || gPreviousErrorHandler == nullptr) return 0;
  return gPreviousErrorHandler(display, error);
}

// Shared memory needs the server on this machine: a display named with no host.
bool IsLocal(const char* name) {
  // ":0" and "unix:0" pass; "localhost:10.0", the usual form of a display forwarded over SSH, does
  // not. A null name counts as empty and so as not local.
  const AnsiString text = name ? name : "";
  return text.starts_with(":") || text.starts_with("unix:") || text.starts_with("/");
}

}  // namespace

std::unique_ptr<TX11Screen> TX11Screen::Open(const char* displayName, AnsiString& error) {
  // Only a null displayName falls back to the environment; an empty one is an error.
  const char* name = displayName ? displayName : std::getenv("DISPLAY");
  if (!name || !*name) {
    error = "no display: DISPLAY is not set";
    return nullptr;
  }
  Display* display = XOpenDisplay(name);
  if (!display) {
    error = AnsiString("cannot open display \"") + name + "\"";
    return nullptr;
  }
  auto state = std::make_unique<TState>();
  state->Connection = display;
  state->ScreenNumber = DefaultScreen(display);
  Visual* defaultVisual = DefaultVisual(display, state->ScreenNumber);
  if (defaultVisual->c_class == TrueColor) {
    state->TrueColorVisual = defaultVisual;
    state->Depth = DefaultDepth(display, state->ScreenNumber);
    state->Colours = DefaultColormap(display, state->ScreenNumber);
  } else {
    XVisualInfo info;
    if (!XMatchVisualInfo(display, state->ScreenNumber, 24, TrueColor, &info)) {
      // TState does not close its connection when it is freed, so this early return has to.
      XCloseDisplay(display);
      error = AnsiString("display \"") + name + "\" offers no true-colour visual";
      return nullptr;
    }
    state->TrueColorVisual = info.visual;
    state->Depth = info.depth;
    // A window's colormap must belong to the window's visual, so the default one will not do here.
    // OwnColormap makes the destructor free it.
    state->Colours = XCreateColormap(display, RootWindow(display, state->ScreenNumber), info.visual, AllocNone);
    state->OwnColormap = true;
  }
  state->WmProtocols = XInternAtom(display, "WM_PROTOCOLS", False);
  state->WmDeleteWindow = XInternAtom(display, "WM_DELETE_WINDOW", False);
  // Only a first test: the server may still refuse a segment, and TX11Push then falls back to
  // plain images by itself.
  state->ShmAvailable = XShmQueryExtension(display) && IsLocal(DisplayString(display));
  state->UseShm = state->ShmAvailable;
  state->PixelsPerInch = DisplayPixelsPerInch(display, state->ScreenNumber);
  // Only the first open screen installs the handler. A second installation would save
  // DropErrorsOfGoneWindows as its own predecessor, and an unexpected error would then recurse
  // without end.
  if (gOpenScreens++ == 0) gPreviousErrorHandler = XSetErrorHandler(DropErrorsOfGoneWindows);
  return std::unique_ptr<TX11Screen>(new TX11Screen(std::move(state)));
}

TX11Screen::TX11Screen(std::unique_ptr<TState> state) : F(std::move(state)) {}

TX11Screen::~TX11Screen() {
  while (!F->Windows.empty()) {
    // Read before Forget, which frees the TWindow that holds the pointer. The entry is gone before
    // Hide runs, so a call the form makes back to the screen finds no window.
    TForm* form = F->Windows.back()->Form;
    Forget(*F->Windows.back(), true);
    form->Hide();
  }
  if (F->OwnColormap) XFreeColormap(F->Connection, F->Colours);
  // The handler is restored only after the close, because closing still sends the remaining
  // requests and their errors can arrive then.
  XCloseDisplay(F->Connection);
  if (--gOpenScreens == 0) XSetErrorHandler(gPreviousErrorHandler);
}

TX11Screen::TWindow* TX11Screen::Find(const TForm& form) const {
  for (auto& window : F->Windows)
    if (window->Form == &form) return window.get();
  return nullptr;
}

bool TX11Screen::Showing(const TForm& form) const { return Find(form) != nullptr; }
int TX11Screen::WindowCount() const { return static_cast<int>(F->Windows.size()); }
int TX11Screen::PixelsPerInch() const { return F->PixelsPerInch; }
bool TX11Screen::SharedMemoryAvailable() const { return F->ShmAvailable; }
// Applies to windows shown from now on; a pusher takes the setting when Show creates it.
void TX11Screen::SetSharedMemory(bool enabled) { F->UseShm = enabled && F->ShmAvailable; }

bool TX11Screen::UsesSharedMemory(const TForm& form) const {
  TWindow* window = Find(form);
  // Before the first push this says what the pusher will try; a refused segment turns it false.
  return window && window->Pusher->SharedMemory();
}

unsigned long TX11Screen::WindowId(const TForm& form) const {
  TWindow* window = Find(form);
  return window ? window->Id : 0;
}

void TX11Screen::Show(TForm& form) {
  if (Find(form)) return;
  Display* display = F->Connection;
  auto window = std::make_unique<TWindow>();
  window->Form = &form;
  // X rejects a window with a zero side, so an empty client area becomes 1 by 1.
  window->Width = std::max(1, form.ClientWidth());
  window->Height = std::max(1, form.ClientHeight());

  XSetWindowAttributes attributes{};
  // Every pixel comes from the form's surface, so the server never clears the window itself, and
  // keeps what is there at the top-left when it grows.
  attributes.background_pixmap = None;
  // Must be given explicitly: the default border is copied from the parent, which fails with
  // BadMatch when the window's depth differs from the root's.
  attributes.border_pixel = 0;
  attributes.colormap = F->Colours;
  attributes.event_mask = WindowEvents;
  attributes.bit_gravity = NorthWestGravity;
  const TPoint origin = WindowOrigin(display, F->ScreenNumber, form);
  window->Id = XCreateWindow(display, RootWindow(display, F->ScreenNumber), origin.X, origin.Y,
                             static_cast<unsigned>(window->Width), static_cast<unsigned>(window->Height), 0,
                             F->Depth, InputOutput, F->TrueColorVisual,
                             CWBackPixmap | CWBorderPixel | CWColormap | CWEventMask | CWBitGravity, &attributes);
  // With this protocol set, the window manager asks for a close by message instead of cutting the
  // client off.
  XSetWMProtocols(display, window->Id, &F->WmDeleteWindow, 1);
  window->Told = SetWindowHints(display, window->Id, form, origin);
  window->Observed = form.WindowState();
  window->NormalSize = {window->Width, window->Height};
  XClassHint classHint{const_cast<char*>("halvane"), const_cast<char*>("Halvane")};
  XSetClassHint(display, window->Id, &classHint);
  window->Title = form.Caption();
  SetWindowTitle(display, window->Id, window->Title);
  SetWindowIcon(display, window->Id, form.Icon());

  window->Pusher = std::make_unique<TX11Push>(display, window->Id, F->TrueColorVisual, F->Depth, F->UseShm);
  window->Input = std::make_unique<TPointerInput>(form);
  F->Windows.push_back(std::move(window));
  // The entry is already in the list, so calls the form makes to this screen find its window. They
  // may also hide the form again, hence the new lookup before mapping.
  form.Show(this);
  if (TWindow* shown = Find(form)) {
    XMapWindow(display, shown->Id);
    XFlush(display);
  }
}

void TX11Screen::Hide(TForm& form) {
  TWindow* window = Find(form);
  if (!window) return;
  Forget(*window, true);
  form.Hide();
}

void TX11Screen::Forget(TWindow& window, bool destroyWindow) {
  auto it = std::find_if(F->Windows.begin(), F->Windows.end(), [&](auto& w) { return w.get() == &window; });
  if (it == F->Windows.end()) return;
  // Keeps the window alive to the end of this function although its entry is gone; the caller's
  // reference dangles once it returns.
  std::unique_ptr<TWindow> gone = std::move(*it);
  F->Windows.erase(it);
  if (gone->Grabbed) XUngrabPointer(F->Connection, CurrentTime);
  // The pusher frees its graphics context and segments while the window it was made for still
  // exists.
  gone->Pusher.reset();
  if (destroyWindow) XDestroyWindow(F->Connection, gone->Id);
  XFlush(F->Connection);
}

void TX11Screen::PaintsPending(TForm&) {
  // Nothing to do at once: ProcessMessages runs every form's pending paints after each batch.
}

void TX11Screen::TitleChanged(TForm& form) {
  if (TWindow* window = Find(form)) UpdateTitle(*window);
}

void TX11Screen::IconChanged(TForm& form) {
  TWindow* window = Find(form);
  if (!window) return;
  SetWindowIcon(F->Connection, window->Id, form.Icon());
  XFlush(F->Connection);
}

void TX11Screen::WindowSettingsChanged(TForm& form) {
  TWindow* window = Find(form);
  if (!window) return;
  UpdateWindowHints(F->Connection, F->ScreenNumber, window->Id, form, window->Told);
  XFlush(F->Connection);
}

void TX11Screen::UpdateTitle(TWindow& window) {
  // Compared with the title last sent, so the check after every batch costs no request while the
  // caption stands still.
  if (window.Form->Caption() == window.Title) return;
  window.Title = window.Form->Caption();
  SetWindowTitle(F->Connection, window.Id, window.Title);
}

void TX11Screen::SizeChanged(TForm& form) {
  TWindow* window = Find(form);
  if (!window) return;
  const int width = std::max(1, form.ClientWidth());
  const int height = std::max(1, form.ClientHeight());
  if (width == window->Width && height == window->Height) return;
  window->Width = width;
  window->Height = height;
  // A maximised or minimised size is not recorded, so the size to restore survives.
  if (form.WindowState() == wsNormal) window->NormalSize = {width, height};
  UpdateSizeHints(F->Connection, window->Id, form, window->Told);
  XResizeWindow(F->Connection, window->Id, static_cast<unsigned>(width), static_cast<unsigned>(height));
  XFlush(F->Connection);
}

void TX11Screen::FormDestroyed(TForm& form) {
  // Unlike Hide, this does not call the form, which is being destroyed.
  if (TWindow* window = Find(form)) Forget(*window, true);
}

void TX11Screen::Sync() { XSync(F->Connection, False); }

bool TX11Screen::WaitForEvent(int timeoutMs) {
  // Events Xlib has already read no longer make the socket readable, so poll alone could sleep
  // while one is queued. XPending also sends buffered requests before the wait.
  if (XPending(F->Connection) > 0) return true;
  pollfd descriptor{ConnectionNumber(F->Connection), POLLIN, 0};
  // Nothing arrived in time, or a signal interrupted the wait: no event either way.
  if (poll(&descriptor, 1, timeoutMs) <= 0) return false;
  // The bytes that woke poll may be only part of an event, or an error, so the queue is asked
  // again.
  return XPending(F->Connection) > 0;
}

void TX11Screen::ProcessMessages() {
  // The queue is emptied first, so a burst of events leads to one round of painting and pushing
  // per window.
  while (XPending(F->Connection) > 0) {
    XEvent event;
    XNextEvent(F->Connection, &event);
    DispatchEvent(&event);
  }
  // A handler may close or destroy any form, so each is looked up again by its window.
  std::vector<Window> ids;
  for (auto& window : F->Windows) ids.push_back(window->Id);
  for (Window id : ids) {
    auto it = std::find_if(F->Windows.begin(), F->Windows.end(), [&](auto& w) { return w->Id == id; });
    if (it == F->Windows.end()) continue;
    TForm& form = *(*it)->Form;
    if (form.HasPendingPaints()) form.ProcessPaints();
    // ProcessPaints can run a handler that closes the form, so the iterator found above is not
    // used again.
    if (TWindow* window = Find(form)) {
      // The caption is compared after each batch as well, so that the title follows it even
      // where no notification comes.
      UpdateTitle(*window);
      PushChanges(*window);
    }
  }
  XFlush(F->Connection);
}

void TX11Screen::PushChanges(TWindow& window) {
  // One rectangle covers both what the form redrew and what the server lost. If both are empty,
  // the pusher returns without sending anything.
  const TRect area = UnionRect(window.Form->TakeChangedArea(), window.Exposed);
  window.Exposed = {};
  window.Pusher->Push(window.Form->Surface(), area);
}

void TX11Screen::Push(TForm& form, const TRect& area) {
  TWindow* window = Find(form);
  if (!window) return;
  // The form's changed area is not taken here, so the next PushChanges may send the same pixels
  // again. XSync returns once the server has processed the put.
  window->Pusher->Push(form.Surface(), area);
  XSync(F->Connection, False);
}

void TX11Screen::Run() {
  while (!F->Windows.empty()) {
    ProcessMessages();
    // Handling messages may have closed the last window, and the wait below has no time limit.
    if (F->Windows.empty()) break;
    WaitForEvent(-1);
  }
}
