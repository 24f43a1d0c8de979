#include <gtest/gtest.h>

#include <X11/Xlib.h>

#include <vector>

#include "XvfbServer.h"
#include <halvane/screen/x11/X11Screen.h>

namespace {

std::vector<int> gHandedOn;

int RecordError(Display*, XErrorEvent* error) {
  gHandedOn.push_back(error->error_code);
  return 0;
}

// While a screen is open, the errors of a window that is gone are dropped and any other error
// reaches the handler that was there before; errors are the process's, so a connection of the
// test's own shows them.
TEST(X11Errors, OnlyTheErrorsOfGoneWindowsAreDropped) {
  TXvfbServer server;
  if (!server.Running()) GTEST_SKIP() << "Xvfb cannot start here: " << server.Error();
  gHandedOn.clear();
  const XErrorHandler before = XSetErrorHandler(RecordError);
  {
    AnsiString error;
    const auto screen = TX11Screen::Open(server.Display().c_str(), error);
    ASSERT_TRUE(screen) << error;
    Display* display = XOpenDisplay(server.Display().c_str());
    ASSERT_NE(display, nullptr);
    const Window gone = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 10, 10, 0, 0, 0);
    XDestroyWindow(display, gone);
    XMapWindow(display, gone);
    XClearWindow(display, gone);
    XFreeColormap(display, gone);
    XSync(display, False);
    XCloseDisplay(display);
  }
  XSetErrorHandler(before);
  EXPECT_EQ(gHandedOn, std::vector<int>{BadColor});
}

}  // namespace
