/*
 * Connects forms to a Wayland compositor: it binds the globals, keeps a window record for each
 * shown form, and turns the form's changed pixels into surface commits. Open makes two round trips
 * before it hands out a screen; Show then creates a surface and toplevel whose first picture waits
 * for a configure. ProcessMessages is the centre: it dispatches events, lets forms paint, and has
 * PushChanges send the damage gathered since the last commit. The shared state F holds the window
 * list, and listeners reach it or a single window through their data pointer. Once F->Lost is set,
 * Show, Push and the event calls do nothing on the connection.
 */
#include <halvane/screen/wayland/WaylandScreen.h>

#include <poll.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/screen/wayland/WaylandHints.h"
#include "platform/screen/wayland/WaylandState.h"

namespace {

using TState = TWaylandScreen::TState;
using TWindow = TWaylandScreen::TWindow;

void ShellPing(void*, xdg_wm_base* shell, uint32_t serial) { xdg_wm_base_pong(shell, serial); }
// Listener tables are filled by name: newer protocol files add events, which stay empty, since
// the versions bound here never send them.
const xdg_wm_base_listener ShellListener = [] {
  xdg_wm_base_listener listener{};
  listener.ping = ShellPing;
  return listener;
}();

// Runs once for each global the compositor announces, during Open's first round trip and again for
// those that appear later. Except for outputs, the first usable global of a kind is kept and
// further ones are ignored.
void Global(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t version) {
  TState& state = *static_cast<TState*>(data);
  // Binds at the lower of the version offered and the one this code is written for: with 6 offered
  // and 4 wanted it binds 4, with 1 offered and 4 wanted it would bind 1. Where a minimum matters,
  // the branch checks it beforehand.
  auto bind = [&](const wl_interface& type, uint32_t wanted) {
    return wl_registry_bind(registry, name, &type, std::min(version, wanted));
  };
  // Version 4 is the least that will do, because PushChanges uses wl_surface_damage_buffer, which
  // surfaces have from that version on.
  if (std::strcmp(interface, wl_compositor_interface.name) == 0 && version >= 4 && !state.Compositor) {
    state.Compositor = static_cast<wl_compositor*>(bind(wl_compositor_interface, 4));
  } else if (std::strcmp(interface, wl_shm_interface.name) == 0 && !state.Shm) {
    state.Shm = static_cast<wl_shm*>(bind(wl_shm_interface, 1));
  } else if (std::strcmp(interface, xdg_wm_base_interface.name) == 0 && !state.Shell) {
    state.Shell = static_cast<xdg_wm_base*>(bind(xdg_wm_base_interface, 1));
    xdg_wm_base_add_listener(state.Shell, &ShellListener, &state);
  } else if (std::strcmp(interface, zxdg_decoration_manager_v1_interface.name) == 0 && !state.Decorations &&
             !ClientFramesForced()) {
    state.Decorations = static_cast<zxdg_decoration_manager_v1*>(bind(zxdg_decoration_manager_v1_interface, 1));
  } else if (std::strcmp(interface, wl_output_interface.name) == 0) {
    // Outputs have no check for an earlier one, since a compositor announces one global per
    // monitor and each has its own scale.
    BindOutput(state, name, version);
  } else if (std::strcmp(interface, wl_seat_interface.name) == 0 && version >= 5 && !state.Seat) {
    // The first seat is the user's; version 5 brings the pointer's frames and the release requests.
    state.Seat = static_cast<wl_seat*>(bind(wl_seat_interface, 5));
    ListenToSeat(state);
  }
}

// The name is the number the registry gave the global. A name that belongs to no known output is
// ignored by OutputRemoved, so the loss of other kinds of global changes nothing here.
void GlobalRemove(void* data, wl_registry*, uint32_t name) { OutputRemoved(*static_cast<TState*>(data), name); }
const wl_registry_listener RegistryListener = [] {
  wl_registry_listener listener{};
  listener.global = Global;
  listener.global_remove = GlobalRemove;
  return listener;
}();

// Opens the way for the next commit: PushChanges holds damage back while Frame is set. A callback
// fires once, so it is destroyed here and the field cleared, else Forget would destroy it a second
// time.
void FrameDone(void* data, wl_callback* callback, uint32_t) {
  TWindow& window = *static_cast<TWindow*>(data);
  wl_callback_destroy(callback);
  window.Frame = nullptr;
}

const wl_callback_listener FrameListener = [] {
  wl_callback_listener listener{};
  listener.done = FrameDone;
  return listener;
}();

}  // namespace

