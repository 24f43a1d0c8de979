#ifdef HALVANE_PROGRAM

#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>

#include "X11Fixture.h"

namespace {

const char* const RadioForm = R"(object RadioForm: TForm
  Left = 0
  Top = 0
  ClientWidth = 260
  ClientHeight = 80
  Caption = 'Radio test'
  Font.Name = 'DejaVu Sans'
  Font.Height = -12
)";

std::string Member(char letter, int left) {
  const std::string name = std::string("Radio") + letter;
  return "  object " + name + ": THalvane\n    Left = " + std::to_string(left) +
         "\n    Top = 20\n    Width = 70\n    Height = 36\n    Caption = '" + letter +
         "'\n    GroupIndex = 1\n    OnClick = " + name + "Click\n    OnMouseDown = " + name +
         "MouseDown\n    OnMouseUp = " + name + "MouseUp\n    OnMouseEnter = " + name +
         "MouseEnter\n    OnMouseLeave = " + name + "MouseLeave\n  end\n";
}

// Each member clicked in turn, then the pointer leaves the window.
const char* const Script = R"(move 40 38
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
std::vector<std::vector<std::string>> XdotoolSteps(const std::string& script) {
  std::vector<std::vector<std::string>> steps;
  std::istringstream lines(script);
  std::string verb, button, x, y;
  while (lines >> verb) {
    if (verb == "move") {
      lines >> x >> y;
      steps.push_back({"xdotool", "mousemove", x, y});
    } else if (verb == "down" || verb == "up") {
      lines >> button >> x >> y;
      steps.push_back({"xdotool", verb == "down" ? "mousedown" : "mouseup", "1"});
    } else if (verb == "leave") {
      steps.push_back({"xdotool", "mousemove", "600", "500"});
    }
  }
  return steps;
}

// Files of this run only, so that two builds testing at once do not share them.
std::string TempPath(const std::string& name) {
  return ::testing::TempDir() + "halvane_view_" + std::to_string(getpid()) + "_" + name;
}

std::string Write(const std::string& name, const std::string& text) {
  const std::string path = TempPath(name);
  std::ofstream(path) << text;
  return path;
}

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

class TViewProgramTest : public TX11Fixture {};

}  // namespace

TEST_F(TViewProgramTest, RadioGroupClickedMemberByMemberLogsAndShowsWhatRenderGives) {
  const std::string form = Write("radio.dfm", std::string(RadioForm) + Member('A', 10) + Member('B', 95) +
                                                  Member('C', 180) + "end\n");
  const std::string script = Write("radio.txt", Script);
  const std::string png = TempPath("radio.png");
  const TProgramResult render = RunProgram({HALVANE_PROGRAM, "render", form, "--script", script, "--out", png}, "");
  ASSERT_EQ(render.ExitCode, 0) << render.Output;
  const std::vector<std::string> expected = SplitLines(render.Output);
  ASSERT_FALSE(expected.empty());

  TRunningProgram view({HALVANE_PROGRAM, "view", form, "--log-events"}, Display());
  ASSERT_TRUE(view.Started());
  const std::vector<std::string> found = SplitLines(Tool({"xdotool", "search", "--sync", "--name", "^Radio test$"}));
  ASSERT_EQ(found.size(), 1u);
  const std::string window = found[0];

  for (const auto& step : XdotoolSteps(Script)) Tool(step);
  // The log comes as the handlers run; once as many lines as the headless run printed are in,
  // they must be the same ones.
  std::vector<std::string> logged;
  for (std::string line; logged.size() < expected.size() && view.ReadLine(line);) logged.push_back(line);
  EXPECT_EQ(logged, expected);

  // The final states as the pixels show them.
  const TProgramResult dump = RunProgram({"xwd", "-silent", "-id", window}, Display());
  ASSERT_EQ(dump.ExitCode, 0);
  std::string error;
  auto shot = DecodeXwd(dump.Output, error);
  ASSERT_TRUE(shot) << error;
  TBitmap rendered;
  rendered.LoadFromFile(png);
  EXPECT_EQ(ImageDifference(*shot, rendered), "");

  // Closing the window ends the program cleanly, with nothing more in the log.
  ASSERT_TRUE(RequestClose(Display(), std::stoul(window)));
  EXPECT_EQ(view.ReadAll(), "");
  EXPECT_EQ(view.Wait(), 0);
  for (const std::string& path : {form, script, png}) std::remove(path.c_str());
}

#endif
