#include "engine/text/line_layout.h"

#include <algorithm>

#include <linebreak.h>

#include "base/text.h"

namespace zuvazoved::engine {

namespace {

/// Room for rounding, so that a text measured for a box fits that box.
constexpr float Tolerance = 0.01f;

/// Running sums of the advances, at a font size.
class Widths {
public:
    Widths(const ShapedCodePoints& shaped, float fontSize) : sums(shaped.advances.size() + 1, 0) {
        for (std::size_t i = 0; i < shaped.advances.size(); ++i) {
            sums[i + 1] = sums[i] + shaped.advances[i] * fontSize;
        }
    }

    float Between(int begin, int end) const { return sums[end] - sums[begin]; }

private:
    std::vector<float> sums;
};

bool TakesNoRoomAtLineEnd(char32_t codePoint) {
    return IsWhiteSpace(codePoint) || IsControl(codePoint);
}

LineRange MakeLine(const std::u32string& codePoints, const Widths& widths, int begin, int end) {
    int visibleEnd = end;
    while (visibleEnd > begin && TakesNoRoomAtLineEnd(codePoints[visibleEnd - 1])) {
        --visibleEnd;
    }
    return {begin, end, widths.Between(begin, visibleEnd)};
}

}  // namespace

std::vector<LineRange> BreakLines(const ShapedCodePoints& shaped, const std::u32string& codePoints, float fontSize,
                                  float maxWidth) {
    const Widths widths(shaped, fontSize);
    const int count = static_cast<int>(codePoints.size());
    std::vector<LineRange> lines;
    int start = 0;
    int lastBreak = -1;
    for (int i = 0; i < count; ++i) {
        const bool mayOverflow = maxWidth > 0 && shaped.clusterStarts[i] && !TakesNoRoomAtLineEnd(codePoints[i]);
        while (mayOverflow && i > start && widths.Between(start, i + 1) > maxWidth + Tolerance) {
            const int next = lastBreak >= start && lastBreak < i ? lastBreak + 1 : i;
            lines.push_back(MakeLine(codePoints, widths, start, next));
            start = next;
            lastBreak = -1;
        }
        if (shaped.breaks[i] == LINEBREAK_MUSTBREAK && i + 1 < count) {
            lines.push_back(MakeLine(codePoints, widths, start, i + 1));
            start = i + 1;
            lastBreak = -1;
        } else if (shaped.breaks[i] == LINEBREAK_ALLOWBREAK && i + 1 < count && shaped.clusterStarts[i + 1]) {
            lastBreak = i;
        }
    }
    if (count > 0) {
        lines.push_back(MakeLine(codePoints, widths, start, count));
    }
    return lines;
}

bool Ellipsize(std::vector<LineRange>& lines, const ShapedCodePoints& shaped, const std::u32string& codePoints,
               float fontSize, float maxWidth, const EllipsisGlyph& ellipsis) {
    const Widths widths(shaped, fontSize);
    const float room = maxWidth - ellipsis.advance * fontSize + Tolerance;
    bool cut = false;
    for (LineRange& line : lines) {
        if (line.width <= maxWidth + Tolerance) {
            continue;
        }
        int end = line.begin;
        for (int i = line.begin + 1; i <= line.end; ++i) {
            if ((i == line.end || shaped.clusterStarts[i]) &&
                MakeLine(codePoints, widths, line.begin, i).width <= room) {
                end = i;
            }
        }
        // The ellipsis follows the last character shown, not the space after it.
        while (end > line.begin && TakesNoRoomAtLineEnd(codePoints[end - 1])) {
            --end;
        }
        line = MakeLine(codePoints, widths, line.begin, end);
        line.width += ellipsis.advance * fontSize;
        line.ellipsis = true;
        cut = true;
    }
    return cut;
}

Vec2 BlockSize(const std::vector<LineRange>& lines, float fontSize, float lineSpacing) {
    float widest = 0;
    for (const LineRange& line : lines) {
        widest = std::max(widest, line.width);
    }
    return {widest, static_cast<float>(lines.size()) * fontSize * lineSpacing};
}

ShapedText PlaceLines(const std::vector<LineRange>& lines, const ShapedCodePoints& shaped,
                      const ColoredCodePoints& text, const TextStyle& style, float fontSize, Vec2 box,
                      const EllipsisGlyph& ellipsis) {
    ShapedText placed{.size = BlockSize(lines, fontSize, style.lineSpacing),
                      .fontSize = fontSize,
                      .lineCount = static_cast<int>(lines.size())};
    const Vec2 area{box.x > 0 ? box.x : placed.size.x, box.y > 0 ? box.y : placed.size.y};
    const Vec2 fraction = ToFraction(style.alignment);
    const float lineHeight = fontSize * style.lineSpacing;
    const float top = (area.y - placed.size.y) * (1 - fraction.y);
    std::size_t glyph = 0;
    for (std::size_t row = 0; row < lines.size(); ++row) {
        const LineRange& line = lines[row];
        const float baseline =
            top + static_cast<float>(row) * lineHeight + (lineHeight - fontSize) / 2 + AscentPerEm * fontSize;
        float pen = (area.x - line.width) * fraction.x;
        for (; glyph < shaped.glyphs.size() && shaped.glyphs[glyph].cluster < line.end; ++glyph) {
            const ShapedGlyph& shapedGlyph = shaped.glyphs[glyph];
            if (shapedGlyph.cluster < line.begin) {
                continue;
            }
            if (!IsWhiteSpace(text.codePoints[shapedGlyph.cluster])) {
                placed.glyphs.push_back(
                    {.font = shapedGlyph.font,
                     .glyphIndex = shapedGlyph.glyphIndex,
                     .origin = {pen + shapedGlyph.offset.x * fontSize, baseline - shapedGlyph.offset.y * fontSize},
                     .color = text.colors[shapedGlyph.cluster],
                     .isColorEmoji = shapedGlyph.isColor});
            }
            pen += shapedGlyph.advance * fontSize;
        }
        if (line.ellipsis) {
            const int last = std::max(line.begin, line.end - 1);
            placed.glyphs.push_back({.font = ellipsis.font,
                                     .glyphIndex = ellipsis.glyphIndex,
                                     .origin = {pen, baseline},
                                     .color = text.codePoints.empty() ? style.color : text.colors[last],
                                     .isColorEmoji = false});
            placed.truncated = true;
        }
    }
    return placed;
}

}  // namespace zuvazoved::engine
