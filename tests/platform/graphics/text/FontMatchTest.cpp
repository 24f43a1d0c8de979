/*
 * Checks the style flags that MatchFontFile returns against the font file it picked. For five
 * families in four styles it opens the file with FreeType, reads whether it is bold or italic, and
 * expects synthesis just for what was requested and is not in the file.
 */
#include <gtest/gtest.h>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H

#include <string>

#include "platform/graphics/text/FontMatch.h"

namespace {

// Whatever fonts are installed, synthesis is asked for exactly when the chosen file lacks the
// style: the file's own flags tell.
TEST(FontMatchTest, SynthesisIsAskedForExactlyWhenTheFileLacksTheStyle) {
  FT_Library library = nullptr;
  ASSERT_EQ(FT_Init_FreeType(&library), 0);
  for (const char* family : {"Tahoma", "MS Sans Serif", "DejaVu Sans Light", "DejaVu Serif", "monospace"}) {
    for (const bool bold : {false, true}) {
      for (const bool italic : {false, true}) {
        const TFontFileMatch match = MatchFontFile(family, bold, italic);
        const std::string name = std::string(family) + (bold ? " bold" : "") + (italic ? " italic" : "");
        FT_Face face = nullptr;
        ASSERT_EQ(FT_New_Face(library, match.Path.c_str(), match.Index, &face), 0) << name << ": " << match.Path;
        // The result is null for a face without an OS/2 table, so the weight is read only after a
        // check.
        const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
        // A weight of 600 counts as bold even if the style flag is not set.
        const bool fileBold = (face->style_flags & FT_STYLE_FLAG_BOLD) || (os2 && os2->usWeightClass >= 600);
        const bool fileItalic = (face->style_flags & FT_STYLE_FLAG_ITALIC) != 0;
        EXPECT_EQ(match.Embolden, bold && !fileBold) << name << ": " << match.Path;
        EXPECT_EQ(match.Oblique, italic && !fileItalic) << name << ": " << match.Path;
        FT_Done_Face(face);
      }
    }
  }
  FT_Done_FreeType(library);
}

}  // namespace
