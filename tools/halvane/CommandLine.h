#pragma once

#include <stdexcept>
#include <vector>

#include <halvane/graphics/Types.h>

// A command line the program cannot follow; the message says what to change.
class EUsage : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct TCommandLine {
  enum class TMode { Help, Version, Render, View };
  TMode Mode = TMode::Help;
  AnsiString Form;  // empty: the built-in gallery
  AnsiString Script;
  AnsiString Out = "halvane.png";
  bool Dump = false;
  AnsiString Save;
  bool SkipUnknown = false;
  bool LogEvents = false;
  AnsiString Screen;  // "wayland", "x11", or empty: whichever is there
  int Dpi = 0;        // the resolution forms are shown at; 0: the screen's (96 for render)
};

// "render [FORM] [--script FILE] [--out FILE.png] [--dump] [--save FILE] [--skip-unknown] [--dpi N]",
// "view [FORM] [--screen wayland|x11] [--log-events] [--skip-unknown] [--dpi N]", or --help or --version
// anywhere. Options take their value
// as the next argument or after "=".
TCommandLine ParseCommandLine(const std::vector<AnsiString>& args);

// Everything the program does, for --help.
const char* HelpText();
