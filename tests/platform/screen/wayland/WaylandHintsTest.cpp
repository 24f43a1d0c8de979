#include <gtest/gtest.h>

#include <stdlib.h>

#include <string>

#include "WaylandFixture.h"
#include "support/RadioFormFile.h"
#include "support/SampleForm.h"

namespace {

class TWaylandHintsTest : public TWaylandFixture {
 public:
  // sway keeps a floating window's centre as it resizes it, so it is moved back into the corner.
  void ResizeByTheCompositor(TForm& form, int width, int height) {
    Message({"[app_id=\"halvane\"] resize set " + std::to_string(width) + " " + std::to_string(height) +
             ", move position 0 0"});
    Settle(form);
  }
};

// "set_min_size(260, 80)" of a line of the client library's record naming a request of a toplevel.
std::string ToplevelRequest(const std::string& line) {
  const auto object = line.find("xdg_toplevel@");
  const auto name = line.find('.', object);
  const auto end = line.rfind(')');
  if (object == std::string::npos || name == std::string::npos || end == std::string::npos || end < name) return "";
  return line.substr(name + 1, end - name);
}

std::string SizeOf(const TForm& form) {
  return std::to_string(form.ClientWidth()) + "x" + std::to_string(form.ClientHeight());
}

// With the frame drawn by the compositor, or by libdecor (which sway's frames are then left for).
class TWaylandResizeTest : public TWaylandHintsTest, public ::testing::WithParamInterface<bool> {
 public:
  void SetUp() override {
    if (GetParam()) {
#ifndef HALVANE_WAYLAND_LIBDECOR
      GTEST_SKIP() << "built without libdecor (libdecor-0-dev)";
#endif
      setenv("LIBDECOR_FORCE_CSD", "1", 1);
    }
    TWaylandHintsTest::SetUp();
  }
  void TearDown() override {
    TWaylandHintsTest::TearDown();
    unsetenv("LIBDECOR_FORCE_CSD");
  }
};

}  // namespace

// sway sends the size it is told, whatever the window's limits; the form holds to them, and
// sway takes the size of the picture the window then commits.
TEST_P(TWaylandResizeTest, AResizeByTheCompositorIsHeldWithinTheLimits) {
  struct TCase {
    const char* Name;
    std::function<void(TForm&)> Settings;
    int Width, Height;
    std::string Size;
    // The size the form takes does not depend on the frame around it.
    bool Held = true;
  };
  const std::vector<TCase> cases = {
      {"within the constraints", [](TForm& f) { f.SetConstraints({150, 80, 300, 200}); }, 250, 150, "250x150", false},
      {"beyond the maximum", [](TForm& f) { f.SetConstraints({150, 80, 300, 200}); }, 500, 400, "300x200"},
      {"below the minimum", [](TForm& f) { f.SetConstraints({150, 80, 300, 200}); }, 60, 40, "150x80"},
      {"a dialog", [](TForm& f) { f.SetBorderStyle(bsDialog); }, 320, 200, "240x160"},
  };
  const bool framed = GetParam();
  for (const auto& c : cases) {
    if (framed && !c.Held) continue;
    SCOPED_TRACE(c.Name);
    auto form = BuildForm([&](TForm& f) {
      SampleForm(f);
      c.Settings(f);
    });
    ShowAndSettle(*form);
    EXPECT_EQ(Screen->ClientSideDecorations(*form), framed);
    ResizeByTheCompositor(*form, c.Width, c.Height);
    EXPECT_EQ(SizeOf(*form), c.Size);
    // A window that keeps its size commits no new one, so sway keeps the size it chose.
    if (c.Size != "240x160") {
      EXPECT_TRUE(WaitFor([&] {
        const TWindowPlace place = Place(*form);
        return place.Width == form->ClientWidth() && place.Height == form->ClientHeight();
      }));
    }
    Screen->Hide(*form);
  }
}

INSTANTIATE_TEST_SUITE_P(Frames, TWaylandResizeTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "DrawnByLibdecor" : "DrawnByTheCompositor"; });

