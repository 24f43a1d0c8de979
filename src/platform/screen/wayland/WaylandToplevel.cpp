#include <dlfcn.h>

#include <climits>
#include <cstdlib>

#include "platform/screen/wayland/WaylandHints.h"
#include "platform/screen/wayland/WaylandState.h"

#ifdef HALVANE_WAYLAND_LIBDECOR
#include <libdecor.h>
#endif

namespace {

using TState = TWaylandScreen::TState;
using TWindow = TWaylandScreen::TWindow;

// A configure of the content size, in the compositor's units (0: the window's own choice): any
// other size is the compositor's, which the form takes as a user's resize. The next commit
// carries the answer.
void Configure(TWindow& window, int width, int height) {
  window.AckToCommit = true;
  TForm& form = *window.Form;
  const bool first = !window.Configured;
  window.Configured = true;
  window.ConfiguredWidth = width;
  window.ConfiguredHeight = height;
  // The state first: a maximised window takes the compositor's size whatever its border.
  if (!FollowCompositorState(window)) return;
  // A size beyond what the form's lengths can hold is no size the window can take.
  const bool representable = width <= INT_MAX / window.Scale && height <= INT_MAX / window.Scale;
  if (width > 0 && height > 0 && representable) {
    // The form takes it within the window's limits, as its constraints hold it.
    const TPoint size = HeldSize(window, width * window.Scale, height * window.Scale);
    if (window.Units(size.X) != window.Units(form.ClientWidth()) ||
        window.Units(size.Y) != window.Units(form.ClientHeight()))
      form.SetBounds(form.Left(), form.Top(), size.X, size.Y);
  }
  if (first) window.Damage = Rect(0, 0, form.Surface().Width(), form.Surface().Height());
}

void ToplevelConfigure(void* data, xdg_toplevel*, int32_t width, int32_t height, wl_array* states) {
  TWindow& window = *static_cast<TWindow*>(data);
  window.ConfiguredWidth = width;
  window.ConfiguredHeight = height;
  window.ConfiguredMaximized = false;
  const auto* state = static_cast<const uint32_t*>(states->data);
  for (size_t i = 0; i < states->size / sizeof(uint32_t); ++i)
    if (state[i] == XDG_TOPLEVEL_STATE_MAXIMIZED) window.ConfiguredMaximized = true;
}

void ToplevelClose(void* data, xdg_toplevel*) {
  TWindow& window = *static_cast<TWindow*>(data);
  window.Screen->Hide(*window.Form);
}

// Listener tables are filled by name: newer protocol files add events, which stay empty, since
// the versions bound here never send them.
const xdg_toplevel_listener ToplevelListener = [] {
  xdg_toplevel_listener listener{};
  listener.configure = ToplevelConfigure;
  listener.close = ToplevelClose;
  return listener;
}();

void SurfaceConfigure(void* data, xdg_surface* surface, uint32_t serial) {
  TWindow& window = *static_cast<TWindow*>(data);
  xdg_surface_ack_configure(surface, serial);
  Configure(window, window.ConfiguredWidth, window.ConfiguredHeight);
}

const xdg_surface_listener SurfaceListener = [] {
  xdg_surface_listener listener{};
  listener.configure = SurfaceConfigure;
  return listener;
}();

void DecorationConfigure(void* data, zxdg_toplevel_decoration_v1*, uint32_t mode) {
  static_cast<TWindow*>(data)->ServerSide = mode == ZXDG_TOPLEVEL_DECORATION_V1_MODE_SERVER_SIDE;
}

const zxdg_toplevel_decoration_v1_listener DecorationListener = [] {
  zxdg_toplevel_decoration_v1_listener listener{};
  listener.configure = DecorationConfigure;
  return listener;
}();

// The toplevel of xdg-shell itself, with the compositor's frame where it offers one.
void CreateShellToplevel(TState& state, TWindow& window) {
  window.ShellSurface = xdg_wm_base_get_xdg_surface(state.Shell, window.Surface);
  xdg_surface_add_listener(window.ShellSurface, &SurfaceListener, &window);
  window.Toplevel = xdg_surface_get_toplevel(window.ShellSurface);
  xdg_toplevel_add_listener(window.Toplevel, &ToplevelListener, &window);
  xdg_toplevel_set_app_id(window.Toplevel, "halvane");
  xdg_toplevel_set_title(window.Toplevel, window.Title.c_str());
  if (state.Decorations) {
    window.Decoration = zxdg_decoration_manager_v1_get_toplevel_decoration(state.Decorations, window.Toplevel);
    zxdg_toplevel_decoration_v1_add_listener(window.Decoration, &DecorationListener, &window);
    zxdg_toplevel_decoration_v1_set_mode(window.Decoration, ZXDG_TOPLEVEL_DECORATION_V1_MODE_SERVER_SIDE);
  }
  // The first commit carries no buffer: it asks the compositor for the window's first size.
  wl_surface_commit(window.Surface);
}

#ifdef HALVANE_WAYLAND_LIBDECOR

// libdecor reports what went wrong on stderr itself; frames are then not drawn, and windows
// open without them.
void FramesError(libdecor*, libdecor_error, const char*) {}

libdecor_interface FramesInterface = [] {
  libdecor_interface interface{};
  interface.error = FramesError;
  return interface;
}();

// The size libdecor is told is that of the surface in the compositor's units; the frame goes
// around it.
void CommitContentSize(TWindow& window, libdecor_configuration* configuration) {
  libdecor_state* size = libdecor_state_new(window.Units(window.Form->ClientWidth()), window.Units(window.Form->ClientHeight()));
  libdecor_frame_commit(window.ClientFrame, size, configuration);
  libdecor_state_free(size);
}

void FrameConfigure(libdecor_frame* frame, libdecor_configuration* configuration, void* data) {
  TWindow& window = *static_cast<TWindow*>(data);
  int width = 0;
  int height = 0;
  if (!libdecor_configuration_get_content_size(configuration, frame, &width, &height)) width = height = 0;
  libdecor_window_state state = LIBDECOR_WINDOW_STATE_NONE;
  if (libdecor_configuration_get_window_state(configuration, &state))
    window.ConfiguredMaximized = (state & LIBDECOR_WINDOW_STATE_MAXIMIZED) != 0;
  Configure(window, width, height);
  // This acknowledges the configure; the surface's next commit applies it with the frame.
  CommitContentSize(window, configuration);
}

void FrameClose(libdecor_frame*, void* data) {
  TWindow& window = *static_cast<TWindow*>(data);
  window.Screen->Hide(*window.Form);
}

// libdecor's frame parts are subsurfaces, whose changes show with the next commit of the
// window's surface; before the first picture there is nothing to show them with.
void FrameCommit(libdecor_frame*, void* data) {
  TWindow& window = *static_cast<TWindow*>(data);
  if (window.Mapped) wl_surface_commit(window.Surface);
}

void FrameDismissPopup(libdecor_frame*, const char*, void*) {}

libdecor_frame_interface FrameInterface = [] {
  libdecor_frame_interface interface{};
  interface.configure = FrameConfigure;
  interface.close = FrameClose;
  interface.commit = FrameCommit;
  interface.dismiss_popup = FrameDismissPopup;
  return interface;
}();

bool CreateFramedToplevel(TState& state, TWindow& window) {
  window.ClientFrame = libdecor_decorate(state.ClientFrames, window.Surface, &FrameInterface, &window);
  if (!window.ClientFrame) return false;
  libdecor_frame_set_app_id(window.ClientFrame, "halvane");
  libdecor_frame_set_title(window.ClientFrame, window.Title.c_str());
  // Its own initial commit asks for the first size, as above.
  libdecor_frame_map(window.ClientFrame);
  window.ShellSurface = libdecor_frame_get_xdg_surface(window.ClientFrame);
  window.Toplevel = libdecor_frame_get_xdg_toplevel(window.ClientFrame);
  return true;
}

#endif

}  // namespace