TWindow* TState::WindowOf(wl_surface* surface) const {
  for (auto& window : Windows)
    if (surface && window->Surface == surface) return window.get();
  return nullptr;
}

// Call this only after the received events are dispatched, never from a listener, since events
// still queued may name these surfaces.
void TState::DestroyClosedSurfaces() {
  for (wl_surface* surface : ClosedSurfaces) wl_surface_destroy(surface);
  ClosedSurfaces.clear();
}

// Compares addresses without following the pointer, so it may be asked about a window that has
// already been freed. Null counts as not alive.
bool TState::Alive(const TWindow* window) const {
  return window && std::any_of(Windows.begin(), Windows.end(), [&](auto& w) { return w.get() == window; });
}

// A null displayName falls back to WAYLAND_DISPLAY; an empty name counts as none. Each null result
// comes with a text in error.
std::unique_ptr<TWaylandScreen> TWaylandScreen::Open(const char* displayName, AnsiString& error) {
  const char* name = displayName ? displayName : std::getenv("WAYLAND_DISPLAY");
  if (!name || !*name) {
    error = "no compositor: WAYLAND_DISPLAY is not set";
    return nullptr;
  }
  auto state = std::make_unique<TState>();
  state->Display = wl_display_connect(name);
  if (!state->Display) {
    error = AnsiString("cannot connect to the Wayland compositor \"") + name + "\"";
    return nullptr;
  }
  // The screen takes the state over before anything else can fail, so the early returns below
  // release whatever was bound through its destructor. The state itself stays at the same heap
  // address, which the listeners registered below rely on.
  auto screen = std::unique_ptr<TWaylandScreen>(new TWaylandScreen(std::move(state)));
  TState& s = *screen->F;
  s.Registry = wl_display_get_registry(s.Display);
  wl_registry_add_listener(s.Registry, &RegistryListener, &s);
  // The first round trip brings the globals, the second what they announce (seat, keymap).
  if (wl_display_roundtrip(s.Display) < 0 || wl_display_roundtrip(s.Display) < 0) {
    error = AnsiString("the Wayland compositor \"") + name + "\" closed the connection";
    return nullptr;
  }
  // Only these three are indispensable. Without a decoration manager, seat or output the screen
  // still opens.
  if (!s.Compositor || !s.Shm || !s.Shell) {
    error = AnsiString("the Wayland compositor \"") + name + "\" offers no " +
            (!s.Compositor ? "wl_compositor (version 4)" : !s.Shm ? "wl_shm" : "xdg-shell");
    return nullptr;
  }
  OpenClientFrames(s);
  return screen;
}

TWaylandScreen::TWaylandScreen(std::unique_ptr<TState> state) : F(std::move(state)) {}

// Windows go first, then the globals they were made from, and the connection last, because every
// proxy needs its display to be destroyed properly. The form is read before Forget, which frees
// the window record, and is hidden afterwards, so that a call back into the screen finds no
// window.
TWaylandScreen::~TWaylandScreen() {
  while (!F->Windows.empty()) {
    TForm* form = F->Windows.back()->Form;
    Forget(*F->Windows.back());
    form->Hide();
  }
  F->DestroyClosedSurfaces();
  CloseClientFrames(*F);
  ReleaseOutputs(*F);
  ReleaseSeat(*F);
  if (F->Decorations) zxdg_decoration_manager_v1_destroy(F->Decorations);
  if (F->Shell) xdg_wm_base_destroy(F->Shell);
  if (F->Shm) wl_shm_destroy(F->Shm);
  if (F->Compositor) wl_compositor_destroy(F->Compositor);
  if (F->Registry) wl_registry_destroy(F->Registry);
  wl_display_disconnect(F->Display);
}

