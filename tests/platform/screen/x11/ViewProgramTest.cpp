#ifdef HALVANE_PROGRAM

#include <gtest/gtest.h>

#include "X11Fixture.h"
#include "support/RadioFormFile.h"

namespace {

class TViewProgramTest : public TX11Fixture {};

}  // namespace

TEST_F(TViewProgramTest, RadioGroupClickedMemberByMemberLogsAndShowsWhatRenderGives) {
  const std::string form = Write("radio.dfm", RadioFormText());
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

  for (const auto& step : XdotoolRuns(ScriptSteps(Script))) Tool(step);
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
