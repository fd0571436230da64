#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/color.h"
#include "engine/components.h"
#include "engine/geometry.h"

namespace zuvazoved::engine {

/// One glyph, placed in canvas units relative to the upper left corner of the text's box, y downward.
struct PlacedGlyph {
    /// Which of the fonts, in the order of fallback.
    int font = 0;
    std::uint32_t glyphIndex = 0;
    /// The pen position on the baseline.
    Vec2 origin;
    /// From the colour tags; without one, the style's colour.
    Color color;
    /// Colour emoji keep their own colours and are never tinted.
    bool isColorEmoji = false;

    bool operator==(const PlacedGlyph&) const = default;
};

/// A text laid out in its box: its glyphs, the size it takes and the font size it ended at.
struct ShapedText {
    std::vector<PlacedGlyph> glyphs;
    /// The size of the laid-out lines, in units.
    Vec2 size;
    /// Smaller than the style's when the text shrank to fit.
    float fontSize = 0;
    int lineCount = 0;
    /// The code point at which each line starts, counted in the text without its tags.
    std::vector<int> lineStarts;
    /// Some line was cut short and ends in an ellipsis.
    bool truncated = false;

    bool operator==(const ShapedText&) const = default;
};

/// One glyph as pixels, for a painter. `left` and `top` lead from the pen position to the upper left pixel, y upward.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    /// Premultiplied RGBA for a colour emoji; otherwise one byte of coverage a pixel.
    bool isColor = false;
    std::vector<std::uint8_t> pixels;
};

/// Shapes text with fallback across the fonts, wraps it and remembers recent results within a bound.
/// Needs no window. Main thread only.
class Typesetter {
public:
    /// Finds the fonts with fontconfig. Throws `AssetError` with one line when one is missing.
    Typesetter();
    ~Typesetter();

    Typesetter(const Typesetter&) = delete;
    Typesetter& operator=(const Typesetter&) = delete;

    /// Lays the text out inside a box of that size, honouring the style's alignment, wrapping and shrinking.
    std::shared_ptr<const ShapedText> Shape(std::string_view text, const TextStyle& style, Vec2 box);

    /// The size the text asks for when it may be at most `maxWidth` wide; unbounded when `maxWidth` is 0.
    Vec2 Measure(std::string_view text, const TextStyle& style, float maxWidth);

    /// Whether some font has a glyph for the code point.
    bool HasGlyph(char32_t codePoint);

    /// The glyph drawn at `pixelSize` pixels to the em; with `strokePixels` above 0, the ring of that width around it.
    /// A colour emoji is scaled smoothly from its bitmap and never stroked.
    GlyphBitmap Rasterize(int font, std::uint32_t glyphIndex, float pixelSize, float strokePixels = 0);

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

}  // namespace zuvazoved::engine
