#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CloseRequest.h"
#include "XvfbServer.h"
#include "Xwd.h"
#include "support/ComponentScenarios.h"
#include "support/ImageDifference.h"
#include "support/Programs.h"
#include "support/SampleForm.h"
#include <halvane/controls/Form.h>
#include <halvane/screen/headless/HeadlessScreen.h>
#include <halvane/screen/x11/X11Screen.h>

// Each test gets an X server of its own and a screen on it; the pointer starts far from the
// windows, which sit at the top-left corner (there is no window manager to move them).
class TX11Fixture : public ::testing::Test {
 public:
  void SetUp() override {
    Server = std::make_unique<TXvfbServer>(Depth);
    if (!Server->Running()) GTEST_SKIP() << "Xvfb cannot start here, so the X11 screen is not tested: " << Server->Error();
    AnsiString error;
    Screen = TX11Screen::Open(Server->Display().c_str(), error);
    ASSERT_TRUE(Screen) << error;
    Tool({"xdotool", "mousemove", std::to_string(TXvfbServer::ScreenWidth - 1),
          std::to_string(TXvfbServer::ScreenHeight - 1)});
  }
  void TearDown() override {
    Screen.reset();
    Server.reset();
  }

  const std::string& Display() const { return Server->Display(); }

  // Runs an X tool on the test's display and handles what it caused.
  std::string Tool(const std::vector<std::string>& arguments) {
    const TProgramResult result = RunProgram(arguments, Display());
    std::string command;
    for (auto& a : arguments) command += a + " ";
    EXPECT_EQ(result.ExitCode, 0) << command;
    Settle();
    return result.Output;
  }
  // Every event the server generated so far is received and handled, and what changed is sent.
  void Settle() {
    Screen->Sync();
    Screen->ProcessMessages();
  }
  void ShowAndSettle(TForm& form) {
    Screen->Show(form);
    Settle();
  }
  std::string Window(const TForm& form) const { return std::to_string(Screen->WindowId(form)); }

  // What the window shows, read back from the server.
  std::unique_ptr<TBitmap> Screenshot(const TForm& form) {
    const TProgramResult result = RunProgram({"xwd", "-silent", "-id", Window(form)}, Display());
    EXPECT_EQ(result.ExitCode, 0) << "xwd";
    std::string error;
    auto image = DecodeXwd(result.Output, error);
    EXPECT_TRUE(image) << error;
    return image;
  }

  // The scenario runners' hands on this screen: xdotool performs each run of steps.
  TWindowDriver Driver() {
    return {[this](TForm& form) { ShowAndSettle(form); },
            [this](TForm&, const std::vector<TStep>& steps) {
              for (const auto& run : XdotoolRuns(steps)) Tool(run);
            },
            [this](TForm& form) { return Screenshot(form); }};
  }

  // The colour depth of the test's server; a fixture may ask for another.
  int Depth = 24;
  std::unique_ptr<TXvfbServer> Server;
  std::unique_ptr<TX11Screen> Screen;
};
