/*
 * Checks that pixels per inch come from the Xft.dpi resource at three depths: the text parser
 * alone, a screen opened in the test, and the window of the view program. The fixture publishes
 * resource text on the display's root window, then a test opens a new client and compares what it
 * reports, so publishing has to come before opening. Where the text gives no usable number, 96 is
 * expected.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "X11Fixture.h"
#include "platform/screen/x11/X11Resolution.h"
#include "support/RadioFormFile.h"
// Last: Xlib's macros (None, Bool) would otherwise reach into the test framework.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {

bool OnPath(const std::string& program) {
  return RunProgram({"sh", "-c", "command -v " + program}, std::string()).ExitCode == 0;
}

class TX11ResolutionTest : public TX11Fixture {
 protected:
  // Publishes resources for every client as desktops do: with xrdb, or straight into the root
  // window's property where xrdb is not installed. No text: none published.
  void PublishResources(const std::optional<std::string>& text) {
    // Looked up once for the whole process; later calls, from other tests too, reuse the answer.
    static const bool haveXrdb = OnPath("xrdb");
    if (haveXrdb) {
      if (!text) {
        Tool({"xrdb", "-remove"});
        return;
      }
      const std::string path = Write("resources", *text);
      // -load replaces what is published, where a merge would let resources of an earlier case
      // live on; -nocpp keeps the text out of the C preprocessor.
      Tool({"xrdb", "-nocpp", "-load", path});
      std::remove(path.c_str());
      return;
    }
    ::Display* display = XOpenDisplay(Display().c_str());
    ASSERT_NE(display, nullptr);
    const ::Window root = DefaultRootWindow(display);
    if (text)
      XChangeProperty(display, root, XA_RESOURCE_MANAGER, XA_STRING, 8, PropModeReplace,
                      reinterpret_cast<const unsigned char*>(text->data()), static_cast<int>(text->size()));
    else
      XDeleteProperty(display, root, XA_RESOURCE_MANAGER);
    // Xlib only queues the property request; closing the connection sends it. The property stays
    // on the root window after this client has gone.
    XCloseDisplay(display);
  }
};

struct TResourceCase {
  const char* Name;
  std::optional<std::string> Resources;
  int PixelsPerInch;
};

// The absent case comes right after 144, so a value left behind would show as 144 where 96 is
// expected.
const std::vector<TResourceCase> ResourceCases = {
    {"120", "Xft.dpi:\t120\n", 120},
    {"144 among others", "Xcursor.size:\t24\nXft.dpi:\t144\nXft.antialias:\t1\n", 144},
    {"absent", std::nullopt, 96},
    {"other resources only", "Xft.antialias:\t1\n", 96},
    {"garbage", "Xft.dpi:\tlarge\n", 96},
};

// The resolution a screen reports is the one published when it opened.
TEST_F(TX11ResolutionTest, ScreenReportsTheXftDpiResource) {
  for (const TResourceCase& c : ResourceCases) {
    SCOPED_TRACE(c.Name);
    PublishResources(c.Resources);
    AnsiString error;
    const auto screen = TX11Screen::Open(Display().c_str(), error);
    ASSERT_TRUE(screen) << error;
    EXPECT_EQ(screen->PixelsPerInch(), c.PixelsPerInch);
  }
}

// The view shows a form at the screen's resolution, and at the one the command line names
// instead when it names one.
TEST_F(TX11ResolutionTest, ViewShowsTheFormAtTheScreensResolutionUnlessTold) {
#ifdef HALVANE_PROGRAM
  PublishResources("Xft.dpi: 192\n");
  const std::string form = Write("radio.dfm", RadioFormText());
  struct TViewCase {
    std::vector<std::string> Options;
    int Scale;
  };
  // The display publishes 192, twice 96, so the form doubles unless an option overrides it: 96
  // gives scale 1 and 288 gives 3. The option is tried as two arguments and as one with an equals
  // sign.
  for (const TViewCase& c : {TViewCase{{}, 2}, TViewCase{{"--dpi", "96"}, 1}, TViewCase{{"--dpi=288"}, 3}}) {
    SCOPED_TRACE(c.Options.empty() ? "screen's" : c.Options.back());
    std::vector<std::string> arguments = {HALVANE_PROGRAM, "view", form};
    arguments.insert(arguments.end(), c.Options.begin(), c.Options.end());
    TRunningProgram view(arguments, Display());
    ASSERT_TRUE(view.Started());
    const std::vector<std::string> found = SplitLines(Tool({"xdotool", "search", "--sync", "--name", "^Radio test$"}));
    ASSERT_EQ(found.size(), 1u);
    const std::string geometry = Tool({"xdotool", "getwindowgeometry", "--shell", found[0]});
    // The form is 260 by 80 at 96, so 192 must give 520 by 160. The newline ends the number, so
    // WIDTH=5200 cannot pass for WIDTH=520.
    EXPECT_NE(geometry.find("WIDTH=" + std::to_string(260 * c.Scale) + "\n"), std::string::npos) << geometry;
    EXPECT_NE(geometry.find("HEIGHT=" + std::to_string(80 * c.Scale) + "\n"), std::string::npos) << geometry;
    ASSERT_TRUE(RequestClose(Display(), std::stoul(found[0])));
    EXPECT_EQ(view.Wait(), 0);
  }
  std::remove(form.c_str());
#else
  GTEST_SKIP() << "the program is not built";
#endif
}

struct TParseCase {
  const char* Resources;
  int PixelsPerInch;
};

// The resource is matched as the resource manager matches it and must be a plausible number.
TEST(X11Resolution, XftDpiIsReadRoundedAndCheckedFromTheResourceText) {
  // Accepted numbers run from 1 to 9600; 0.4 and 9601 fall back to 96, as does a number with
  // letters after it. 120.5 rounds up to 121, and of two entries for the same name the later wins,
  // 110 over 100.
  const std::vector<TParseCase> cases = {
      {"Xft.dpi: 120", 120},         {"Xft*dpi: 144", 144},          {"*dpi: 192", 192},
      {"Xft.Dpi: 120", 120},         {"Xft.dpi: 120.5", 121},        {"Xft.dpi: 143.4\t", 143},
      {"Xft.dpi:   168  ", 168},     {"Xft.dpi: 0", 96},             {"Xft.dpi: -120", 96},
      {"Xft.dpi: 0.4", 96},          {"Xft.dpi: 120dpi", 96},        {"Xft.dpi: nan", 96},
      {"Xft.dpi: inf", 96},          {"Xft.dpi: 1e300", 96},         {"Xft.dpi: 9601", 96},
      {"Xft.dpi:", 96},              {"Xft.dpi 120", 96},            {"Xft.dpix: 120", 96},
      {"", 96},                      {"Xft.dpi: 9600", 9600},        {"Xft.dpi: 1", 1},
      {"! Xft.dpi: 120", 96},        {"Xft.dpi: 100\nXft.dpi: 110", 110},
  };
  for (const TParseCase& c : cases) {
    SCOPED_TRACE(c.Resources);
    EXPECT_EQ(PixelsPerInchOfResources(c.Resources), c.PixelsPerInch);
  }
  // Xlib hands out a null pointer when no resources are published, so null must give the default
  // too.
  EXPECT_EQ(PixelsPerInchOfResources(nullptr), 96);
}

}  // namespace
