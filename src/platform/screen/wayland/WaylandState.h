#pragma once

#include <wayland-client.h>
#include <wayland-cursor.h>
#include <xkbcommon/xkbcommon.h>

#include <memory>
#include <vector>

#include <halvane/screen/wayland/WaylandScreen.h>

#include "platform/controls/PointerInput.h"
#include "platform/screen/wayland/ShmBuffers.h"
#include "xdg-decoration-unstable-v1-client-protocol.h"
#include "xdg-shell-client-protocol.h"

struct TWaylandScreen::TWindow {
  TWaylandScreen* Screen = nullptr;
  TForm* Form = nullptr;
  wl_surface* Surface = nullptr;
  xdg_surface* ShellSurface = nullptr;
  xdg_toplevel* Toplevel = nullptr;
  zxdg_toplevel_decoration_v1* Decoration = nullptr;
  bool ServerSide = false;
  // The size the compositor asked for last (0: the window's own choice).
  int ConfiguredWidth = 0;
  int ConfiguredHeight = 0;
  bool Configured = false;
  // A configure acknowledged and not yet followed by a commit, which the compositor waits for.
  bool AckToCommit = false;
  bool Mapped = false;
  // A commit whose frame the compositor has not shown yet: the next waits for it.
  wl_callback* Frame = nullptr;
  // Changed since the last commit.
  TRect Damage;
  AnsiString Title;
  unsigned long Commits = 0;
  TRect LastDamage;
  std::unique_ptr<TShmBuffers> Buffers;
  std::unique_ptr<TPointerInput> Input;
};

struct TWaylandScreen::TState {
  wl_display* Display = nullptr;
  wl_registry* Registry = nullptr;
  wl_compositor* Compositor = nullptr;
  wl_shm* Shm = nullptr;
  xdg_wm_base* Shell = nullptr;
  zxdg_decoration_manager_v1* Decorations = nullptr;
  wl_seat* Seat = nullptr;
  wl_pointer* Pointer = nullptr;
  wl_keyboard* Keyboard = nullptr;
  bool Lost = false;

  // The window under the pointer, and where the pointer is in it.
  TWindow* PointerWindow = nullptr;
  int PointerX = 0;
  int PointerY = 0;

  wl_cursor_theme* CursorTheme = nullptr;
  wl_cursor_image* CursorImage = nullptr;
  wl_surface* CursorSurface = nullptr;

  xkb_context* Keys = nullptr;
  xkb_keymap* Keymap = nullptr;
  xkb_state* KeyState = nullptr;

  std::vector<std::unique_ptr<TWindow>> Windows;
  // Surfaces of closed windows, destroyed once no received event names them any more: an event
  // waiting in the queue that names a surface destroyed meanwhile would never let it go.
  std::vector<wl_surface*> ClosedSurfaces;

  TWindow* WindowOf(wl_surface* surface) const;
  void DestroyClosedSurfaces();
  bool Alive(const TWindow* window) const;
};

// The seat's pointer and keyboard, bound as the compositor announces them; WaylandSeat.cpp.
void ListenToSeat(TWaylandScreen::TState& state);
void ReleaseSeat(TWaylandScreen::TState& state);
