#pragma once

#include <cstddef>

// The gallery form file (examples/gallery/gallery.dfm), built into the program so that it runs
// with no form named. GalleryFormText holds GalleryFormTextSize bytes and a terminating zero.
extern const char GalleryFormText[];
extern const std::size_t GalleryFormTextSize;
