#pragma once

#include <memory>
#include <vector>

#include "engine/text/typesetter.h"

struct hb_font_t;

namespace zuvazoved::engine {

/// The fonts of the game, found with fontconfig, and what is asked of each: coverage, shaping and pixels.
class FontSet {
public:
    /// Throws `AssetError` naming the first font that is missing.
    FontSet();
    ~FontSet();

    FontSet(const FontSet&) = delete;
    FontSet& operator=(const FontSet&) = delete;

    int Count() const;

    /// Positions come out in units of the em.
    hb_font_t* ShapingFont(int font) const;
    float UnitsPerEm(int font) const;
    bool IsColor(int font) const;
    bool Covers(int font, char32_t codePoint) const;

    /// The font that draws the code point: the emoji font first for emoji presentation, then the text fonts of the
    /// weight, then the emoji font. Font 0 shows its empty box for a code point that none has.
    int FontFor(char32_t codePoint, bool emojiPresentation, bool bold) const;

    GlyphBitmap Rasterize(int font, std::uint32_t glyphIndex, float pixelSize, float strokePixels);

private:
    struct Face;

    std::vector<std::unique_ptr<Face>> faces;
    struct FreeTypeLibrary;
    std::unique_ptr<FreeTypeLibrary> freeType;
};

}  // namespace zuvazoved::engine
