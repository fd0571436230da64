#pragma once

#include <vector>

#include "engine/components.h"
#include "engine/text/rich_text.h"
#include "engine/text/shaping.h"
#include "engine/text/typesetter.h"

namespace zuvazoved::engine {

/// Code points [begin, end) of a line and the width they take, trailing white space left out.
struct LineRange {
    int begin = 0;
    int end = 0;
    float width = 0;
    bool ellipsis = false;
};

/// The glyph that ends a line cut short.
struct EllipsisGlyph {
    int font = 0;
    std::uint32_t glyphIndex = 0;
    /// In units of the em.
    float advance = 0;
};

/// A CJK em box: the baseline lies this far below the top of the glyphs' box.
constexpr float AscentPerEm = 0.88f;

/// Breaks at line ends, and with `maxWidth` above 0 also where the line break rules allow before the text would grow
/// wider, keeping a number with its unit and a short bracket whole where the line has another place to break; a word
/// too long for a line is split between clusters. A paragraph never ends in one character alone on a wrapped line
/// where the line before can give it company within the width.
std::vector<LineRange> BreakLines(const ShapedCodePoints& shaped, const std::u32string& codePoints, float fontSize,
                                  float maxWidth);

/// Cuts each line wider than `maxWidth` so that it ends in the ellipsis within it. True when some line was cut.
bool Ellipsize(std::vector<LineRange>& lines, const ShapedCodePoints& shaped, const std::u32string& codePoints,
               float fontSize, float maxWidth, const EllipsisGlyph& ellipsis);

Vec2 BlockSize(const std::vector<LineRange>& lines, float fontSize, float lineSpacing);

/// Places the glyphs of the lines in a box, which may be 0 on an axis to mean the lines' own extent.
ShapedText PlaceLines(const std::vector<LineRange>& lines, const ShapedCodePoints& shaped,
                      const ColoredCodePoints& text, const TextStyle& style, float fontSize, Vec2 box,
                      const EllipsisGlyph& ellipsis);

}  // namespace zuvazoved::engine