TWindow* TWaylandScreen::Find(const TForm& form) const {
  for (auto& window : F->Windows)
    if (window->Form == &form) return window.get();
  return nullptr;
}

bool TWaylandScreen::Showing(const TForm& form) const { return Find(form) != nullptr; }
int TWaylandScreen::WindowCount() const { return static_cast<int>(F->Windows.size()); }
bool TWaylandScreen::Connected() const { return !F->Lost; }

bool TWaylandScreen::Mapped(const TForm& form) const {
  TWindow* window = Find(form);
  return window && window->Mapped;
}

// True when nothing is left to show: the last commit's frame has come back, no configure awaits
// its commit, and neither the window's damage nor the form's paints are outstanding.
bool TWaylandScreen::Presented(const TForm& form) const {
  TWindow* window = Find(form);
  return window && window->Mapped && !window->Frame && !window->AckToCommit && window->Damage.IsEmpty() &&
         !form.HasPendingPaints();
}

bool TWaylandScreen::ServerSideDecorations(const TForm& form) const {
  TWindow* window = Find(form);
  return window && window->ServerSide;
}

// Takes the scale of the first window known to be on an output, else that of the first output.
// Scale 2 gives 192, and with no output at all the result is 96.
int TWaylandScreen::PixelsPerInch() const {
  for (auto& window : F->Windows)
    if (!window->Outputs.empty()) return 96 * window->Scale;
  return 96 * FirstOutputScale(*F);
}

int TWaylandScreen::BufferScale(const TForm& form) const {
  TWindow* window = Find(form);
  return window ? window->Scale : 0;
}

bool TWaylandScreen::ClientSideDecorations(const TForm& form) const {
  TWindow* window = Find(form);
  return window && window->ClientFrame;
}

// The result is in the compositor's units, rounded up: a client width of 101 pixels at scale 2
// gives (101 + 1) / 2 = 51.
TRect TWaylandScreen::ContentArea(const TForm& form) const {
  TWindow* window = Find(form);
  if (!window) return {};
  const TPoint origin = ContentOrigin(*window);
  return Bounds(origin.X, origin.Y, window->Units(form.ClientWidth()), window->Units(form.ClientHeight()));
}

unsigned long TWaylandScreen::Commits(const TForm& form) const {
  TWindow* window = Find(form);
  return window ? window->Commits : 0;
}

TRect TWaylandScreen::LastDamage(const TForm& form) const {
  TWindow* window = Find(form);
  return window ? window->LastDamage : TRect{};
}

int TWaylandScreen::BuffersHeld(const TForm& form) const {
  TWindow* window = Find(form);
  return window ? window->Buffers->Held() : 0;
}

// Showing a form twice is harmless: the second call returns at once. No picture is sent here,
// since a buffer may be attached only after the first configure.
void TWaylandScreen::Show(TForm& form) {
  if (Find(form) || F->Lost) return;
  auto window = std::make_unique<TWindow>();
  window->Screen = this;
  window->State = F.get();
  window->Form = &form;
  window->Surface = wl_compositor_create_surface(F->Compositor);
  // Gives the window its first scale, so it comes before the toplevel and its size hints, which
  // are expressed in units of that scale.
  ListenToSurface(*F, *window);
  window->Title = form.Caption();
  window->Buffers = std::make_unique<TShmBuffers>(F->Shm);
  window->Input = std::make_unique<TPointerInput>(form);
  CreateToplevel(*F, *window);
  SetToplevelHints(*window);
  // The record joins the list before the form is shown, so that notifications the form sends while
  // showing already find it.
  F->Windows.push_back(std::move(window));
  form.Show(this);
  wl_display_flush(F->Display);
}

void TWaylandScreen::Hide(TForm& form) {
  TWindow* window = Find(form);
  if (!window) return;
  Forget(*window);
  form.Hide();
}