TEST_F(TWaylandHintsTest, NewLimitsWhileShownHoldTheWindowAtOnce) {
  auto form = BuildForm(SampleForm);
  ShowAndSettle(*form);
  form->SetConstraints({.MaxWidth = 200, .MaxHeight = 100});
  EXPECT_EQ(SizeOf(*form), "200x100");
  EXPECT_TRUE(WaitFor([&] { return Place(*form) == TWindowPlace{0, 0, 200, 100}; }));

  form->SetBorderStyle(bsDialog);
  Settle(*form);
  ResizeByTheCompositor(*form, 300, 150);
  EXPECT_EQ(SizeOf(*form), "200x100");
}

// sway gives a tiled window the maximised state (to clients of xdg-shell's first version) and
// the whole output, and a floating one neither. (A window in libdecor's frame it reports as tiled
// instead, so that frame is left out here.)
TEST_F(TWaylandHintsTest, TheCompositorsMaximisedStateBecomesTheForms) {
  auto form = BuildForm([](TForm& f) {
    SampleForm(f);
    f.SetBorderStyle(bsSingle);
  });
  ShowAndSettle(*form);
  Message({"[app_id=\"halvane\"] floating disable"});
  ASSERT_TRUE(WaitFor([&] { return form->WindowState() == wsMaximized; }));
  EXPECT_TRUE(WaitFor([&] {
    const TWindowPlace window = Geometry(*form);
    return window.Width == TSwayCompositor::OutputWidth && window.Height == TSwayCompositor::OutputHeight &&
           Screen->Presented(*form);
  })) << SizeOf(*form);
  // Restored, a window that the user may not resize takes the size it had before.
  Message({"[app_id=\"halvane\"] floating enable"});
  ASSERT_TRUE(WaitFor([&] { return form->WindowState() == wsNormal; }));
  EXPECT_TRUE(WaitFor([&] { return SizeOf(*form) == "240x160"; })) << SizeOf(*form);
}

#ifdef HALVANE_PROGRAM

// What the window asks of the compositor is read from the client library's own record of the
// requests (WAYLAND_DEBUG) as the program's view shows a form file; sway makes no floating
// window maximised or minimised, so the requests are what there is to see.
TEST_F(TWaylandHintsTest, TheFormsSettingsAreAskedOfTheToplevel) {
  struct TCase {
    const char* Settings;
    std::vector<std::string> Requests;
    // The output's scale: the program loads the form at its resolution, and the limits are in
    // the compositor's units.
    int Scale = 1;
  };
  const std::vector<TCase> cases = {
      {"", {}},
      {"  BorderStyle = bsDialog\n", {"set_min_size(260, 80)", "set_max_size(260, 80)"}},
      {"  Constraints.MaxHeight = 300\n  Constraints.MaxWidth = 400\n  Constraints.MinHeight = 50\n"
       "  Constraints.MinWidth = 100\n",
       {"set_min_size(100, 50)", "set_max_size(400, 300)"}},
      {"  BorderStyle = bsSingle\n  WindowState = wsMaximized\n",
       {"set_maximized()"}},
      {"  WindowState = wsMinimized\n", {"set_minimized()"}},
      {"  BorderStyle = bsDialog\n", {"set_min_size(260, 80)", "set_max_size(260, 80)"}, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.Settings) + " at scale " + std::to_string(c.Scale));
    SetOutputScale(c.Scale);
    std::string text = RadioForm;
    text.replace(text.find("  Caption"), 0, c.Settings);
    const std::string form = Write("wayland_hints.dfm", text + "end\n");
    TEnvironment environment = Compositor->Environment();
    environment.insert(environment.end(), {"DISPLAY=:65000", "WAYLAND_DEBUG=client"});
    // The record goes to standard error; only the toplevel's requests are kept of it.
    TRunningProgram view({"sh", "-c", "\"$0\" view \"$1\" 2>&1 >/dev/null | grep --line-buffered xdg_toplevel@",
                          HALVANE_PROGRAM, form},
                         environment);
    ASSERT_TRUE(view.Started());
    ASSERT_TRUE(WaitFor([&] { return Geometry("Radio test") == TWindowPlace{0, 0, 260, 80}; }));
    Message({"[title=\"^Radio test$\"] kill"});
    std::vector<std::string> requests;
    for (const std::string& line : SplitLines(view.ReadAll())) {
      const std::string request = ToplevelRequest(line);
      if (request.starts_with("set_m") || request.starts_with("unset_m")) requests.push_back(request);
    }
    EXPECT_EQ(requests, c.Requests);
    view.Wait();
    std::remove(form.c_str());
  }
}

#endif
