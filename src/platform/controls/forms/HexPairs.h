#pragma once

#include <cstddef>
#include <cstdint>

// The value of a hex digit, either case; -1 for any other byte.
int HexDigitValue(char c);

// Decodes the hex digit pairs that begin `text`, up to the first pair that is not two hex
// digits and at most `maxPairs` of them, into `out`, which has room for `maxPairs` bytes.
// Returns how many pairs it decoded; a lone digit at the end is left undecoded.
size_t DecodeHexPairs(const char* text, size_t length, size_t maxPairs, uint8_t* out);
