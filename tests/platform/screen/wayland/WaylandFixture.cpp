/*
 * Gives each test a compositor, a virtual pointer and keyboard, and the screen under test, all on
 * the same socket. Steps reach the window by two routes: button presses and ordinary moves as
 * sway's cursor commands through swaymsg, keys and moves with a button held through the virtual
 * devices. Results come back from sway's window tree and from grim's screenshots. Since the screen
 * runs in the test's own thread, anything that waits for it must go through WaitFor, which handles
 * its events meanwhile.
 */
#include "WaylandFixture.h"

#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <sstream>
#include <thread>

namespace {

constexpr auto SafetyLimit = std::chrono::seconds(30);

// For a single-quoted shell word: each quote closes the word, adds an escaped quote and opens it
// again, so it's becomes 'it'\''s'.
std::string Quoted(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

// Anything but left and middle counts as the right button.
std::string ButtonName(TMouseButton button) {
  return button == mbLeft ? "button1" : button == mbMiddle ? "button2" : "button3";
}

// The left-hand key of a modifier, as Linux input codes number it.
uint32_t KeyCode(TShiftFlag key) { return key == ssShift ? 42 : key == ssCtrl ? 29 : 56; }

}  // namespace

void TWaylandFixture::SetUp() {
  Compositor = std::make_unique<TSwayCompositor>();
  // A skip here keeps the test's body from running, but TearDown still does; the pointers not yet
  // set are null, which reset accepts.
  if (!Compositor->Running())
    GTEST_SKIP() << "sway cannot start here, so the Wayland screen is not tested: " << Compositor->Error();
  // The screen's pointer image is invisible as well, unless a test chooses another theme before
  // the pointer first enters a window.
  setenv("XCURSOR_PATH", Compositor->CursorPath().c_str(), 1);
  setenv("XCURSOR_THEME", TSwayCompositor::InvisibleCursorTheme, 1);
  setenv("XCURSOR_SIZE", "24", 1);
  // Both devices are made before the screen connects, so the seat has a pointer and a keyboard by
  // then.
  Pointer = std::make_unique<TSeatPointer>(Compositor->Socket());
  ASSERT_EQ(Pointer->Error(), "");
  Keyboard = std::make_unique<TSeatKeyboard>(Compositor->Socket());
  ASSERT_EQ(Keyboard->Error(), "");
  AnsiString error;
  Screen = TWaylandScreen::Open(Compositor->Socket().c_str(), error);
  ASSERT_TRUE(Screen) << error;
  // The pointer starts far from the windows, which sit at the top-left corner.
  Message({"seat", "seat0", "cursor", "set", std::to_string(TSwayCompositor::OutputWidth - 10),
           std::to_string(TSwayCompositor::OutputHeight - 10)});
}

// In the reverse order of SetUp: the connections are closed while the compositor still runs.
void TWaylandFixture::TearDown() {
  Screen.reset();
  Keyboard.reset();
  Pointer.reset();
  Compositor.reset();
}

// The condition is checked at least once, even when the connection is already lost. A lost
// connection ends the wait at once instead of using up the time limit.
bool TWaylandFixture::WaitFor(const std::function<bool()>& condition) {
  const auto deadline = std::chrono::steady_clock::now() + SafetyLimit;
  Screen->ProcessMessages();
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline || !Screen->Connected()) return false;
    Screen->WaitForEvent(100);
    Screen->ProcessMessages();
  }
  return true;
}

void TWaylandFixture::Settle(TForm& form) {
  Screen->Sync();
  // A form no longer showing counts as settled, since a step may have closed it and no further
  // frame would come.
  EXPECT_TRUE(WaitFor([&] { return !Screen->Showing(form) || Screen->Presented(form); }))
      << "the compositor did not show the window's last change";
}

void TWaylandFixture::ShowAndSettle(TForm& form) {
  Screen->Show(form);
  ASSERT_TRUE(WaitFor([&] { return Screen->Presented(form); })) << "the window was never shown";
  // Without a frame drawn here the window is the form; with one, the window holds the form.
  const TRect content = Screen->ContentArea(form);
  const bool framed = Screen->ClientSideDecorations(form);
  // The compositor may place the window after its first frame, so the geometry is polled rather
  // than read once.
  ASSERT_TRUE(WaitFor([&] {
    const TWindowPlace window = Geometry(form);
    return window.X == 0 && window.Y == 0 &&
           (framed ? window.Width >= content.Right && window.Height >= content.Bottom
                   : window.Width == content.Right && window.Height == content.Bottom);
  })) << "the window is not at the top-left corner in its size";
}

// A failing command marks the test as failed but does not stop it; the caller still gets the
// output.
std::string TWaylandFixture::Message(const std::vector<std::string>& arguments) {
  const TProgramResult result = Compositor->Message(arguments);
  std::string command;
  for (auto& a : arguments) command += a + " ";
  EXPECT_EQ(result.ExitCode, 0) << "swaymsg " << command << result.Output;
  return result.Output;
}

TWindowPlace TWaylandFixture::Place(const TForm& form) {
  const TWindowPlace window = Geometry(form);
  const TRect content = Screen->ContentArea(form);
  return {window.X + content.Left, window.Y + content.Top, content.Width(), content.Height()};
}

