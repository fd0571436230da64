/*
 * Turns code points into glyphs measured in ems, along with what line breaking needs to know of
 * each code point. ShapeCodePoints has ChooseFonts give every code point a font index, cuts the
 * text into runs of equal index, and lets ShapeRun append each run's glyphs to one shared result.
 * The per-code-point arrays are sized before the runs because ShapeRun writes into them by index.
 * FindUnbreakableGroups comes after the loop, since it reads the finished clusterStarts.
 */
#include "engine/text/shaping.h"

#include <mutex>

#include <hb.h>
#include <linebreak.h>

#include "engine/text/break_groups.h"
#include "engine/text/font_set.h"

namespace zuvazoved::engine {

namespace {

constexpr char32_t ZeroWidthJoiner = U'\u200D';
constexpr char32_t TextSelector = U'\uFE0E';
constexpr char32_t EmojiSelector = U'\uFE0F';

bool IsSelectorOrJoiner(char32_t codePoint) {
    return codePoint == TextSelector || codePoint == EmojiSelector || codePoint == ZeroWidthJoiner;
}

/// Belongs to the code point before it, whatever fonts cover it.
bool Follows(char32_t codePoint) {
    // After the selectors and the joiner: the enclosing keycap, combining diacritical marks, emoji
    // skin tones, and the tag characters used in flag sequences.
    return IsSelectorOrJoiner(codePoint) || codePoint == U'\u20E3' || (codePoint >= 0x0300 && codePoint <= 0x036F) ||
           (codePoint >= 0x1F3FB && codePoint <= 0x1F3FF) || (codePoint >= 0xE0020 && codePoint <= 0xE007F);
}

// An explicit selector after the code point decides; without one, everything from U+1F000 up
// counts as emoji. So U+2764 alone is text, U+2764 U+FE0F is emoji, and U+1F600 U+FE0E is text.
bool HasEmojiPresentation(const std::u32string& codePoints, std::size_t index) {
    const char32_t next = index + 1 < codePoints.size() ? codePoints[index + 1] : 0;
    if (next == TextSelector) {
        return false;
    }
    return next == EmojiSelector || codePoints[index] >= 0x1F000;
}

/// -1 for a control, which is not shaped.
std::vector<int> ChooseFonts(const FontSet& fonts, const std::u32string& codePoints, bool bold) {
    std::vector<int> chosen(codePoints.size(), -1);
    for (std::size_t i = 0; i < codePoints.size(); ++i) {
        const char32_t codePoint = codePoints[i];
        if (IsControl(codePoint)) {
            continue;
        }
        // Keeps a sequence in one font, so that HarfBuzz sees it whole and can join it: in U+1F468
        // U+200D U+1F469 the joiner follows the man and the woman comes after a joiner, so both
        // take the man's font. After a control there is no font to inherit, and even a mark is
        // looked up by itself.
        const bool joined = i > 0 && chosen[i - 1] >= 0 && (Follows(codePoint) || codePoints[i - 1] == ZeroWidthJoiner);
        chosen[i] = joined ? chosen[i - 1] : fonts.FontFor(codePoint, HasEmojiPresentation(codePoints, i), bold);
    }
    return chosen;
}

void ShapeRun(const FontSet& fonts, const std::u32string& codePoints, int font, std::size_t start, std::size_t end,
              hb_buffer_t* buffer, ShapedCodePoints& shaped) {
    hb_buffer_clear_contents(buffer);
    // The whole text goes in, with the run given as offset and length. HarfBuzz then sees the
    // neighbouring context, and cluster values are indices into the whole text, which the arrays
    // below rely on.
    hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(codePoints.data()),
                        static_cast<int>(codePoints.size()), static_cast<unsigned>(start),
                        static_cast<int>(end - start));
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_set_language(buffer, hb_language_from_string("zh-Hans", -1));
    // Fills in only what is still unset, here the script; direction and language keep the values
    // set above.
    hb_buffer_guess_segment_properties(buffer);
    hb_buffer_set_flags(buffer, HB_BUFFER_FLAG_REMOVE_DEFAULT_IGNORABLES);
    hb_shape(fonts.ShapingFont(font), buffer, nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
    const float perUnit = 1.0f / fonts.UnitsPerEm(font);
    for (unsigned i = 0; i < count; ++i) {
        const int cluster = static_cast<int>(infos[i].cluster);
        // A selector or joiner left on its own, because no font joins it, shows nothing.
        if (IsSelectorOrJoiner(codePoints[cluster])) {
            // Skipping also leaves the code point with advance 0 and no cluster start, so no line
            // can begin with it.
            continue;
        }
        const ShapedGlyph glyph{.font = font,
                                .glyphIndex = infos[i].codepoint,
                                .cluster = cluster,
                                .advance = static_cast<float>(positions[i].x_advance) * perUnit,
                                .offset = {static_cast<float>(positions[i].x_offset) * perUnit,
                                           static_cast<float>(positions[i].y_offset) * perUnit},
                                .isColor = fonts.IsColor(font)};
        shaped.glyphs.push_back(glyph);
        // Summed, because one cluster may yield several glyphs, such as a base and a separate
        // mark.
        shaped.advances[cluster] += glyph.advance;
        shaped.clusterStarts[cluster] = true;
    }
}

void FindBreaks(const std::u32string& codePoints, ShapedCodePoints& shaped) {
    static std::once_flag initialised;
    // The library's tables must be prepared before the first search for breaks, and once is
    // enough.
    std::call_once(initialised, init_linebreak);
    shaped.breaks.assign(codePoints.size(), LINEBREAK_NOBREAK);
    if (!codePoints.empty()) {
        set_linebreaks_utf32(reinterpret_cast<const utf32_t*>(codePoints.data()), codePoints.size(), "zh",
                             shaped.breaks.data());
    }
}

}  // namespace

bool IsControl(char32_t codePoint) {
    return codePoint < 0x20 || codePoint == 0x7F;
}

ShapedCodePoints ShapeCodePoints(const FontSet& fonts, const std::u32string& codePoints, bool bold) {
    ShapedCodePoints shaped;
    shaped.advances.assign(codePoints.size(), 0);
    shaped.clusterStarts.assign(codePoints.size(), false);
    const std::vector<int> chosen = ChooseFonts(fonts, codePoints, bold);
    hb_buffer_t* buffer = hb_buffer_create();
    for (std::size_t start = 0; start < codePoints.size();) {
        std::size_t end = start + 1;
        // Fonts 0 0 2 0 give three runs: code points 0 to 1, 2, and 3.
        while (end < codePoints.size() && chosen[end] == chosen[start]) {
            ++end;
        }
        if (chosen[start] >= 0) {
            ShapeRun(fonts, codePoints, chosen[start], start, end, buffer, shaped);
        } else {
            for (std::size_t i = start; i < end; ++i) {
                // Each control is a cluster of its own with advance 0, so a line may start at it
                // although it has no glyph.
                shaped.clusterStarts[i] = true;
            }
        }
        start = end;
    }
    hb_buffer_destroy(buffer);
    FindBreaks(codePoints, shaped);
    shaped.keptTogether = FindUnbreakableGroups(codePoints, shaped.clusterStarts);
    return shaped;
}

}  // namespace zuvazoved::engine
