#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/geometry.h"

namespace zuvazoved::engine {

class FontSet;

/// A glyph of a shaped text, in units of the em, so that any font size is a multiplication away.
struct ShapedGlyph {
    int font = 0;
    std::uint32_t glyphIndex = 0;
    /// The first code point of the glyph's cluster.
    int cluster = 0;
    float advance = 0;
    Vec2 offset;
    bool isColor = false;
};

/// A text shaped once, with what line breaking needs to know of each code point.
struct ShapedCodePoints {
    std::vector<ShapedGlyph> glyphs;
    /// The advance of the cluster that starts at each code point; 0 inside a cluster.
    std::vector<float> advances;
    /// Whether a line may start at each code point without splitting a cluster.
    std::vector<bool> clusterStarts;
    /// After each code point: LINEBREAK_MUSTBREAK, LINEBREAK_ALLOWBREAK or LINEBREAK_NOBREAK.
    std::vector<char> breaks;
    /// After each code point: whether a break there would split a number from its unit or a short bracket.
    std::vector<bool> keptTogether;
};

/// Code points that take no room of their own: line ends and other controls.
bool IsControl(char32_t codePoint);

/// Shapes with fallback: each code point goes to the first font that has it, and the selectors, joiners and marks that
/// follow it stay with it. A variation selector takes no width.
ShapedCodePoints ShapeCodePoints(const FontSet& fonts, const std::u32string& codePoints, bool bold);

}  // namespace zuvazoved::engine
