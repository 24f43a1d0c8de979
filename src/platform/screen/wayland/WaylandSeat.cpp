#include <linux/input-event-codes.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>

#include "platform/screen/wayland/WaylandState.h"

namespace {

using TState = TWaylandScreen::TState;
using TWindow = TWaylandScreen::TWindow;

TShiftState ShiftOf(const TState& state) {
  TShiftState shift;
  if (!state.KeyState) return shift;
  auto active = [&](const char* name) {
    return xkb_state_mod_name_is_active(state.KeyState, name, XKB_STATE_MODS_EFFECTIVE) > 0;
  };
  if (active(XKB_MOD_NAME_SHIFT)) shift.Include(ssShift);
  if (active(XKB_MOD_NAME_CTRL)) shift.Include(ssCtrl);
  if (active(XKB_MOD_NAME_ALT)) shift.Include(ssAlt);
  return shift;
}

bool ButtonOf(uint32_t button, TMouseButton& result) {
  switch (button) {
    case BTN_LEFT: result = mbLeft; return true;
    case BTN_MIDDLE: result = mbMiddle; return true;
    case BTN_RIGHT: result = mbRight; return true;
    default: return false;  // extra buttons carry no press of the layer
  }
}

// Pointer positions come in fractions of the compositor's unit, which covers scale form pixels;
// the pixel is the one the point lies in, also left of and above the window while a button holds
// the pointer.
int PixelOf(wl_fixed_t value, int scale) { return static_cast<int>(std::floor(wl_fixed_to_double(value) * scale)); }

// The theme's arrow, loaded when the pointer first appears and again when it enters a window of
// another scale; a compositor shows its own image where none can be loaded. At a scale the theme's
// larger image goes out at that many pixels per unit, so that it shows crisp at its usual size; a
// theme without one that large has its image shown as it is, and the compositor enlarges it.
void LoadCursor(TState& state, int scale) {
  if (!state.Shm || (state.CursorSurface && state.CursorScale == scale)) return;
  const char* size = std::getenv("XCURSOR_SIZE");
  const int pixels = size && std::atoi(size) > 0 && std::atoi(size) <= 256 ? std::atoi(size) : 24;
  wl_cursor_theme* theme = wl_cursor_theme_load(std::getenv("XCURSOR_THEME"), pixels * scale, state.Shm);
  if (!theme) return;
  wl_cursor* cursor = wl_cursor_theme_get_cursor(theme, "left_ptr");
  if (!cursor) cursor = wl_cursor_theme_get_cursor(theme, "default");
  if (!cursor || cursor->image_count == 0) {
    wl_cursor_theme_destroy(theme);
    return;
  }
  wl_cursor_image* image = cursor->images[0];
  const auto width = static_cast<int>(image->width);
  const auto height = static_cast<int>(image->height);
  const int bufferScale = width >= pixels * scale && width % scale == 0 && height % scale == 0 ? scale : 1;
  if (!state.CursorSurface) state.CursorSurface = wl_compositor_create_surface(state.Compositor);
  wl_surface_attach(state.CursorSurface, wl_cursor_image_get_buffer(image), 0, 0);
  wl_surface_set_buffer_scale(state.CursorSurface, bufferScale);
  wl_surface_damage_buffer(state.CursorSurface, 0, 0, width, height);
  wl_surface_commit(state.CursorSurface);
  // The image shown before is let go once the new one is committed.
  if (state.CursorTheme) wl_cursor_theme_destroy(state.CursorTheme);
  state.CursorTheme = theme;
  state.CursorImage = image;
  state.CursorScale = scale;
  state.CursorBufferScale = bufferScale;
}

void PointerEnter(void* data, wl_pointer* pointer, uint32_t serial, wl_surface* surface, wl_fixed_t x, wl_fixed_t y) {
  TState& state = *static_cast<TState*>(data);
  // A frame drawn by libdecor has surfaces of its own, whose pointer image is libdecor's.
  state.PointerWindow = state.WindowOf(surface);
  if (!state.PointerWindow) return;
  LoadCursor(state, state.PointerWindow->Scale);
  if (state.CursorSurface)
    wl_pointer_set_cursor(pointer, serial, state.CursorSurface,
                          static_cast<int32_t>(state.CursorImage->hotspot_x) / state.CursorBufferScale,
                          static_cast<int32_t>(state.CursorImage->hotspot_y) / state.CursorBufferScale);
  state.PointerX = PixelOf(x, state.PointerWindow->Scale);
  state.PointerY = PixelOf(y, state.PointerWindow->Scale);
  state.PointerWindow->Input->Enter(state.PointerX, state.PointerY, ShiftOf(state));
}

void PointerLeave(void* data, wl_pointer*, uint32_t, wl_surface*) {
  TState& state = *static_cast<TState*>(data);
  TWindow* window = state.PointerWindow;
  state.PointerWindow = nullptr;
  if (state.Alive(window)) window->Input->Leave();
}

void PointerMotion(void* data, wl_pointer*, uint32_t, wl_fixed_t x, wl_fixed_t y) {
  TState& state = *static_cast<TState*>(data);
  if (!state.Alive(state.PointerWindow)) return;
  state.PointerX = PixelOf(x, state.PointerWindow->Scale);
  state.PointerY = PixelOf(y, state.PointerWindow->Scale);
  state.PointerWindow->Input->Motion(state.PointerX, state.PointerY, ShiftOf(state));
}

void PointerButton(void* data, wl_pointer*, uint32_t, uint32_t time, uint32_t code, uint32_t pressed) {
  TState& state = *static_cast<TState*>(data);
  TMouseButton button;
  if (!state.Alive(state.PointerWindow) || !ButtonOf(code, button)) return;
  // While a button is held the compositor keeps the pointer with this window, as the capture
  // of the form wants it.
  TPointerInput& input = *state.PointerWindow->Input;
  if (pressed == WL_POINTER_BUTTON_STATE_PRESSED)
    input.Press(button, state.PointerX, state.PointerY, ShiftOf(state), time);
  else
    input.Release(button, state.PointerX, state.PointerY, ShiftOf(state));
}

void PointerAxis(void*, wl_pointer*, uint32_t, uint32_t, wl_fixed_t) {}
void PointerFrame(void*, wl_pointer*) {}
void PointerAxisSource(void*, wl_pointer*, uint32_t) {}
void PointerAxisStop(void*, wl_pointer*, uint32_t, uint32_t) {}
void PointerAxisDiscrete(void*, wl_pointer*, uint32_t, int32_t) {}

// Listener tables are filled by name: newer protocol files add events, which stay empty, since
// the versions bound here never send them.
const wl_pointer_listener PointerListener = [] {
  wl_pointer_listener listener{};
  listener.enter = PointerEnter;
  listener.leave = PointerLeave;
  listener.motion = PointerMotion;
  listener.button = PointerButton;
  listener.axis = PointerAxis;
  listener.frame = PointerFrame;
  listener.axis_source = PointerAxisSource;
  listener.axis_stop = PointerAxisStop;
  listener.axis_discrete = PointerAxisDiscrete;
  return listener;
}();

void KeyboardKeymap(void* data, wl_keyboard*, uint32_t format, int32_t fd, uint32_t size) {
  TState& state = *static_cast<TState*>(data);
  if (format != WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1 || size == 0) {
    close(fd);
    return;
  }
  void* text = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
  close(fd);
  if (text == MAP_FAILED) return;
  xkb_keymap* keymap = xkb_keymap_new_from_buffer(state.Keys, static_cast<const char*>(text), size - 1,
                                                  XKB_KEYMAP_FORMAT_TEXT_V1, XKB_KEYMAP_COMPILE_NO_FLAGS);
  munmap(text, size);
  if (!keymap) return;
  xkb_state_unref(state.KeyState);
  xkb_keymap_unref(state.Keymap);
  state.Keymap = keymap;
  state.KeyState = xkb_state_new(keymap);
}

void KeyboardEnter(void*, wl_keyboard*, uint32_t, wl_surface*, wl_array*) {}
void KeyboardLeave(void*, wl_keyboard*, uint32_t, wl_surface*) {}
void KeyboardKey(void*, wl_keyboard*, uint32_t, uint32_t, uint32_t, uint32_t) {}
void KeyboardRepeatInfo(void*, wl_keyboard*, int32_t, int32_t) {}

void KeyboardModifiers(void* data, wl_keyboard*, uint32_t, uint32_t depressed, uint32_t latched, uint32_t locked,
                       uint32_t group) {
  TState& state = *static_cast<TState*>(data);
  if (state.KeyState) xkb_state_update_mask(state.KeyState, depressed, latched, locked, 0, 0, group);
}

const wl_keyboard_listener KeyboardListener = [] {
  wl_keyboard_listener listener{};
  listener.keymap = KeyboardKeymap;
  listener.enter = KeyboardEnter;
  listener.leave = KeyboardLeave;
  listener.key = KeyboardKey;
  listener.modifiers = KeyboardModifiers;
  listener.repeat_info = KeyboardRepeatInfo;
  return listener;
}();

void SeatCapabilities(void* data, wl_seat* seat, uint32_t capabilities) {
  TState& state = *static_cast<TState*>(data);
  const bool pointer = capabilities & WL_SEAT_CAPABILITY_POINTER;
  const bool keyboard = capabilities & WL_SEAT_CAPABILITY_KEYBOARD;
  if (pointer && !state.Pointer) {
    state.Pointer = wl_seat_get_pointer(seat);
    wl_pointer_add_listener(state.Pointer, &PointerListener, &state);
  } else if (!pointer && state.Pointer) {
    wl_pointer_release(state.Pointer);
    state.Pointer = nullptr;
    state.PointerWindow = nullptr;
  }
  if (keyboard && !state.Keyboard) {
    state.Keyboard = wl_seat_get_keyboard(seat);
    wl_keyboard_add_listener(state.Keyboard, &KeyboardListener, &state);
  } else if (!keyboard && state.Keyboard) {
    wl_keyboard_release(state.Keyboard);
    state.Keyboard = nullptr;
  }
}

void SeatName(void*, wl_seat*, const char*) {}

const wl_seat_listener SeatListener = [] {
  wl_seat_listener listener{};
  listener.capabilities = SeatCapabilities;
  listener.name = SeatName;
  return listener;
}();

}  // namespace

void ListenToSeat(TState& state) {
  if (!state.Keys) state.Keys = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
  wl_seat_add_listener(state.Seat, &SeatListener, &state);
}

void ReleaseSeat(TState& state) {
  if (state.Pointer) wl_pointer_release(state.Pointer);
  if (state.Keyboard) wl_keyboard_release(state.Keyboard);
  if (state.Seat) wl_seat_release(state.Seat);
  if (state.CursorSurface) wl_surface_destroy(state.CursorSurface);
  if (state.CursorTheme) wl_cursor_theme_destroy(state.CursorTheme);
  xkb_state_unref(state.KeyState);
  xkb_keymap_unref(state.Keymap);
  xkb_context_unref(state.Keys);
  state.Pointer = nullptr;
  state.Keyboard = nullptr;
  state.Seat = nullptr;
  state.CursorSurface = nullptr;
  state.CursorTheme = nullptr;
  state.CursorImage = nullptr;
  state.CursorScale = 0;
  state.KeyState = nullptr;
  state.Keymap = nullptr;
  state.Keys = nullptr;
}
