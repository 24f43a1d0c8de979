#ifdef HALVANE_PROGRAM

#include <gtest/gtest.h>

#include "WaylandFixture.h"
#include "support/RadioFormFile.h"

namespace {

constexpr const char* Title = "Radio test";

class TWaylandViewProgramTest : public TWaylandFixture {
 public:
  // The compositor's environment, with an X display named that does not exist: the view must
  // not need it.
  TEnvironment ViewEnvironment() const {
    TEnvironment environment = Compositor->Environment();
    environment.push_back("DISPLAY=:65000");
    return environment;
  }
  // Handles the screen's events until the program's window is in the compositor's tree.
  bool WaitForWindow(int width, int height) {
    return WaitFor([&] { return Geometry(Title) == TWindowPlace{0, 0, width, height}; });
  }
};

}  // namespace

TEST_F(TWaylandViewProgramTest, RadioGroupClickedMemberByMemberLogsAndShowsWhatRenderGives) {
  const std::string form = Write("wayland_radio.dfm", RadioFormText());
  const std::string script = Write("wayland_radio.txt", Script);
  const std::string png = TempPath("wayland_radio.png");
  const TProgramResult render = RunProgram({HALVANE_PROGRAM, "render", form, "--script", script, "--out", png}, "");
  ASSERT_EQ(render.ExitCode, 0) << render.Output;
  const std::vector<std::string> expected = SplitLines(render.Output);
  ASSERT_FALSE(expected.empty());

  TRunningProgram view({HALVANE_PROGRAM, "view", form, "--log-events"}, ViewEnvironment());
  ASSERT_TRUE(view.Started());
  ASSERT_TRUE(WaitForWindow(260, 80)) << "the program's window never appeared";
  const TWindowPlace place = Geometry(Title);
  for (const TStep& step : ScriptSteps(Script)) Perform(place, {step});
  // The log comes as the handlers run; once as many lines as the headless run printed are in,
  // they must be the same ones.
  std::vector<std::string> logged;
  for (std::string line; logged.size() < expected.size() && view.ReadLine(line);) logged.push_back(line);
  EXPECT_EQ(logged, expected);

  // The last paint reaches the window with the compositor's next frame after the last handler.
  TBitmap rendered;
  rendered.LoadFromFile(png);
  std::string difference;
  EXPECT_TRUE(WaitFor([&] {
    auto shot = Screenshot(place);
    difference = shot ? ImageDifference(*shot, rendered) : "no screenshot";
    return difference.empty();
  })) << difference;

  // The close request ends the program cleanly, with nothing more in the log.
  Message({"[title=\"^Radio test$\"] kill"});
  EXPECT_EQ(view.ReadAll(), "");
  EXPECT_EQ(view.Wait(), 0);
  for (const std::string& path : {form, script, png}) std::remove(path.c_str());
}

// libdecor's plugin draws the title with pango, which holds fontconfig's caches: the program
// still ends cleanly once the framed window is closed.
TEST_F(TWaylandViewProgramTest, AWindowFramedByLibdecorClosesCleanly) {
#ifndef HALVANE_WAYLAND_LIBDECOR
  GTEST_SKIP() << "built without libdecor (libdecor-0-dev)";
#endif
  const std::string form = Write("wayland_framed.dfm", RadioFormText());
  // Without an X display named: libdecor's plugin asks the session bus for the pointer theme,
  // and where dbus then fails to start one for a display, libdecor leaks dbus's error.
  TEnvironment environment = Compositor->Environment();
  environment.push_back("LIBDECOR_FORCE_CSD=1");
  TRunningProgram view({HALVANE_PROGRAM, "view", form}, environment);
  ASSERT_TRUE(view.Started());
  ASSERT_TRUE(WaitFor([&] {
    const TWindowPlace window = Geometry(Title);
    return window.Width == 260 && window.Height > 80;
  })) << "the program's framed window never appeared";
  Message({"[title=\"^Radio test$\"] kill"});
  EXPECT_EQ(view.ReadAll(), "");
  EXPECT_EQ(view.Wait(), 0);
  std::remove(form.c_str());
}

// On an output scaled twice the form is made at 192 pixels per inch and shows them one to one,
// as render gives them at that resolution; --dpi still chooses.
TEST_F(TWaylandViewProgramTest, ViewMakesTheFormAtTheOutputsResolution) {
  SetOutputScale(2);
  const std::string form = Write("wayland_scaled.dfm", RadioFormText());
  const std::string png = TempPath("wayland_scaled.png");
  const TProgramResult render = RunProgram({HALVANE_PROGRAM, "render", form, "--dpi", "192", "--out", png}, "");
  ASSERT_EQ(render.ExitCode, 0) << render.Output;
  TBitmap rendered;
  rendered.LoadFromFile(png);
  ASSERT_EQ(rendered.Width(), 520);

  TRunningProgram view({HALVANE_PROGRAM, "view", form}, ViewEnvironment());
  ASSERT_TRUE(view.Started());
  ASSERT_TRUE(WaitForWindow(260, 80)) << "the program's window never appeared in its size";
  std::string difference;
  EXPECT_TRUE(WaitFor([&] {
    auto shot = Screenshot(Geometry(Title));
    difference = shot ? ImageDifference(*shot, rendered) : "no screenshot";
    return difference.empty();
  })) << difference;
  Message({"[title=\"^Radio test$\"] kill"});
  EXPECT_EQ(view.Wait(), 0);

  TRunningProgram at96({HALVANE_PROGRAM, "view", form, "--dpi", "96"}, ViewEnvironment());
  ASSERT_TRUE(at96.Started());
  EXPECT_TRUE(WaitForWindow(130, 40)) << "the form of 260 by 80 pixels in a window of half as many units";
  Message({"[title=\"^Radio test$\"] kill"});
  EXPECT_EQ(at96.Wait(), 0);
  for (const std::string& path : {form, png}) std::remove(path.c_str());
}

TEST_F(TWaylandViewProgramTest, ScreenOptionChoosesTheWindowSystem) {
  const std::string form = Write("wayland_choice.dfm", RadioFormText());
  // Only X11 asked for, and no X display: one line and exit code 2, though Wayland is there.
  const TProgramResult x11 = RunProgram({HALVANE_PROGRAM, "view", form, "--screen", "x11"}, ViewEnvironment());
  EXPECT_EQ(x11.ExitCode, 2);
  EXPECT_EQ(x11.Output, "");

  TRunningProgram view({HALVANE_PROGRAM, "view", form, "--screen=wayland"}, ViewEnvironment());
  ASSERT_TRUE(view.Started());
  ASSERT_TRUE(WaitForWindow(260, 80));
  Message({"[title=\"^Radio test$\"] kill"});
  EXPECT_EQ(view.Wait(), 0);
  std::remove(form.c_str());
}

#endif
