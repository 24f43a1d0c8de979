#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/PointerSteps.h"

// A form file of a radio group whose handlers the program logs, and a script that clicks each
// member in turn, for the program's view on every window screen against its render.
inline const char* const RadioForm = R"(object RadioForm: TForm
  Left = 0
  Top = 0
  ClientWidth = 260
  ClientHeight = 80
  Caption = 'Radio test'
  Font.Name = 'DejaVu Sans'
  Font.Height = -12
)";

inline std::string Member(char letter, int left) {
  const std::string name = std::string("Radio") + letter;
  return "  object " + name + ": THalvane\n    Left = " + std::to_string(left) +
         "\n    Top = 20\n    Width = 70\n    Height = 36\n    Caption = '" + letter +
         "'\n    GroupIndex = 1\n    OnClick = " + name + "Click\n    OnMouseDown = " + name +
         "MouseDown\n    OnMouseUp = " + name + "MouseUp\n    OnMouseEnter = " + name +
         "MouseEnter\n    OnMouseLeave = " + name + "MouseLeave\n  end\n";
}

// Each member clicked in turn, then the pointer leaves the window.
inline const char* const Script = R"(move 40 38
down left 40 38
up left 40 38
move 125 38
down left 125 38
up left 125 38
move 210 38
down left 210 38
up left 210 38
move 45 40
down left 45 40
up left 45 40
leave
)";

// The same steps as real input to the window; the pointer leaves to a spot beyond it.
inline std::vector<TStep> ScriptSteps(const std::string& script) {
  std::vector<TStep> steps;
  std::istringstream lines(script);
  std::string verb, button;
  int x = 0, y = 0;
  while (lines >> verb) {
    if (verb == "move") {
      lines >> x >> y;
      steps.push_back(MoveTo(x, y));
    } else if (verb == "down" || verb == "up") {
      lines >> button >> x >> y;
      steps.push_back(verb == "down" ? Press() : Release());
    } else if (verb == "leave") {
      steps.push_back(MoveTo(600, 500));
    }
  }
  return steps;
}

// Files of this run only, so that two builds testing at once do not share them.
inline std::string TempPath(const std::string& name) {
  return ::testing::TempDir() + "halvane_view_" + std::to_string(getpid()) + "_" + name;
}

inline std::string Write(const std::string& name, const std::string& text) {
  const std::string path = TempPath(name);
  std::ofstream(path) << text;
  return path;
}

inline std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The whole form file: the group's three members side by side.
inline std::string RadioFormText() { return std::string(RadioForm) + Member('A', 10) + Member('B', 95) + Member('C', 180) + "end\n"; }
