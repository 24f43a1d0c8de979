#pragma once

#include <cstdint>
#include <vector>

// The palette image of THalvane as a BMP file (24 x 24, 16 colours), built from
// package/THALVANE.pixmap when the library is built.
const std::vector<uint8_t>& ThalvanePaletteImage();
