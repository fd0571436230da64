#include "engine/text/line_layout.h"

#include <algorithm>
#include <string_view>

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

/// Where a line may end: after a code point where the line break rules allow a break, and better where that breaks
/// no group that reads as one.
class Breaks {
public:
    explicit Breaks(const ShapedCodePoints& shaped) : shaped(shaped) {}

    bool Allowed(int after) const {
        return shaped.breaks[after] == LINEBREAK_ALLOWBREAK && after + 1 < static_cast<int>(shaped.breaks.size()) &&
               shaped.clusterStarts[after + 1];
    }
    bool Good(int after) const { return Allowed(after) && !shaped.keptTogether[after]; }
    bool Mandatory(int after) const {
        return shaped.breaks[after] == LINEBREAK_MUSTBREAK && after + 1 < static_cast<int>(shaped.breaks.size());
    }

private:
    const ShapedCodePoints& shaped;
};

/// The text was wrapped onto each line but the first of a paragraph.
struct WrappedLine {
    LineRange range;
    bool wrapped = false;
};

/// A space or a mark that the reader pauses at, such as a comma: a good place for a line to end.
bool IsPause(char32_t codePoint) {
    constexpr std::u32string_view Pauses = U"，。、；：！？,.;:!?）)】]」》…";
    return IsWhiteSpace(codePoint) || Pauses.find(codePoint) != std::u32string_view::npos;
}

/// One character with its punctuation, such as "击。", alone on a line.
bool IsLone(const LineRange& line, const ShapedCodePoints& shaped, const std::u32string& codePoints) {
    int characters = 0;
    for (int i = line.begin; i < line.end; ++i) {
        const char32_t codePoint = codePoints[i];
        characters += shaped.clusterStarts[i] && !TakesNoRoomAtLineEnd(codePoint) && !IsPunctuation(codePoint);
    }
    return characters < 2;
}

/// Where the last line of a paragraph, one character alone, starts instead: at the latest good break of the line before
/// from which the carried words still fit the width, or further back after a comma or a space when the line before
/// stays the longer of the two, so that the lines balance at a pause. `before.begin` when there is no such break.
int StartOfCarriedWords(const LineRange& before, const LineRange& last, const ShapedCodePoints& shaped,
                        const std::u32string& codePoints, const Widths& widths, float maxWidth) {
    const Breaks breaks(shaped);
    int latest = before.begin;
    for (int start = last.begin - 1; start > before.begin; --start) {
        const LineRange carried = MakeLine(codePoints, widths, start, last.end);
        if (carried.width > maxWidth + Tolerance) {
            break;
        }
        if (!breaks.Good(start - 1)) {
            continue;
        }
        if (IsPause(codePoints[start - 1]) &&
            MakeLine(codePoints, widths, before.begin, start).width >= carried.width) {
            return start;
        }
        latest = latest == before.begin ? start : latest;
    }
    return latest;
}

/// A paragraph that ends in one character on a line of its own takes words of the line before down with it; no line
/// is added and none grows wider than the box.
void CarryDownToLoneLastLines(std::vector<WrappedLine>& lines, const ShapedCodePoints& shaped,
                              const std::u32string& codePoints, const Widths& widths, float maxWidth) {
    for (std::size_t row = 1; row < lines.size(); ++row) {
        LineRange& last = lines[row].range;
        const bool endsParagraph = row + 1 == lines.size() || !lines[row + 1].wrapped;
        if (!lines[row].wrapped || !endsParagraph || !IsLone(last, shaped, codePoints)) {
            continue;
        }
        LineRange& before = lines[row - 1].range;
        const int start = StartOfCarriedWords(before, last, shaped, codePoints, widths, maxWidth);
        // Nor is the line before left with one character instead.
        if (start > before.begin && !IsLone(MakeLine(codePoints, widths, before.begin, start), shaped, codePoints)) {
            last = MakeLine(codePoints, widths, start, last.end);
            before = MakeLine(codePoints, widths, before.begin, start);
        }
    }
}

}  // namespace

std::vector<LineRange> BreakLines(const ShapedCodePoints& shaped, const std::u32string& codePoints, float fontSize,
                                  float maxWidth) {
    const Widths widths(shaped, fontSize);
    const Breaks breaks(shaped);
    const int count = static_cast<int>(codePoints.size());
    std::vector<WrappedLine> lines;
    int start = 0;
    bool wrapped = false;
    // The last good break of the line, and the last one that the line break rules allow at all: where a line has no
    // good break it splits a group rather than the text overflowing.
    int lastGood = -1;
    int lastAllowed = -1;
    const auto endLine = [&](int end, bool wraps) {
        lines.push_back({MakeLine(codePoints, widths, start, end), wrapped});
        start = end;
        wrapped = wraps;
        lastGood = -1;
        lastAllowed = -1;
    };
    for (int i = 0; i < count; ++i) {
        const bool mayOverflow = maxWidth > 0 && shaped.clusterStarts[i] && !TakesNoRoomAtLineEnd(codePoints[i]);
        while (mayOverflow && i > start && widths.Between(start, i + 1) > maxWidth + Tolerance) {
            const auto within = [&](int after) { return after >= start && after < i; };
            endLine(within(lastGood) ? lastGood + 1 : within(lastAllowed) ? lastAllowed + 1 : i, true);
        }
        if (breaks.Mandatory(i)) {
            endLine(i + 1, false);
        } else if (breaks.Allowed(i)) {
            lastAllowed = i;
            lastGood = breaks.Good(i) ? i : lastGood;
        }
    }
    if (count > 0) {
        endLine(count, false);
    }
    if (maxWidth > 0) {
        CarryDownToLoneLastLines(lines, shaped, codePoints, widths, maxWidth);
    }
    std::vector<LineRange> ranges;
    ranges.reserve(lines.size());
    for (const WrappedLine& line : lines) {
        ranges.push_back(line.range);
    }
    return ranges;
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
        placed.lineStarts.push_back(line.begin);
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
