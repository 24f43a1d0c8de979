#pragma once

#include <cstdint>

// The Unicode character of a Windows-1252 byte. The five codes the code page leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) give the C1 control of the same value, as the system's own
// conversion does; a font has no glyph for them and shows its missing-glyph box.
char32_t Cp1252ToUnicode(uint8_t code);