TWindowPlace TWaylandFixture::Geometry(const std::string& title) {
  // The content's place: the container's rectangle moved by the window's within it.
  const std::string script =
      "swaymsg -s \"$SWAYSOCK\" -t get_tree | jq -r --arg name " + Quoted(title) +
      " '.. | objects | select(.app_id == \"halvane\" and .name == $name) | "
      "\"\\(.rect.x + .window_rect.x) \\(.rect.y + .window_rect.y) \\(.window_rect.width) \\(.window_rect.height)\"'";
  // The title goes through the shell as a quoted word and into jq as a variable, so quotes in it
  // disturb neither. The tree's coordinates are in the compositor's units, not in form pixels.
  const TProgramResult result = RunProgram({"sh", "-c", script}, Compositor->Environment());
  TWindowPlace place;
  // Takes the first four numbers, so of several windows with this title the first in the tree
  // counts.
  std::istringstream(result.Output) >> place.X >> place.Y >> place.Width >> place.Height;
  return place;
}

void TWaylandFixture::Perform(TForm& form, const std::vector<TStep>& steps) {
  // A form pixel is a fraction of the compositor's unit where the window is scaled.
  const int scale = std::max(Screen->BufferScale(form), 1);
  // A copy, because only moves carry coordinates: in a pause X is a time and in a key step the
  // key, and neither may be scaled. At scale 2 a move to (100, 40) becomes (50, 20); an odd pixel
  // is rounded towards zero.
  std::vector<TStep> units = steps;
  for (TStep& step : units)
    if (step.Kind == TStep::Move) {
      step.X /= scale;
      step.Y /= scale;
    }
  // The place is read once before the steps, so they are all relative to where the window was at
  // their start.
  Perform(Place(form), units);
  Settle(form);
}

void TWaylandFixture::SetOutputScale(int scale) {
  Message({"output * scale " + std::to_string(scale)});
  // Kept for Perform, which needs the output's size in units. At scale 2 the screen must report
  // 192 pixels per inch.
  FOutputScale = scale;
  ASSERT_TRUE(WaitFor([&] { return Screen->PixelsPerInch() == 96 * scale; })) << "the screen never learnt the scale";
}

// Cursor commands collect in message, joined by "; ", and go out as one swaymsg call when a step
// that is not chained follows. Chained steps thus run in sway without a process start between
// them.
void TWaylandFixture::Perform(const TWindowPlace& place, const std::vector<TStep>& steps) {
  std::string message;
  auto send = [&] {
    if (message.empty()) return;
    Message({message});
    message.clear();
  };
  for (const TStep& step : steps) {
    if (!step.Chained) send();
    if (step.Kind == TStep::Pause) {
      // swaymsg returns once sway has run the commands, so its clock is past them already.
      send();
      std::this_thread::sleep_for(std::chrono::milliseconds(step.X));
      continue;
    }
    if (step.Kind == TStep::KeyDown || step.Kind == TStep::KeyUp) {
      // Keys travel over another connection, so the commands collected so far must be sent first
      // to keep the order of the steps.
      send();
      Keyboard->Key(KeyCode(static_cast<TShiftFlag>(step.X)), step.Kind == TStep::KeyDown);
      continue;
    }
    // The count rises as soon as a press is collected, so a move chained to it takes this route
    // too, and the send delivers the press first.
    if (step.Kind == TStep::Move && FButtonsHeld > 0) {
      // While a button is held this sway's cursor commands move no window's pointer.
      send();
      // The extent is the layout in units, so that a unit maps to a unit: 1280 by 720 at scale 1,
      // 640 by 360 at scale 2.
      Pointer->MoveTo(place.X + step.X, place.Y + step.Y, TSwayCompositor::OutputWidth / FOutputScale,
                      TSwayCompositor::OutputHeight / FOutputScale);
      continue;
    }
    std::string command = "seat seat0 cursor ";
    if (step.Kind == TStep::Move) {
      command += "set " + std::to_string(place.X + step.X) + " " + std::to_string(place.Y + step.Y);
    } else if (step.Kind == TStep::Press) {
      command += "press " + ButtonName(step.Button);
      ++FButtonsHeld;
    } else {
      command += "release " + ButtonName(step.Button);
      --FButtonsHeld;
    }
    message += (message.empty() ? "" : "; ") + command;
  }
  // What the last steps collected has no later step to send it.
  send();
}

std::unique_ptr<TBitmap> TWaylandFixture::Screenshot(const TForm& form) { return Screenshot(Place(form)); }

std::unique_ptr<TBitmap> TWaylandFixture::Screenshot(const TWindowPlace& place) {
  // The process number keeps test processes that run side by side from overwriting each other's
  // picture.
  const std::string path = ::testing::TempDir() + "halvane_wayland_" + std::to_string(getpid()) + ".png";
  // In the form grim expects, such as "0,0 260x80".
  const std::string area = std::to_string(place.X) + "," + std::to_string(place.Y) + " " +
                           std::to_string(place.Width) + "x" + std::to_string(place.Height);
  const TProgramResult result = RunProgram({"grim", "-g", area, path}, Compositor->Environment());
  EXPECT_EQ(result.ExitCode, 0) << "grim";
  // The failure is already recorded; null lets a caller that polls try again.
  if (result.ExitCode != 0) return nullptr;
  auto image = std::make_unique<TBitmap>();
  image->LoadFromFile(path);
  std::remove(path.c_str());
  return image;
}