bool ClientFramesForced() {
  // libdecor's own switch: with it, libdecor ignores the compositor's frames, and so does this.
  const char* force = std::getenv("LIBDECOR_FORCE_CSD");
  return force && std::atoi(force) != 0;
}

void OpenClientFrames([[maybe_unused]] TState& state) {
#ifdef HALVANE_WAYLAND_LIBDECOR
  if (state.Decorations || state.ClientFrames) return;
  state.ClientFrames = libdecor_new(state.Display, &FramesInterface);
  // libdecor learns the globals, and its plugin what it draws with, before the first window.
  wl_display_roundtrip(state.Display);
  wl_display_roundtrip(state.Display);
#endif
}

void CloseClientFrames([[maybe_unused]] TState& state) {
#ifdef HALVANE_WAYLAND_LIBDECOR
  if (!state.ClientFrames) return;
  libdecor_unref(state.ClientFrames);
  state.ClientFrames = nullptr;
  // The plugin draws its titles with pango, whose font map keeps fontconfig's caches in use
  // after the plugin is gone; released here, they no longer stop fontconfig's release at exit.
  if (void* pango = dlopen("libpangocairo-1.0.so.0", RTLD_LAZY | RTLD_NOLOAD)) {
    if (auto reset = reinterpret_cast<void (*)(void*)>(dlsym(pango, "pango_cairo_font_map_set_default"))) reset(nullptr);
    dlclose(pango);
  }
#endif
}

void CreateToplevel(TState& state, TWindow& window) {
#ifdef HALVANE_WAYLAND_LIBDECOR
  if (state.ClientFrames && CreateFramedToplevel(state, window)) return;
#endif
  CreateShellToplevel(state, window);
}

void DestroyToplevel(TWindow& window) {
#ifdef HALVANE_WAYLAND_LIBDECOR
  if (window.ClientFrame) {
    libdecor_frame_unref(window.ClientFrame);
    window.ClientFrame = nullptr;
    window.Toplevel = nullptr;
    window.ShellSurface = nullptr;
    return;
  }
#endif
  if (window.Decoration) zxdg_toplevel_decoration_v1_destroy(window.Decoration);
  xdg_toplevel_destroy(window.Toplevel);
  xdg_surface_destroy(window.ShellSurface);
  window.Decoration = nullptr;
  window.Toplevel = nullptr;
  window.ShellSurface = nullptr;
}

void SetToplevelTitle(TWindow& window) {
#ifdef HALVANE_WAYLAND_LIBDECOR
  // libdecor draws the title in its frame too.
  if (window.ClientFrame) return libdecor_frame_set_title(window.ClientFrame, window.Title.c_str());
#endif
  xdg_toplevel_set_title(window.Toplevel, window.Title.c_str());
}

void ContentSizeChanged(TWindow& window) {
  // A size that the user may not change is also the window's limit, in units of the new scale.
  SetToplevelHints(window);
#ifdef HALVANE_WAYLAND_LIBDECOR
  if (window.ClientFrame && window.Configured) CommitContentSize(window, nullptr);
#endif
}

TPoint ContentOrigin([[maybe_unused]] const TWindow& window) {
  TPoint origin{0, 0};
#ifdef HALVANE_WAYLAND_LIBDECOR
  if (window.ClientFrame) libdecor_frame_translate_coordinate(window.ClientFrame, 0, 0, &origin.X, &origin.Y);
#endif
  return origin;
}
