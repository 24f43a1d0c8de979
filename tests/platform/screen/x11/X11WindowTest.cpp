#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

#include "View.h"
#include "X11Fixture.h"
#include "support/SampleForm.h"
#include <halvane/controls/Image.h>
#include <halvane/controls/WinControl.h>

namespace {

// Cuts "240x160" out of a line such as "  Geometry: 240x160"; the label with its space is 10
// characters long. Without the label the whole report is returned, so that a failed comparison
// shows what the tool printed.
std::string Geometry(const std::string& report) {
  const auto at = report.find("Geometry: ");
  return at == std::string::npos ? report : report.substr(at + 10, report.find('\n', at) - at - 10);
}

class TX11WindowTest : public TX11Fixture {};

// A display of 16-bit pixels (five bits of red, six of green, five of blue).
class TX11ShallowDisplayTest : public TX11Fixture {
 public:
  // Depth has to be set in the constructor, because SetUp starts the server with it.
  TX11ShallowDisplayTest() { Depth = 16; }
};

// A channel as a display with that many bits keeps it and as the dump reader widens it again.
uint32_t Narrowed(uint32_t channel, int bits) { return (channel >> (8 - bits)) * 255 / ((1u << bits) - 1); }
// The parameter chooses whether pixels are pushed through shared memory.
class TX11PushTest : public TX11Fixture, public ::testing::WithParamInterface<bool> {};

}  // namespace

TEST_F(TX11WindowTest, WindowHasTheClientSizeAndTheCaptionAsTitle) {
  auto form = BuildForm(SampleForm);
  ShowAndSettle(*form);
  EXPECT_EQ(Geometry(Tool({"xdotool", "getwindowgeometry", Window(*form)})), "240x160");
  EXPECT_EQ(Tool({"xdotool", "getwindowname", Window(*form)}), "Sample\n");

  // A UTF-8 caption reaches the window manager as the characters it holds.
  form->SetCaption("Caf\u00E9 \u20AC \u4E2D\u6587");
  Settle();
  EXPECT_EQ(Tool({"xdotool", "getwindowname", Window(*form)}), "Caf\u00E9 \u20AC \u4E2D\u6587\n");

  form->SetClientWidth(300);
  form->SetClientHeight(90);
  Settle();
  EXPECT_EQ(Geometry(Tool({"xdotool", "getwindowgeometry", Window(*form)})), "300x90");
}

TEST_P(TX11PushTest, WindowShowsTheHeadlessRenderPixelForPixel) {
  const bool sharedMemory = GetParam();
  ASSERT_TRUE(Screen->SharedMemoryAvailable()) << "a local Xvfb offers shared memory";
  // Chosen before the form is shown, so that its window is set up in the wanted way from the
  // start.
  Screen->SetSharedMemory(sharedMemory);
  auto form = BuildForm(SampleForm);
  ShowAndSettle(*form);
  EXPECT_EQ(Screen->UsesSharedMemory(*form), sharedMemory);
  auto shot = Screenshot(*form);
  ASSERT_TRUE(shot);
  EXPECT_EQ(ImageDifference(*shot, *HeadlessRender(SampleForm)), "");
}

TEST_P(TX11PushTest, OnlyTheChangedAreaGoesToTheWindow) {
  Screen->SetSharedMemory(GetParam());
  auto form = BuildForm(SampleForm);
  ShowAndSettle(*form);
  // A pixel changed behind the form's back is never marked as changed, so it must not be sent
  // with the panel's new colour.
  form->Surface().ScanLine(150)[230] = 0x123456;
  // The altered pixel at (230, 150) lies outside the panels and the image. If more than the panel
  // were sent, it would appear in the screenshot and differ from the headless render, which never
  // had it.
  FirstPanel(*form)->SetColor(clYellow);
  Settle();
  auto shot = Screenshot(*form);
  ASSERT_TRUE(shot);
  EXPECT_EQ(ImageDifference(*shot, *HeadlessRender(SampleForm, [](TForm& f) { FirstPanel(f)->SetColor(clYellow); })),
            "");
}

TEST_P(TX11PushTest, PushesInQuickSuccessionLeaveTheLastPaintOnTheWindow) {
  Screen->SetSharedMemory(GetParam());
  auto form = BuildForm(SampleForm);
  ShowAndSettle(*form);
  // Each push goes out without waiting for the server: into the segment written last when the
  // server is known to have read it (after every third, here), else into the other. A segment
  // written again too early or a stale one sent would show in the final picture.
  const TColor colours[] = {clYellow, clRed, clBlue, clLime};
  for (int i = 0; i < 40; ++i) {
    FirstPanel(*form)->SetColor(colours[i % 4]);
    if (i % 3 == 0) Screen->Sync();
    Screen->ProcessMessages();
  }
  Settle();
  auto shot = Screenshot(*form);
  ASSERT_TRUE(shot);
  EXPECT_EQ(ImageDifference(*shot, *HeadlessRender(SampleForm, [](TForm& f) { FirstPanel(f)->SetColor(clLime); })),
            "");
}

