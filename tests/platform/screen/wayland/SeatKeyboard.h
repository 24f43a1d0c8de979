#pragma once

#include <cstdint>
#include <string>

// sway without input devices has no keyboard either. This holds a virtual keyboard with the
// default layout on the compositor's seat for as long as it lives; its keys and the modifiers
// they leave go through the compositor to the focused window. A virtual keyboard keeps its own
// modifier state (the compositor takes it as given), here from the layout as a real one would.
class TSeatKeyboard {
 public:
  explicit TSeatKeyboard(const std::string& socket);
  ~TSeatKeyboard();
  TSeatKeyboard(const TSeatKeyboard&) = delete;
  TSeatKeyboard& operator=(const TSeatKeyboard&) = delete;

  // Empty when the keyboard is there, else why not.
  const std::string& Error() const { return FError; }
  // Presses or releases the key of this Linux input code, and returns once the compositor has
  // handled it.
  void Key(uint32_t code, bool pressed);

 private:
  struct wl_display* FDisplay = nullptr;
  struct wl_proxy* FSeat = nullptr;
  struct wl_proxy* FManager = nullptr;
  struct wl_proxy* FKeyboard = nullptr;
  struct xkb_context* FContext = nullptr;
  struct xkb_keymap* FKeymap = nullptr;
  struct xkb_state* FState = nullptr;
  std::string FError;
  uint32_t FTime = 0;
};
