#pragma once

#include <png.h>

#include <cstdio>

namespace ImageCodecDetail {

// The message of the failure that ended a libpng read or write. The state a read or write
// passes to libpng as its error pointer derives from this, so that both share the callbacks.
struct TPngFailure {
  char Message[200] = "";
};

// libpng's error callback: keeps the message and ends the read or write at its setjmp.
inline void OnPngError(png_structp png, png_const_charp message) {
  auto* failure = static_cast<TPngFailure*>(png_get_error_ptr(png));
  std::snprintf(failure->Message, sizeof failure->Message, "%s", message);
  png_longjmp(png, 1);
}

// Warnings are for damage that libpng mends by itself; they change nothing here.
inline void OnPngWarning(png_structp, png_const_charp) {}

}  // namespace ImageCodecDetail