INSTANTIATE_TEST_SUITE_P(SharedMemory, TX11PushTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "SharedMemory" : "ReusedImage"; });

TEST_F(TX11ShallowDisplayTest, PixelsAreConvertedForAnotherLayout) {
  auto form = BuildForm(SampleForm);
  ShowAndSettle(*form);
  auto shot = Screenshot(*form);
  ASSERT_TRUE(shot);
  auto expected = HeadlessRender(SampleForm);
  for (int y = 0; y < expected->Height(); ++y)
    for (int x = 0; x < expected->Width(); ++x) {
      TPixel& p = expected->ScanLine(y)[x];
      // For example, a red of 244 keeps its top five bits, 30, and widens to 30 * 255 / 31 = 246.
      // Comparing with the unreduced 244 would fail although the window is right.
      p = Narrowed(p >> 16 & 0xFF, 5) << 16 | Narrowed(p >> 8 & 0xFF, 6) << 8 | Narrowed(p & 0xFF, 5);
    }
  EXPECT_EQ(ImageDifference(*shot, *expected), "");
}

TEST_F(TX11WindowTest, ExposureRepaintsTheWindow) {
  auto form = BuildForm(SampleForm);
  ShowAndSettle(*form);
  // Unmapped and mapped again, the window has lost its pixels (the server keeps none) and must
  // be painted again from the exposure.
  Tool({"xdotool", "windowunmap", "--sync", Window(*form)});
  // Tool settles after the command, so the exposure is handled before the screenshot is taken.
  Tool({"xdotool", "windowmap", "--sync", Window(*form)});
  auto shot = Screenshot(*form);
  ASSERT_TRUE(shot);
  EXPECT_EQ(ImageDifference(*shot, *HeadlessRender(SampleForm)), "");
}

TEST_F(TX11WindowTest, ResizeOfTheWindowOrOfTheFormRepaints) {
  auto form = BuildForm(SampleForm);
  ShowAndSettle(*form);
  // Here the window is resized from outside and the form must follow; further down the form is
  // resized and the window must follow.
  Tool({"xdotool", "windowsize", "--sync", Window(*form), "320", "200"});
  EXPECT_EQ(form->ClientWidth(), 320);
  EXPECT_EQ(form->ClientHeight(), 200);
  auto resize = [](int w, int h) { return [=](TForm& f) { f.SetBounds(0, 0, w, h); }; };
  auto shot = Screenshot(*form);
  ASSERT_TRUE(shot);
  EXPECT_EQ(ImageDifference(*shot, *HeadlessRender(SampleForm, resize(320, 200))), "");

  form->SetBounds(0, 0, 180, 120);
  Settle();
  // The first round sends the new size; another one picks up the events with which the server
  // answers it.
  Screen->Sync();
  Settle();
  shot = Screenshot(*form);
  ASSERT_TRUE(shot);
  EXPECT_EQ(ImageDifference(*shot, *HeadlessRender(SampleForm, resize(180, 120))), "");
}

TEST_F(TX11WindowTest, ClosingTheWindowEndsTheLoop) {
  // The first way only sends a request, which Run must then handle. The second settles inside
  // Tool, so Run may start with the window already gone and must return all the same.
  const std::vector<std::function<void(TX11WindowTest&, TForm&)>> closes = {
      [](TX11WindowTest& t, TForm& f) { EXPECT_TRUE(RequestClose(t.Display(), t.Screen->WindowId(f))); },
      [](TX11WindowTest& t, TForm& f) { t.Tool({"xdotool", "windowclose", t.Window(f)}); },
  };
  for (size_t i = 0; i < closes.size(); ++i) {
    SCOPED_TRACE(i == 0 ? "close button" : "destroyed by another client");
    auto form = BuildForm(SampleForm);
    ShowAndSettle(*form);
    closes[i](*this, *form);
    Screen->Run();
    EXPECT_FALSE(Screen->Showing(*form));
    EXPECT_FALSE(form->Shown());
    EXPECT_EQ(Screen->WindowCount(), 0);
  }
}

TEST(X11ViewTest, WithoutADisplaySaysSoInOneLineAndExitsWith2) {
  const char* saved = std::getenv("DISPLAY");
  const std::string previous = saved ? saved : "";
  for (const char* display : {static_cast<const char*>(nullptr), "", ":65000"}) {
    SCOPED_TRACE(display ? display : "unset");
    if (display)
      setenv("DISPLAY", display, 1);
    else
      unsetenv("DISPLAY");
    bool made = false;
    auto makeForm = [&made](int) {
      made = true;
      return std::make_unique<TForm>(nullptr);
    };
    std::ostringstream errors;
    EXPECT_EQ(RunView(makeForm, errors), 2);
    EXPECT_FALSE(made);
    const std::string text = errors.str();
    EXPECT_FALSE(text.empty());
    EXPECT_EQ(text.find('\n'), text.size() - 1) << text;
  }
  if (saved)
    setenv("DISPLAY", previous.c_str(), 1);
  else
    unsetenv("DISPLAY");
}
