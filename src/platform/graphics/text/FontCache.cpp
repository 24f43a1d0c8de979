#include "platform/graphics/text/FontCache.h"

#include FT_SIZES_H

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>

#include "platform/graphics/text/FaceMetrics.h"

namespace TextEngine {

namespace {

// Height 0 asks for the default size, as the system's font mapper reads it.
constexpr int DefaultPixelSize = 11;
// Far beyond any caption; bounds the memory one glyph image can take.
constexpr int MaxPixelSize = 2048;

std::runtime_error FreeTypeError(const std::string& what, FT_Error error) {
  return std::runtime_error(what + ": FreeType error " + std::to_string(error));
}

}  // namespace

TFontCache& TFontCache::Instance() {
  static TFontCache cache;
  return cache;
}

TFontCache::TFontCache() {
  if (const FT_Error error = FT_Init_FreeType(&FLibrary)) throw FreeTypeError("cannot start FreeType", error);
}

// Users go before what they refer to: instances, then glyph tables, then faces, and the library
// last.
TFontCache::~TFontCache() {
  FInstances.clear();
  FTables.clear();
  for (auto& [key, face] : FFaces) FT_Done_Face(face.Face);  // frees its sizes too
  FT_Done_FreeType(FLibrary);
}

// Colour and charset are not part of the key, so fonts that differ only in those share one
// instance.
const TFontInstance& TFontCache::LookupSlow(const TFont& font, uint32_t styleBits) {
  TFontKey key{font.Name(), font.Height(), styleBits};
  auto found = FInstances.find(key);
  if (found == FInstances.end()) {
    TFontInstance instance = Resolve(key);
    // Stored only after Resolve has succeeded; an exception leaves no entry and the next lookup
    // tries again.
    found = FInstances.emplace(std::move(key), instance).first;
  }
  // Both pointers refer into FInstances, so its entries must not move or be erased while they are
  // in use.
  FLastKey = &found->first;
  FLast = &found->second;
  return *FLast;
}

TFontInstance TFontCache::Resolve(const TFontKey& key) {
  const bool bold = (key.StyleBits & TFontStyles{fsBold}.Bits()) != 0;
  const bool italic = (key.StyleBits & TFontStyles{fsItalic}.Bits()) != 0;
  const TFontFileMatch* found = &Match(key.Name, bold, italic);
  const TFace* opened = nullptr;
  try {
    opened = &OpenFace(found->Path, found->Index);
  } catch (const std::runtime_error&) {
    // A kept answer of an earlier process can name a file since removed: fontconfig decides again.
    if (!ForgetStoredFontMatches()) throw;
    FMatches.erase(std::make_tuple(key.Name, bold, italic));
    found = &Match(key.Name, bold, italic);
    opened = &OpenFace(found->Path, found->Index);
  }
  const TFontFileMatch& match = *found;
  const TFace& face = *opened;

  // Negative heights give the em, positive ones the whole line (the cell).
  const int64_t height = key.Height == 0 ? -DefaultPixelSize : key.Height;
  const int cellHeight = static_cast<int>(std::min<int64_t>(height, MaxPixelSize));
  const int pixelSize = height < 0 ? static_cast<int>(std::clamp<int64_t>(-height, 1, MaxPixelSize))
                                   : PixelSizeForCell(face, cellHeight);
  FT_Size size = SizeFor(face, pixelSize);

  TFontInstance instance;
  instance.Metrics = SizeLineMetrics(size);
  if (height > 0) {
    // The chosen size fits the cell; what is left over is leading above the letters.
    instance.Metrics.Descent = std::min(instance.Metrics.Descent, cellHeight - 1);
    instance.Metrics.Ascent = cellHeight - instance.Metrics.Descent;
    instance.Metrics.Height = cellHeight;
  }
  instance.Underline = UnderlineBar(face.Face, size, instance.Metrics);
  instance.StrikeOut = StrikeOutBar(face.Face, size, instance.Metrics);
  instance.Glyphs = &TableFor(face, size, pixelSize, match.Embolden, match.Oblique, {key.Name, bold, italic});
  return instance;
}

const TFontFileMatch& TFontCache::Match(const std::string& family, bool bold, bool italic) {
  auto key = std::make_tuple(family, bold, italic);
  auto found = FMatches.find(key);
  // The font matcher runs once for each family, bold and italic combination.
  if (found == FMatches.end()) found = FMatches.emplace(key, MatchFontFile(family, bold, italic)).first;
  return found->second;
}

const TFace& TFontCache::OpenFace(const std::string& path, int index) {
  auto key = std::make_pair(path, index);
  auto found = FFaces.find(key);
  if (found != FFaces.end()) return found->second;

  TFace face;
  if (const FT_Error error = FT_New_Face(FLibrary, path.c_str(), index, &face.Face)) {
    throw FreeTypeError("cannot open font file " + path, error);
  }
  // A null charmap means FreeType selected no Unicode map on opening; the symbol map is tried
  // instead and the face marked for it.
  if (!face.Face->charmap && FT_Select_Charmap(face.Face, FT_ENCODING_MS_SYMBOL) == 0) {
    face.SymbolMap = true;
  }
  return FFaces.emplace(key, face).first->second;
}

// Each pixel size has its own FT_Size, so several sizes of one face exist side by side. A new size
// is left active on the face, but a cached one is returned without being activated.
FT_Size TFontCache::SizeFor(const TFace& face, int pixelSize) {
  const TSizeKey key{face.Face, pixelSize};
  auto found = FSizes.find(key);
  if (found != FSizes.end()) return found->second;

  FT_Size size = nullptr;
  if (const FT_Error error = FT_New_Size(face.Face, &size)) throw FreeTypeError("cannot size a font face", error);
  // FT_Set_Pixel_Sizes and FT_Select_Size change the face's active size, so the new one must be
  // active first.
  FT_Activate_Size(size);
  FT_Face ftFace = face.Face;
  FT_Error error = 0;
  if (FT_IS_SCALABLE(ftFace) || ftFace->num_fixed_sizes == 0) {
    error = FT_Set_Pixel_Sizes(ftFace, 0, static_cast<FT_UInt>(pixelSize));
  } else {
    // A bitmap-only face: the strike nearest to the size asked for.
    int best = 0;
    for (int i = 1; i < ftFace->num_fixed_sizes; ++i) {
      const auto distance = [&](int strike) {
        // y_ppem is in 1/64 pixel. With strikes of 10 and 13 and 11 asked for, the distances are 1
        // and 2, so the first wins; a tie keeps the earlier strike.
        return std::abs(static_cast<long>(ftFace->available_sizes[strike].y_ppem / 64) - pixelSize);
      };
      if (distance(i) < distance(best)) best = i;
    }
    error = FT_Select_Size(ftFace, best);
  }
  if (error) {
    FT_Done_Size(size);
    throw FreeTypeError("cannot size a font face", error);
  }
  FSizes.emplace(key, size);
  return size;
}

// The largest pixel size whose line fits in `cellHeight`: line heights grow with the size, so a
// binary search finds it.
int TFontCache::PixelSizeForCell(const TFace& face, int cellHeight) {
  // Fixed strikes cannot be searched by scaling; SizeFor later picks the strike nearest to this
  // value.
  if (!FT_IS_SCALABLE(face.Face)) return cellHeight;
  FT_Size probe = nullptr;
  if (const FT_Error error = FT_New_Size(face.Face, &probe)) throw FreeTypeError("cannot size a font face", error);
  // The search resizes a temporary size, so the cached sizes of this face keep their scale.
  FT_Activate_Size(probe);
  int low = 1;
  int high = std::max(1, cellHeight);
  while (low < high) {
    // Rounds up so that the range always shrinks: with low 4 and high 5 it tries 5, whereas
    // rounding down would try 4 forever.
    const int middle = low + (high - low + 1) / 2;
    const bool fits = FT_Set_Pixel_Sizes(face.Face, 0, static_cast<FT_UInt>(middle)) == 0 &&
                      SizeLineMetrics(probe).Height <= cellHeight;
    if (fits) {
      low = middle;
    } else {
      high = middle - 1;
    }
  }
  FT_Done_Size(probe);
  // Size 1 is returned even if its line is too high; Resolve then forces the metrics into the
  // cell.
  return low;
}

TGlyphTable& TFontCache::TableFor(const TFace& face, FT_Size size, int pixelSize, bool embolden,
                                  bool oblique, const TFamilyKey& family) {
  const TTableKey key{face.Face, pixelSize, embolden, oblique, family};
  auto found = FTables.find(key);
  if (found == FTables.end()) {
    // fontconfig sorts the fallback fonts only when the face lacks a character: most text never
    // asks, and the sort, with every font's coverage, costs as much as the match itself.
    TFallbackFace fallback = [this, family, fallbacks = static_cast<const TFallbackList*>(nullptr),
                              own = face.Face, pixelSize](char32_t code) mutable {
      if (!fallbacks) fallbacks = &Fallbacks(std::get<0>(family), std::get<1>(family), std::get<2>(family));
      return FallbackFace(*fallbacks, own, pixelSize, code);
    };
    found = FTables.emplace(key, std::make_unique<TGlyphTable>(face, size, embolden, oblique, FRenderCount,
                                                                std::move(fallback)))
                .first;
  }
  return *found->second;
}

const TFontCache::TFallbackList& TFontCache::Fallbacks(const std::string& family, bool bold, bool italic) {
  auto key = std::make_tuple(family, bold, italic);
  auto found = FFallbackByFamily.find(key);
  if (found != FFallbackByFamily.end()) return *found->second;
  TFallbackList list = MatchFallbackFonts(family, bold, italic);
  std::vector<std::pair<std::string, int>> files;
  for (const TFallbackFont& font : list) files.emplace_back(font.File.Path, font.File.Index);
  auto shared = FFallbackLists.find(files);
  if (shared == FFallbackLists.end())
    shared = FFallbackLists.emplace(std::move(files), std::make_unique<TFallbackList>(std::move(list))).first;
  return *FFallbackByFamily.emplace(std::move(key), shared->second.get()).first->second;
}

// The first font of the list, in fontconfig's order, that has the character, at the size of the
// table asking; a file that cannot be opened or sized is passed over.
const TSizedFace* TFontCache::FallbackFace(const TFallbackList& fallbacks, FT_Face own, int pixelSize,
                                           char32_t code) {
  for (const TFallbackFont& font : fallbacks) {
    if (!font.Coverage.Has(code)) continue;
    const TSizedFaceKey key{&font, pixelSize};
    auto found = FSizedFaces.find(key);
    if (found == FSizedFaces.end()) {
      TSizedFace sized;
      try {
        const TFace& face = OpenFace(font.File.Path, font.File.Index);
        sized = {&face, SizeFor(face, pixelSize), font.File.Embolden, font.File.Oblique};
      } catch (const std::runtime_error&) {
        sized = {};
      }
      found = FSizedFaces.emplace(key, sized).first;
    }
    const TSizedFace& sized = found->second;
    if (sized.Face && sized.Face->Face != own && FT_Get_Char_Index(sized.Face->Face, code) != 0) return &sized;
  }
  return nullptr;
}

}  // namespace TextEngine