// Takes the window off the screen without telling the form; callers that want the form hidden do
// that themselves. The record leaves the list first and lives in gone until the end, so lookups
// during the teardown no longer find it.
void TWaylandScreen::Forget(TWindow& window) {
  auto it = std::find_if(F->Windows.begin(), F->Windows.end(), [&](auto& w) { return w.get() == &window; });
  if (it == F->Windows.end()) return;
  std::unique_ptr<TWindow> gone = std::move(*it);
  F->Windows.erase(it);
  if (F->PointerWindow == gone.get()) F->PointerWindow = nullptr;
  // The pending callback carries this window as its data, so it must go before the record is
  // freed.
  if (gone->Frame) wl_callback_destroy(gone->Frame);
  DestroyToplevel(*gone);
  // Without its role the window is gone from the screen; the surface follows once the events
  // received so far are dispatched (a handler may close the window in the middle of them).
  // Its output events meanwhile find no window.
  wl_surface_set_user_data(gone->Surface, nullptr);
  F->ClosedSurfaces.push_back(gone->Surface);
  gone->Buffers.reset();
  if (!F->Lost) wl_display_flush(F->Display);
}

void TWaylandScreen::PaintsPending(TForm&) {
  // Nothing to do at once: ProcessMessages runs every form's pending paints after each batch.
}

void TWaylandScreen::TitleChanged(TForm& form) {
  TWindow* window = Find(form);
  if (!window || window->Form->Caption() == window->Title) return;
  window->Title = window->Form->Caption();
  SetToplevelTitle(*window);
}

void TWaylandScreen::SizeChanged(TForm& form) {
  // The next commit brings a buffer of the new size; all of it is new.
  TWindow* window = Find(form);
  if (!window) return;
  window->Damage = Rect(0, 0, form.Surface().Width(), form.Surface().Height());
  ContentSizeChanged(*window);
}

// The form is being destroyed, so unlike in Hide it is not called again.
void TWaylandScreen::FormDestroyed(TForm& form) {
  if (TWindow* window = Find(form)) Forget(*window);
}

// Lost is set before any form is hidden: a handler that shows a form again is then turned away by
// Show, so the loop comes to an end, and Forget no longer flushes.
void TWaylandScreen::ConnectionLost() {
  F->Lost = true;
  while (!F->Windows.empty()) {
    TForm* form = F->Windows.back()->Form;
    Forget(*F->Windows.back());
    form->Hide();
  }
}

void TWaylandScreen::Sync() {
  if (!F->Lost && wl_display_roundtrip(F->Display) < 0) ConnectionLost();
  F->DestroyClosedSurfaces();
}

// Waits up to timeoutMs (0: not at all, -1: without limit) and dispatches what arrives. True means
// the socket was read; events that were already queued are dispatched too, but do not by
// themselves make the result true.
bool TWaylandScreen::WaitForEvent(int timeoutMs) {
  if (F->Lost) return false;
  wl_display* display = F->Display;
  // Events already read need no wait; otherwise the socket is read once it has something.
  while (wl_display_prepare_read(display) != 0)
    if (wl_display_dispatch_pending(display) < 0) return ConnectionLost(), false;
  // EAGAIN means the socket is full for now, and the rest goes out with a later flush. From here
  // on each way out must either read or cancel, to match the successful prepare_read.
  if (wl_display_flush(display) < 0 && errno != EAGAIN) {
    wl_display_cancel_read(display);
    ConnectionLost();
    return false;
  }
  pollfd descriptor{wl_display_get_fd(display), POLLIN, 0};
  if (poll(&descriptor, 1, timeoutMs) <= 0) {
    wl_display_cancel_read(display);
    return false;
  }
  // Reading only puts the events in the queue; dispatching them is what runs the listeners.
  if (wl_display_read_events(display) < 0 || wl_display_dispatch_pending(display) < 0) {
    ConnectionLost();
    return false;
  }
  F->DestroyClosedSurfaces();
  return true;
}

