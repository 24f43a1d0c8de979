#include "platform/screen/x11/X11Resolution.h"

#include <X11/Xatom.h>
#include <X11/Xresource.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <string>
#include <system_error>

namespace {

constexpr int DefaultPixelsPerInch = 96;
// Beyond this no screen exists, and a form scaled to it would exceed any picture limit.
constexpr double MaxPixelsPerInch = 9600;

// The whole value must be a number ("120abc" is as wrong as "abc"), read the same in every
// locale.
int ParseResolution(const std::string& text) {
  const char* last = text.data() + text.size();
  while (last > text.data() && (last[-1] == ' ' || last[-1] == '\t')) --last;
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), last, value);
  if (error != std::errc() || end != last || !std::isfinite(value)) return DefaultPixelsPerInch;
  const double rounded = std::round(value);
  return rounded >= 1 && rounded <= MaxPixelsPerInch ? static_cast<int>(rounded) : DefaultPixelsPerInch;
}

}  // namespace

int PixelsPerInchOfResources(const char* resources) {
  if (!resources) return DefaultPixelsPerInch;
  // The resource manager's own matching, so that "Xft.dpi", "Xft*dpi" and "*dpi" are read as
  // every other X client reads them.
  XrmInitialize();
  XrmDatabase database = XrmGetStringDatabase(resources);
  if (!database) return DefaultPixelsPerInch;
  char* type = nullptr;
  XrmValue value{};
  int result = DefaultPixelsPerInch;
  if (XrmGetResource(database, "Xft.dpi", "Xft.Dpi", &type, &value) && value.addr)
    result = ParseResolution(std::string(value.addr, strnlen(value.addr, value.size)));
  XrmDestroyDatabase(database);
  return result;
}

int DisplayPixelsPerInch(Display* display, int screenNumber) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long remaining = 0;
  unsigned char* data = nullptr;
  // Resource texts are a few kilobytes; a megabyte is far beyond any real one.
  const int status = XGetWindowProperty(display, RootWindow(display, screenNumber), XA_RESOURCE_MANAGER, 0,
                                        1L << 18, False, XA_STRING, &type, &format, &count, &remaining, &data);
  int result = DefaultPixelsPerInch;
  if (status == Success && data && type == XA_STRING && format == 8)
    result = PixelsPerInchOfResources(std::string(reinterpret_cast<const char*>(data), count).c_str());
  if (data) XFree(data);
  return result;
}
