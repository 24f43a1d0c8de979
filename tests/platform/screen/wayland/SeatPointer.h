#pragma once

#include <cstdint>
#include <string>

// sway without input devices offers its clients no pointer, and its cursor commands then reach
// nobody. This holds a virtual pointer on the compositor's seat for as long as it lives, so that
// the seat has a pointer for those commands to move, press and release. It also moves the pointer
// itself, through the compositor's input path, where those commands do not reach a window: this
// sway sends a window no motion from its cursor commands while a button holds the pointer.
class TSeatPointer {
 public:
  explicit TSeatPointer(const std::string& socket);
  ~TSeatPointer();
  TSeatPointer(const TSeatPointer&) = delete;
  TSeatPointer& operator=(const TSeatPointer&) = delete;

  // Empty when the pointer is there, else why not.
  const std::string& Error() const { return FError; }
  // Moves the pointer to (x, y) of a layout width by height pixels large, and returns once the
  // compositor has handled the motion.
  void MoveTo(int x, int y, int width, int height);

 private:
  struct wl_display* FDisplay = nullptr;
  struct wl_proxy* FManager = nullptr;
  struct wl_proxy* FPointer = nullptr;
  std::string FError;
  uint32_t FTime = 0;
};
