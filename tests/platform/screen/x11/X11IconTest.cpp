#include <gtest/gtest.h>

#include <vector>

#include "X11Fixture.h"
#include <halvane/graphics/ImageCodec.h>
// Last: Xlib's macros (None, Bool) would otherwise reach into the test framework.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {

class TX11IconTest : public TX11Fixture {
 protected:
  // The window's _NET_WM_ICON as the server holds it, read over a connection of the test's own.
  std::vector<unsigned long> WindowIcon(const TForm& form) {
    ::Display* display = XOpenDisplay(Display().c_str());
    EXPECT_NE(display, nullptr);
    if (!display) return {};
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    XGetWindowProperty(display, Screen->WindowId(form), XInternAtom(display, "_NET_WM_ICON", False), 0, 1 << 16,
                       False, XA_CARDINAL, &type, &format, &count, &after, &data);
    std::vector<unsigned long> values;
    if (data) {
      // Format 32 comes back as C longs, sign-extended where they are wider than 32 bits.
      const auto* longs = reinterpret_cast<const unsigned long*>(data);
      for (unsigned long i = 0; i < count; ++i) values.push_back(longs[i] & 0xFFFFFFFFul);
      XFree(data);
    }
    XCloseDisplay(display);
    return values;
  }
};

// The form's icon becomes the window's, opacity included, and follows a change of it.
TEST_F(TX11IconTest, FormIconIsTheWindowIcon) {
  TForm form(nullptr);
  form.SetBounds(0, 0, 60, 40);
  TRawImage image;
  image.Width = 2;
  image.Height = 1;
  image.Pixels = {0xFF0000, 0x0000FF};
  image.Alpha = {0, 128};
  form.Icon().LoadFromStream({"TIcon", ImageCodec::EncodeIco(image), false}, "icon");
  ShowAndSettle(form);
  EXPECT_EQ(WindowIcon(form), (std::vector<unsigned long>{2, 1, 0x00FF0000, 0x800000FF}));

  form.Icon().Assign(nullptr);
  Settle();
  EXPECT_TRUE(WindowIcon(form).empty());
}

}  // namespace
