#pragma once

#include <cstdint>
#include <string>

// A pointer theme of one arrow, written as an Xcursor file into folder/name/cursors/left_ptr, for
// XCURSOR_PATH=folder and XCURSOR_THEME=name. The arrow is a square of one colour (ARGB; alpha
// 0 makes it invisible, so that screenshots show only the window) with its hot spot at (hotX,
// hotY). False when the file cannot be written.
bool WriteCursorTheme(const std::string& folder, const std::string& name, int size, uint32_t argb, int hotX, int hotY);