void TWaylandScreen::ProcessMessages() {
  if (F->Lost) return;
  WaitForEvent(0);
  // A handler may close or destroy any form, so each is looked up again.
  std::vector<TForm*> forms;
  for (auto& window : F->Windows) forms.push_back(window->Form);
  for (TForm* form : forms) {
    if (!Find(*form)) continue;
    if (form->HasPendingPaints()) form->ProcessPaints();
    if (TWindow* window = Find(*form)) {
      // The caption is compared after each batch as well, so that the title follows it even
      // where no notification comes.
      TitleChanged(*form);
      PushChanges(*window);
    }
  }
  if (!F->Lost && wl_display_flush(F->Display) < 0 && errno != EAGAIN) ConnectionLost();
}

// Sends the gathered damage as one commit, or keeps it for a later call. The form's changed area
// is taken over first, even when nothing can be sent yet, so that it is not lost.
void TWaylandScreen::PushChanges(TWindow& window) {
  window.Damage = UnionRect(window.Damage, window.Form->TakeChangedArea());
  // Until the compositor has shown the last frame, changes gather for the next one; a configure
  // that changed nothing is answered by a commit of the picture there is.
  if (!window.Configured || window.Frame || window.Damage.IsEmpty()) {
    // A window not yet mapped has no picture to commit again, so its acknowledgement waits for the
    // first buffer below.
    if (window.AckToCommit && window.Mapped) {
      wl_surface_commit(window.Surface);
      window.AckToCommit = false;
    }
    return;
  }
  const TBitmap& surface = window.Form->Surface();
  window.Buffers->Changed(window.Damage);
  // Damage may reach beyond a form that has shrunk since: a right edge of 200 on a surface 150
  // wide is cut to 150.
  TRect area = IntersectRect(window.Damage, Rect(0, 0, surface.Width(), surface.Height()));
  wl_buffer* buffer = window.Buffers->Fill(surface, window.Scale, area);
  // Without a buffer the damage stays as it was, and the next call tries again.
  if (!buffer) return;
  window.Damage = {};
  // The buffer holds the form's pixels one to one, so the compositor scales it by nothing.
  if (window.CommittedScale != window.Scale) wl_surface_set_buffer_scale(window.Surface, window.Scale);
  window.CommittedScale = window.Scale;
  wl_surface_attach(window.Surface, buffer, 0, 0);
  wl_surface_damage_buffer(window.Surface, area.Left, area.Top, area.Width(), area.Height());
  // The frame request belongs to the commit that follows it, so it has to come before
  // wl_surface_commit; after it, the callback would wait for the next commit.
  window.Frame = wl_surface_frame(window.Surface);
  wl_callback_add_listener(window.Frame, &FrameListener, &window);
  wl_surface_commit(window.Surface);
  window.AckToCommit = false;
  window.Mapped = true;
  window.LastDamage = area;
  ++window.Commits;
}

// Brings an area to the compositor before returning: Sync's round trip ends once the compositor
// has handled the commit.
void TWaylandScreen::Push(TForm& form, const TRect& area) {
  TWindow* window = Find(form);
  if (!window || F->Lost) return;
  window->Damage = UnionRect(window->Damage, area);
  // A push at once does not wait for the frame, only for a buffer the compositor has let go.
  if (window->Frame) {
    // Destroying the callback keeps FrameDone from running for the older commit and clearing the
    // Frame of the new one.
    wl_callback_destroy(window->Frame);
    window->Frame = nullptr;
  }
  while (window->Buffers->Held() == 2 && !F->Lost && wl_display_dispatch(F->Display) >= 0) {
  }
  PushChanges(*window);
  Sync();
}

// Messages are processed before the first wait, so paints already pending go out without an event.
// The second check is needed because a handler may have closed the last window, and the unlimited
// wait might then never return.
void TWaylandScreen::Run() {
  while (!F->Windows.empty() && !F->Lost) {
    ProcessMessages();
    if (F->Windows.empty() || F->Lost) break;
    WaitForEvent(-1);
  }
}
