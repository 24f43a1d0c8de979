#pragma once

#include <cstdint>
#include <optional>

// The byte of a #nnn character code in a form file: codes below 256 are bytes as they stand (as
// files of the byte-string era write them); larger codes are Unicode code points, found in the
// Windows-1252 table (#8364 is the euro sign, byte 0x80).
std::optional<char> Windows1252FromCode(int64_t code);
