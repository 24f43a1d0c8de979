#pragma once

#include <string>

#include "support/Programs.h"

// A headless sway of its own for one test, in a runtime folder of its own: floating windows
// without borders and of any size, placed at the top-left corner of its one output, and no input
// devices (the pointer moves only as its commands say). sway refuses to run as root, so under
// root it runs as the user halvane-test. Its pointer image is invisible. The destructor stops it
// and removes the folder.
class TSwayCompositor {
 public:
  TSwayCompositor();
  ~TSwayCompositor();
  TSwayCompositor(const TSwayCompositor&) = delete;
  TSwayCompositor& operator=(const TSwayCompositor&) = delete;

  bool Running() const { return !FSocket.empty(); }
  // Why it did not start.
  const std::string& Error() const { return FError; }
  // The full path of its Wayland socket.
  const std::string& Socket() const { return FSocket; }
  // The environment that Wayland clients and swaymsg need to reach it.
  TEnvironment Environment() const;
  // swaymsg with these arguments; its output, and a failed check where it fails.
  TProgramResult Message(const std::vector<std::string>& arguments) const;

  // Where pointer themes for it and its clients go (XCURSOR_PATH). It shows the invisible one
  // itself, so that only a window's own pointer image can appear on a screenshot.
  std::string CursorPath() const { return FFolder + "/cursors"; }
  static constexpr const char* InvisibleCursorTheme = "halvane-invisible";

  static constexpr const char* TestUser = "halvane-test";
  static constexpr int OutputWidth = 1280;
  static constexpr int OutputHeight = 720;

 private:
  bool WaitUntilReady();
  void Stop();

  int FPid = -1;
  std::string FFolder;
  std::string FSocket;
  std::string FIpcSocket;
  std::string FError;
};
