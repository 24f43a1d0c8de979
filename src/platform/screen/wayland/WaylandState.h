#pragma once

#include <wayland-client.h>
#include <wayland-cursor.h>
#include <xkbcommon/xkbcommon.h>

#include <memory>
#include <vector>

#include <halvane/screen/wayland/WaylandScreen.h>

#include "platform/controls/FormWindow.h"
#include "platform/controls/PointerInput.h"
#include "platform/screen/wayland/ShmBuffers.h"
#include "xdg-decoration-unstable-v1-client-protocol.h"
#include "xdg-shell-client-protocol.h"

// libdecor's types, so that nothing else needs its header (and it may be missing).
struct libdecor;
struct libdecor_frame;

struct TWaylandScreen::TWindow {
  TWaylandScreen* Screen = nullptr;
  TWaylandScreen::TState* State = nullptr;
  TForm* Form = nullptr;
  wl_surface* Surface = nullptr;
  xdg_surface* ShellSurface = nullptr;
  xdg_toplevel* Toplevel = nullptr;
  zxdg_toplevel_decoration_v1* Decoration = nullptr;
  bool ServerSide = false;
  // The frame libdecor draws around the surface where the compositor draws none; its
  // xdg-shell objects are then libdecor's.
  libdecor_frame* ClientFrame = nullptr;
  // Form pixels per unit of the compositor's coordinates (the surface's buffer scale).
  int Scale = 1;
  // A length of the form in the compositor's units: a form whose size is no multiple of the
  // scale gets a buffer one unit larger.
  int Units(int pixels) const { return (pixels + Scale - 1) / Scale; }
  // The size the compositor asked for last, in its units (0: the window's own choice).
  int ConfiguredWidth = 0;
  int ConfiguredHeight = 0;
  // Whether the last configure maximised the window, and whether the form follows that already.
  bool ConfiguredMaximized = false;
  bool ObservedMaximized = false;
  // The form's size while last neither maximised nor minimised (or as designed, until the
  // first configure), which a window that the user may not resize takes again when restored.
  TPoint NormalSize;
  bool Configured = false;
  // A configure acknowledged and not yet followed by a commit, which the compositor waits for.
  bool AckToCommit = false;
  bool Mapped = false;
  // The size limits (in the compositor's units) and the state the window was last asked for.
  TWindowSizeLimits ToldLimits;
  TWindowState ToldState = wsNormal;
  // A commit whose frame the compositor has not shown yet: the next waits for it.
  wl_callback* Frame = nullptr;
  // Changed since the last commit.
  TRect Damage;
  AnsiString Title;
  unsigned long Commits = 0;
  TRect LastDamage;
  std::unique_ptr<TShmBuffers> Buffers;
  std::unique_ptr<TPointerInput> Input;
  // The outputs the surface shows on, as the compositor says; the scale is the largest of theirs.
  std::vector<wl_output*> Outputs;
  // The buffer scale the surface was last committed with (0: none yet).
  int CommittedScale = 0;
};

// A monitor the compositor announces, and its scale: the compositor's unit covers Scale of its
// pixels each way.
struct TOutput {
  TWaylandScreen::TState* State = nullptr;
  wl_output* Output = nullptr;
  uint32_t Name = 0;
  int Scale = 1;
  // The scale announced and not yet applied: the output's changes come as one with its done event.
  int PendingScale = 1;
};

struct TWaylandScreen::TState {
  wl_display* Display = nullptr;
  wl_registry* Registry = nullptr;
  wl_compositor* Compositor = nullptr;
  wl_shm* Shm = nullptr;
  xdg_wm_base* Shell = nullptr;
  zxdg_decoration_manager_v1* Decorations = nullptr;
  // Where the compositor offers no frames of its own (or LIBDECOR_FORCE_CSD asks for frames
  // drawn here), libdecor draws them.
  libdecor* ClientFrames = nullptr;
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
  // The window scale the image was loaded for, and the buffer scale it goes out at.
  int CursorScale = 0;
  int CursorBufferScale = 1;

  xkb_context* Keys = nullptr;
  xkb_keymap* Keymap = nullptr;
  xkb_state* KeyState = nullptr;

  // In the order announced: before a window shows anywhere, the first is taken as its output.
  std::vector<std::unique_ptr<TOutput>> Outputs;

  std::vector<std::unique_ptr<TWindow>> Windows;
  // Surfaces of closed windows, destroyed once no received event names them any more: an event
  // waiting in the queue that names a surface destroyed meanwhile would never let it go.
  std::vector<wl_surface*> ClosedSurfaces;

  TWindow* WindowOf(wl_surface* surface) const;
  void DestroyClosedSurfaces();
  bool Alive(const TWindow* window) const;
};

// The window's xdg-shell toplevel with its frame, drawn by the compositor through xdg-decoration
// where it offers that, else by libdecor; configures become the form's size. WaylandToplevel.cpp.
bool ClientFramesForced();
void OpenClientFrames(TWaylandScreen::TState& state);
void CloseClientFrames(TWaylandScreen::TState& state);
void CreateToplevel(TWaylandScreen::TState& state, TWaylandScreen::TWindow& window);
void DestroyToplevel(TWaylandScreen::TWindow& window);
void SetToplevelTitle(TWaylandScreen::TWindow& window);
// The form changed its size on its own: the frame and the window's geometry follow.
void ContentSizeChanged(TWaylandScreen::TWindow& window);
// Where the surface starts in the window's geometry: the frame drawn here lies above and left.
TPoint ContentOrigin(const TWaylandScreen::TWindow& window);

// The outputs and their scales, and which of them each window shows on; WaylandOutputs.cpp.
void BindOutput(TWaylandScreen::TState& state, uint32_t name, uint32_t version);
void OutputRemoved(TWaylandScreen::TState& state, uint32_t name);
void ReleaseOutputs(TWaylandScreen::TState& state);
// Follows which outputs the window's surface enters and leaves, and takes its first scale.
void ListenToSurface(TWaylandScreen::TState& state, TWaylandScreen::TWindow& window);
// The scale of the first output, 1 when there is none.
int FirstOutputScale(const TWaylandScreen::TState& state);

// The seat's pointer and keyboard, bound as the compositor announces them; WaylandSeat.cpp.
void ListenToSeat(TWaylandScreen::TState& state);
void ReleaseSeat(TWaylandScreen::TState& state);
