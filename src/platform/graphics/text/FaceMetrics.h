#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include "platform/graphics/Text.h"
#include "platform/graphics/text/FontCache.h"

namespace TextEngine {

// Ascent and descent of a sized face in whole pixels, from FreeType's size metrics; the
// ascent is at least 1 so that no line is 0 pixels high.
TTextMetrics SizeLineMetrics(FT_Size size);

// The bars from the face's own metrics (the post table's underline, the OS/2 table's
// strike-out), at least one pixel thick; the underline stays inside the line when it fits.
TBar UnderlineBar(FT_Face face, FT_Size size, const TTextMetrics& metrics);
TBar StrikeOutBar(FT_Face face, FT_Size size, const TTextMetrics& metrics);

}  // namespace TextEngine
