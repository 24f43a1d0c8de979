#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <halvane/graphics/Font.h>
#include "platform/graphics/Text.h"
#include "platform/graphics/text/FontMatch.h"
#include "platform/graphics/text/GlyphTable.h"

namespace TextEngine {

// A horizontal bar (underline, strike-out): its top row relative to the baseline (positive is
// below) and its thickness, both in pixels.
struct TBar {
  int Offset = 0;
  int Thickness = 1;
};

// What drawing and measuring need of one font: its glyphs, line metrics and bars.
struct TFontInstance {
  TGlyphTable* Glyphs = nullptr;
  TTextMetrics Metrics;
  TBar Underline;
  TBar StrikeOut;
};

// The only global state of the text engine: the FreeType library, faces per (file, index),
// sizes per (face, pixel size), fontconfig's fallback fonts per (family, style), sorted when
// first needed, glyph tables per (face, pixel size, synthesized style, family and style asked
// for) and the resolved fonts per (name, height, bold, italic). Nothing is ever evicted;
// single-threaded.
class TFontCache {
 public:
  static TFontCache& Instance();

  TFontCache(const TFontCache&) = delete;
  TFontCache& operator=(const TFontCache&) = delete;

  const TFontInstance& Lookup(const TFont& font) {
    const uint32_t styleBits = StyleBits(font);
    if (FLast && FLastKey->Height == font.Height() && FLastKey->StyleBits == styleBits &&
        FLastKey->Name == font.Name()) {
      return *FLast;
    }
    return LookupSlow(font, styleBits);
  }

  long RenderCount() const { return FRenderCount; }

 private:
  struct TFontKey {
    std::string Name;
    int Height = 0;
    uint32_t StyleBits = 0;
    friend auto operator<=>(const TFontKey&, const TFontKey&) = default;
  };
  using TSizeKey = std::pair<FT_Face, int>;
  using TFallbackList = std::vector<TFallbackFont>;
  using TFamilyKey = std::tuple<std::string, bool, bool>;  // family, bold, italic
  using TTableKey = std::tuple<FT_Face, int, bool, bool, TFamilyKey>;
  using TSizedFaceKey = std::tuple<const TFallbackFont*, int>;

  TFontCache();
  ~TFontCache();

  static uint32_t StyleBits(const TFont& font) {
    return font.Style().Bits() & (TFontStyles{fsBold, fsItalic}).Bits();
  }

  const TFontInstance& LookupSlow(const TFont& font, uint32_t styleBits);
  TFontInstance Resolve(const TFontKey& key);
  const TFontFileMatch& Match(const std::string& family, bool bold, bool italic);
  const TFace& OpenFace(const std::string& path, int index);
  FT_Size SizeFor(const TFace& face, int pixelSize);
  int PixelSizeForCell(const TFace& face, int cellHeight);
  TGlyphTable& TableFor(const TFace& face, FT_Size size, int pixelSize, bool embolden, bool oblique,
                        const TFamilyKey& family);
  const TFallbackList& Fallbacks(const std::string& family, bool bold, bool italic);
  const TSizedFace* FallbackFace(const TFallbackList& fallbacks, FT_Face own, int pixelSize, char32_t code);

  FT_Library FLibrary = nullptr;
  long FRenderCount = 0;
  std::map<std::tuple<std::string, bool, bool>, TFontFileMatch> FMatches;
  std::map<std::pair<std::string, int>, TFace> FFaces;
  std::map<TSizeKey, FT_Size> FSizes;
  // Lists with the same files are one list, so that families which fall back alike share the
  // fallback faces sized for them.
  std::map<std::tuple<std::string, bool, bool>, const TFallbackList*> FFallbackByFamily;
  std::map<std::vector<std::pair<std::string, int>>, std::unique_ptr<TFallbackList>> FFallbackLists;
  std::map<TSizedFaceKey, TSizedFace> FSizedFaces;  // nodes stay put: tables point at them
  std::map<TTableKey, std::unique_ptr<TGlyphTable>> FTables;
  std::map<TFontKey, TFontInstance> FInstances;  // map nodes stay put, so FLast stays valid
  const TFontKey* FLastKey = nullptr;
  const TFontInstance* FLast = nullptr;
};

}  // namespace TextEngine
