/*
 * Tests both directions of the talk between the X11 screen and a window manager, with the test
 * playing the manager. A second connection, Peer, reads the hints the screen sets, collects the
 * requests it sends to the root window, and writes the properties or sizes a manager would. Screen
 * and Peer have separate queues, so each change has to be flushed on one side and handled on the
 * other before it is checked; SettleBoth does this. Expected texts are in the wording of
 * HintsReader.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "X11Fixture.h"
// Last: Xlib's macros (None, Bool) would otherwise reach into the test framework.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include "HintsReader.h"

namespace {

// The hints are read back over a connection of the test's own, which also hears what the
// screen asks of a window manager: there is none under Xvfb, so what the client sets and asks is
// what there is to test.
class TX11HintsTest : public TX11Fixture {
 public:
  // A skip or fatal failure in the base SetUp returns only from that function, so it is checked
  // here before the server is used.
  void SetUp() override {
    TX11Fixture::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    Peer = XOpenDisplay(Display().c_str());
    ASSERT_NE(Peer, nullptr);
    // Client messages sent to the root reach those who selected a matching mask there. The sync
    // makes the selection hold before a test shows its first form.
    XSelectInput(Peer, DefaultRootWindow(Peer), SubstructureNotifyMask);
    XSync(Peer, False);
  }
  void TearDown() override {
    // Peer is null when SetUp stopped early. It is closed before the base class takes the server
    // away.
    if (Peer) XCloseDisplay(Peer);
    TX11Fixture::TearDown();
  }

  std::string Hints(const TForm& form) { return DescribeHints(Peer, Screen->WindowId(form)); }
  std::string Geometry(const TForm& form) { return DescribeGeometry(Peer, Screen->WindowId(form)); }
  // The requests for a change of state that reached the root window since the last call.
  std::vector<std::string> Requests() {
    // The sync brings the events the server has already generated into the queue. Other events,
    // such as windows being mapped, are dropped, so a call whose result is ignored clears the
    // queue for the next check.
    XSync(Peer, False);
    std::vector<std::string> requests;
    while (XPending(Peer) > 0) {
      XEvent event;
      XNextEvent(Peer, &event);
      if (event.type == ClientMessage) requests.push_back(DescribeRequest(Peer, event.xclient));
    }
    return requests;
  }
  // Replaces the whole list. With no names the property stays but holds no items, which is how a
  // state is cleared here.
  void SetAtoms(::Window window, const char* property, const std::vector<const char*>& names) {
    std::vector<Atom> atoms;
    for (const char* name : names) atoms.push_back(XInternAtom(Peer, name, False));
    XChangeProperty(Peer, window, XInternAtom(Peer, property, False), XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(atoms.data()), static_cast<int>(atoms.size()));
  }
  // What a window manager says of a window it manages: its map state in WM_STATE.
  void SetMapState(::Window window, long state) {
    // WM_STATE is the property's type as well as its name. Its second item is the icon window, 0
    // for none.
    const Atom wmState = XInternAtom(Peer, "WM_STATE", False);
    const long values[2] = {state, 0};
    XChangeProperty(Peer, window, wmState, wmState, 32, PropModeReplace, reinterpret_cast<const unsigned char*>(values),
                    2);
  }
  // The sync makes the server carry out Peer's requests before the screen looks for events. The
  // second Settle handles what the screen's own answer to the first caused, such as the new size
  // after it resized its window.
  void SettleBoth() {
    XSync(Peer, False);
    Settle();
    Settle();
  }

  ::Display* Peer = nullptr;
};

// A form of 200 x 100 at (30, 20) on the 1024 x 768 screen.
std::unique_ptr<TForm> HintedForm(const std::function<void(TForm&)>& settings) {
  // The settings run after the bounds, so a case can replace them, and before the form is shown,
  // so they take part in the window's first hints.
  auto form = std::make_unique<TForm>(nullptr);
  form->SetBounds(30, 20, 200, 100);
  settings(*form);
  return form;
}

constexpr const char* Sizeable = "can resize move minimize maximize close";

// Geometry is given just where the screen itself moves or sizes the window; the other cases keep
// the bounds of HintedForm.
struct THintCase {
  const char* Name;
  std::function<void(TForm&)> Settings;
  std::string Hints;
  std::string Geometry = "30,20 200x100";
};

}  // namespace

TEST_F(TX11HintsTest, WindowSettingsBecomeTheHintsAWindowManagerReads) {
  // Centred, a form of 200 x 100 lies at (1024 - 200) / 2 = 412 and (768 - 100) / 2 = 334. A limit
  // left at 0 is open: it reads 32767 as a maximum, and 1 as a minimum beside one that is set.
  // Where the limits cross, the minimum wins: 300 against 250 gives 300 for both.
  const std::vector<THintCase> cases = {
      {"default", [](TForm&) {}, std::string("placed by the window manager; type NORMAL; ") + Sizeable},
      {"designed", [](TForm& f) { f.SetPosition(poDesigned); },
       std::string("at 30,20 top-left; type NORMAL; ") + Sizeable},
      {"screen centre", [](TForm& f) { f.SetPosition(poScreenCenter); },
       std::string("at 412,334 centre; type NORMAL; ") + Sizeable, "412,334 200x100"},
      {"desktop centre", [](TForm& f) { f.SetPosition(poDesktopCenter); },
       std::string("at 412,334 centre; type NORMAL; ") + Sizeable, "412,334 200x100"},
      {"main form centre without a main form", [](TForm& f) { f.SetPosition(poMainFormCenter); },
       std::string("at 412,334 centre; type NORMAL; ") + Sizeable, "412,334 200x100"},
      {"larger than the screen, centred", [](TForm& f) {
         // Centring would give (1024 - 1100) / 2 = -38 across; the left edge is held at 0 so that
         // the start of the form stays visible.
         f.SetBounds(0, 0, 1100, 100);
         f.SetPosition(poScreenCenter);
       },
       std::string("at 0,334 centre; type NORMAL; ") + Sizeable, "0,334 1100x100"},
      {"constraints", [](TForm& f) { f.SetConstraints({100, 50, 400, 300}); },
       std::string("placed by the window manager; min 100x50; max 400x300; type NORMAL; ") + Sizeable},
      {"a maximum width alone", [](TForm& f) { f.SetConstraints({.MaxWidth = 400}); },
       std::string("placed by the window manager; max 400x32767; type NORMAL; ") + Sizeable},
      {"a minimum above the maximum", [](TForm& f) { f.SetConstraints({300, 0, 250, 0}); },
       std::string("placed by the window manager; min 300x1; max 300x32767; type NORMAL; ") + Sizeable},
      {"dialog", [](TForm& f) { f.SetBorderStyle(bsDialog); },
       "placed by the window manager; min 200x100; max 200x100; type DIALOG; can move close"},
      {"single border", [](TForm& f) { f.SetBorderStyle(bsSingle); },
       "placed by the window manager; min 200x100; max 200x100; type NORMAL; can move minimize maximize close"},
      {"tool window", [](TForm& f) { f.SetBorderStyle(bsToolWindow); },
       "placed by the window manager; min 200x100; max 200x100; type UTILITY; can move close"},
      {"sizeable tool window", [](TForm& f) { f.SetBorderStyle(bsSizeToolWin); },
       "placed by the window manager; type UTILITY; can resize move close"},
      {"no border", [](TForm& f) { f.SetBorderStyle(bsNone); },
       "placed by the window manager; min 200x100; max 200x100; type NORMAL; can move close; undecorated"},
      {"no maximise button", [](TForm& f) { f.SetBorderIcons({biSystemMenu, biMinimize}); },
       "placed by the window manager; type NORMAL; can resize move minimize close"},
      {"no system menu", [](TForm& f) { f.SetBorderIcons({biMinimize, biMaximize}); },
       "placed by the window manager; type NORMAL; can resize move close"},
      {"maximised", [](TForm& f) { f.SetWindowState(wsMaximized); },
       std::string("placed by the window manager; type NORMAL; state MAXIMIZED_VERT MAXIMIZED_HORZ; ") + Sizeable},
      {"maximised dialog within its constraints", [](TForm& f) {
         // A dialog otherwise has equal minimum and maximum sizes, which would keep it from being
         // maximised. Here that pair gives way to the constraints alone: 800 across and no limit
         // down.
         f.SetBorderStyle(bsDialog);
         f.SetWindowState(wsMaximized);
         f.SetConstraints({.MaxWidth = 800});
       },
       "placed by the window manager; max 800x32767; type DIALOG; state MAXIMIZED_VERT MAXIMIZED_HORZ; can move close"},
      {"minimised", [](TForm& f) { f.SetWindowState(wsMinimized); },
       std::string("placed by the window manager; type NORMAL; iconic; ") + Sizeable},
      {"stays on top", [](TForm& f) { f.SetFormStyle(fsStayOnTop); },
       std::string("placed by the window manager; type NORMAL; state ABOVE; ") + Sizeable},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    auto form = HintedForm(c.Settings);
    ShowAndSettle(*form);
    EXPECT_EQ(Hints(*form), c.Hints);
    EXPECT_EQ(Geometry(*form), c.Geometry);
    Screen->Hide(*form);
  }
}

TEST_F(TX11HintsTest, WorkAreaCentreKeepsClearOfTheWindowManagersPanels) {
  // A panel of 40 pixels along the top, as a window manager announces it.
  const long area[4] = {0, 40, 1024, 728};
  XChangeProperty(Peer, DefaultRootWindow(Peer), XInternAtom(Peer, "_NET_WORKAREA", False), XA_CARDINAL, 32,
                  PropModeReplace, reinterpret_cast<const unsigned char*>(area), 4);
  // The screen reads the area over its own connection, so the property must be on the server
  // before the form is shown.
  XSync(Peer, False);
  auto form = HintedForm([](TForm& f) { f.SetPosition(poWorkAreaCenter); });
  ShowAndSettle(*form);
  // Across (1024 - 200) / 2 = 412; down 40 + (728 - 100) / 2 = 354, against 334 on the whole
  // screen.
  EXPECT_EQ(Geometry(*form), "412,354 200x100");
}

TEST_F(TX11HintsTest, ChangesWhileShownReachTheWindow) {
  auto form = HintedForm([](TForm&) {});
  ShowAndSettle(*form);
  // Drops whatever showing the form sent to the root.
  Requests();

  form->SetBorderStyle(bsDialog);
  form->SetPosition(poScreenCenter);
  SettleBoth();
  EXPECT_EQ(Hints(*form), "at 412,334 centre; min 200x100; max 200x100; type DIALOG; can move close");
  EXPECT_EQ(Geometry(*form), "412,334 200x100");

  // New constraints hold the form at once, and the window with it.
  form->SetBorderStyle(bsSizeable);
  form->SetConstraints({.MaxWidth = 150, .MaxHeight = 80});
  SettleBoth();
  EXPECT_EQ(form->ClientWidth(), 150);
  EXPECT_EQ(form->ClientHeight(), 80);
  // The form shrinks from 200 x 100 in place. Centring it again would have moved it to 437,344.
  EXPECT_EQ(Geometry(*form), "412,334 150x80");
  EXPECT_EQ(Hints(*form), std::string("at 412,334 centre; max 150x80; type NORMAL; ") + Sizeable);

  // A size the user may not change follows the form's own changes.
  form->SetBorderStyle(bsSingle);
  // 120 x 70 is within the constraints of 150 x 80, and as the border fixes the size, both limits
  // must move to the new size and not stay at the constraints.
  form->SetBounds(form->Left(), form->Top(), 120, 70);
  SettleBoth();
  EXPECT_EQ(Geometry(*form), "412,334 120x70");
  EXPECT_EQ(Hints(*form),
            "at 412,334 centre; min 120x70; max 120x70; type NORMAL; can move minimize maximize close");
  Requests();

  // The steps build on each other, so their order matters: minimising starts from the maximised
  // form and therefore first takes the two maximised states back. The 3 is IconicState.
  const std::vector<std::pair<std::function<void()>, std::vector<std::string>>> requests = {
      {[&] { form->SetWindowState(wsMaximized); }, {"_NET_WM_STATE add MAXIMIZED_VERT MAXIMIZED_HORZ"}},
      {[&] { form->SetWindowState(wsMinimized); },
       {"_NET_WM_STATE remove MAXIMIZED_VERT MAXIMIZED_HORZ", "WM_CHANGE_STATE 3"}},
      // Back from the icon by mapping the window again, which asks nothing of the root.
      {[&] { form->SetWindowState(wsNormal); }, {}},
      {[&] { form->SetFormStyle(fsStayOnTop); }, {"_NET_WM_STATE add ABOVE"}},
      {[&] { form->SetFormStyle(fsNormal); }, {"_NET_WM_STATE remove ABOVE"}},
  };
  for (size_t i = 0; i < requests.size(); ++i) {
    SCOPED_TRACE(i);
    requests[i].first();
    SettleBoth();
    // Reading the requests also empties the queue, so each step is compared with its own messages.
    EXPECT_EQ(Requests(), requests[i].second);
  }
}

TEST_F(TX11HintsTest, TheWindowManagersStateBecomesTheForms) {
  auto form = HintedForm([](TForm&) {});
  ShowAndSettle(*form);
  const ::Window window = Screen->WindowId(*form);
  // Without WM_STATE no window manager manages the window: its _NET_WM_STATE is the client's.
  SetAtoms(window, "_NET_WM_STATE", {"_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_MAXIMIZED_HORZ"});
  SettleBoth();
  EXPECT_EQ(form->WindowState(), wsNormal);

  Requests();
  // WM_STATE alone changes here, yet the form becomes maximised: the states written earlier count
  // from the moment the window is managed.
  SetMapState(window, NormalState);
  SettleBoth();
  EXPECT_EQ(form->WindowState(), wsMaximized);
  // The maximised states are still set, but the iconic map state goes before them.
  SetMapState(window, IconicState);
  SettleBoth();
  EXPECT_EQ(form->WindowState(), wsMinimized);
  // Both properties change before the screen handles either, so the form goes from minimised
  // straight to normal.
  SetMapState(window, NormalState);
  SetAtoms(window, "_NET_WM_STATE", {});
  SettleBoth();
  EXPECT_EQ(form->WindowState(), wsNormal);
  // Following the window manager asks it for nothing.
  EXPECT_EQ(Requests(), std::vector<std::string>{});
}

TEST_F(TX11HintsTest, AResizeBeyondTheLimitsIsHeldWithinThem) {
  struct TCase {
    const char* Name;
    std::function<void(TForm&)> Settings;
    int Width, Height;
    std::string Geometry;
  };
  // Width and height are limits of the window's own. The dialog has no constraints, but its border
  // fixes it at 200 x 100, so 320 x 200 is undone completely.
  const std::vector<TCase> cases = {
      {"within the constraints", [](TForm& f) { f.SetConstraints({100, 80, 300, 200}); }, 250, 150, "30,20 250x150"},
      {"beyond the maximum", [](TForm& f) { f.SetConstraints({100, 80, 300, 200}); }, 500, 400, "30,20 300x200"},
      {"below the minimum", [](TForm& f) { f.SetConstraints({100, 80, 300, 200}); }, 50, 40, "30,20 100x80"},
      {"a dialog", [](TForm& f) { f.SetBorderStyle(bsDialog); }, 320, 200, "30,20 200x100"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    auto form = HintedForm(c.Settings);
    ShowAndSettle(*form);
    // A window manager that ignores the hints resizes the window all the same.
    XResizeWindow(Peer, Screen->WindowId(*form), static_cast<unsigned>(c.Width), static_cast<unsigned>(c.Height));
    SettleBoth();
    EXPECT_EQ(Geometry(*form), c.Geometry);
    // The form's own bounds must agree with the server's, or its layout would be for a size the
    // window does not have.
    EXPECT_EQ(std::to_string(form->Left()) + "," + std::to_string(form->Top()) + " " +
                  std::to_string(form->ClientWidth()) + "x" + std::to_string(form->ClientHeight()),
              c.Geometry);
    Screen->Hide(*form);
  }
}

TEST_F(TX11HintsTest, ARestoredWindowThatMayNotBeResizedTakesItsSizeAgain) {
  auto form = HintedForm([](TForm& f) {
    f.SetBorderStyle(bsSingle);
    f.SetWindowState(wsMaximized);
  });
  ShowAndSettle(*form);
  const ::Window window = Screen->WindowId(*form);
  // The window manager maximises the window as asked ...
  SetMapState(window, NormalState);
  XResizeWindow(Peer, window, 1024, 768);
  SettleBoth();
  // While maximised, the window may be larger than the fixed 200 x 100. Peer changed the size
  // alone, so the place is still 30,20.
  EXPECT_EQ(Geometry(*form), "30,20 1024x768");
  EXPECT_EQ(form->WindowState(), wsMaximized);
  // ... and the user restores it.
  SetAtoms(window, "_NET_WM_STATE", {});
  SettleBoth();
  EXPECT_EQ(form->WindowState(), wsNormal);
  // Nobody resized the window after the state was cleared: the screen itself brings back the size
  // from before.
  EXPECT_EQ(Geometry(*form), "30,20 200x100");
  EXPECT_EQ(Hints(*form),
            "placed by the window manager; min 200x100; max 200x100; type NORMAL; can move minimize maximize close");
}

// A window manager that lays windows out by its own rules answers a request for another size by
// repeating its own: the screen asks once, and the form keeps to its limits.
TEST_F(TX11HintsTest, AWindowManagerThatInsistsIsAskedOnce) {
  auto form = HintedForm([](TForm& f) { f.SetConstraints({.MaxWidth = 300, .MaxHeight = 200}); });
  ShowAndSettle(*form);
  const ::Window window = Screen->WindowId(*form);
  // From now on the test's connection takes the screen's requests to configure its window.
  XSelectInput(Peer, DefaultRootWindow(Peer), SubstructureNotifyMask | SubstructureRedirectMask);
  // Redirection spares the requests of the connection that selected it, so this resize takes
  // effect, while the screen's answer to it arrives at Peer as a ConfigureRequest and is not
  // carried out.
  XResizeWindow(Peer, window, 500, 400);
  int requests = 0;
  // Several rounds give the screen the chance to ask again after each answer; if it did, the count
  // would rise above 1.
  for (int round = 0; round < 5; ++round) {
    SettleBoth();
    while (XPending(Peer) > 0) {
      XEvent event;
      XNextEvent(Peer, &event);
      // The root's selection also delivers notifications, such as that of the resize above, which
      // are not requests.
      if (event.type != ConfigureRequest || event.xconfigurerequest.window != window) continue;
      ++requests;
      // The answer of a manager that refuses: a ConfigureNotify sent to the window, repeating the
      // 500 x 400 it already has.
      XEvent answer{};
      answer.xconfigure.type = ConfigureNotify;
      answer.xconfigure.event = window;
      answer.xconfigure.window = window;
      answer.xconfigure.x = 30;
      answer.xconfigure.y = 20;
      answer.xconfigure.width = 500;
      answer.xconfigure.height = 400;
      XSendEvent(Peer, window, False, StructureNotifyMask, &answer);
    }
  }
  EXPECT_EQ(requests, 1);
  // The form holds to its maximum of 300 x 200 although the window on the server is still 500 x
  // 400.
  EXPECT_EQ(form->ClientWidth(), 300);
  EXPECT_EQ(form->ClientHeight(), 200);
}
