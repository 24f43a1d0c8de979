#pragma once

#include <string>

// A virtual X server of its own for one test: Xvfb picks a free display number and reports it
// once it accepts connections; the destructor stops it.
class TXvfbServer {
 public:
  explicit TXvfbServer(int depth = 24);
  ~TXvfbServer();
  TXvfbServer(const TXvfbServer&) = delete;
  TXvfbServer& operator=(const TXvfbServer&) = delete;

  bool Running() const { return !FDisplay.empty(); }
  // ":N", to open the display with.
  const std::string& Display() const { return FDisplay; }
  // Why it did not start.
  const std::string& Error() const { return FError; }

  static constexpr int ScreenWidth = 1024;
  static constexpr int ScreenHeight = 768;

 private:
  int FPid = -1;
  std::string FDisplay;
  std::string FError;
};
