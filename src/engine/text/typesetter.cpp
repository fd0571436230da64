#include "engine/text/typesetter.h"

#include <cstring>

#include "engine/text/font_set.h"
#include "engine/text/line_layout.h"
#include "engine/text/lru_cache.h"
#include "engine/text/rich_text.h"
#include "engine/text/shaping.h"

namespace zuvazoved::engine {

namespace {

// A screen holds a few hundred texts; the bounds leave room for several screens' worth. The bytes bound the rest:
// a battle log of forty lines is a new text at every hit, each some tens of kilobytes once shaped.
constexpr std::size_t ShapedTextCapacity = 4096;
constexpr std::size_t ShapedRunCapacity = 4096;
constexpr std::size_t ShapedTextBytes = std::size_t{4} << 20;
constexpr std::size_t ShapedRunBytes = std::size_t{4} << 20;
/// What an entry holds besides its arrays: the list and index nodes, and the allocations' own headers.
constexpr std::size_t EntryOverhead = 128;

std::size_t BytesOf(const std::string& key, const std::shared_ptr<const ShapedText>& shaped) {
    return EntryOverhead + key.capacity() + sizeof(ShapedText) + shaped->glyphs.capacity() * sizeof(PlacedGlyph) +
           shaped->lineStarts.capacity() * sizeof(int);
}

std::size_t BytesOf(const std::u32string& key, const ShapedCodePoints& shaped) {
    return EntryOverhead + key.capacity() * sizeof(char32_t) + shaped.glyphs.capacity() * sizeof(ShapedGlyph) +
           shaped.advances.capacity() * sizeof(float) + shaped.clusterStarts.capacity() / 8 + shaped.breaks.capacity() +
           shaped.keptTogether.capacity() / 8;
}
/// How far a shrinking text steps down each time, in units.
constexpr float ShrinkStep = 1;

void AppendBytes(std::string& key, const auto& value) {
    char bytes[sizeof(value)];
    std::memcpy(bytes, &value, sizeof(value));
    key.append(bytes, sizeof(value));
}

/// Everything that changes where glyphs go or what colour they take; the stroke and the shadow do not.
std::string KeyOf(std::string_view text, const TextStyle& style, Vec2 box) {
    std::string key;
    key.reserve(text.size() + 48);
    AppendBytes(key, style.size);
    AppendBytes(key, style.color);
    AppendBytes(key, style.alignment);
    AppendBytes(key, style.bold);
    AppendBytes(key, style.rich);
    AppendBytes(key, style.wrap);
    AppendBytes(key, style.minSize);
    AppendBytes(key, style.lineSpacing);
    AppendBytes(key, box);
    key.append(text);
    return key;
}

bool Fits(const std::vector<LineRange>& lines, const TextStyle& style, float fontSize, Vec2 box) {
    const Vec2 size = BlockSize(lines, fontSize, style.lineSpacing);
    return (box.x <= 0 || size.x <= box.x + 0.01f) && (box.y <= 0 || size.y <= box.y + 0.01f);
}

}  // namespace

struct Typesetter::Impl {
    FontSet fonts;
    LruCache<std::string, std::shared_ptr<const ShapedText>> results{ShapedTextCapacity, ShapedTextBytes, BytesOf};
    LruCache<std::u32string, ShapedCodePoints> runs{ShapedRunCapacity, ShapedRunBytes, BytesOf};
    EllipsisGlyph ellipses[2];

    Impl() {
        for (const bool bold : {false, true}) {
            const ShapedCodePoints shaped = ShapeCodePoints(fonts, U"\u2026", bold);
            if (!shaped.glyphs.empty()) {
                const ShapedGlyph& glyph = shaped.glyphs.front();
                ellipses[bold] = {glyph.font, glyph.glyphIndex, glyph.advance};
            }
        }
    }

    /// Shaping does not depend on the size or the box, so one result serves every box the text is laid out in.
    const ShapedCodePoints& Shaped(const std::u32string& codePoints, bool bold) {
        std::u32string key = codePoints;
        key.push_back(bold ? U'b' : U'r');
        if (const ShapedCodePoints* found = runs.Find(key)) {
            return *found;
        }
        return runs.Insert(std::move(key), ShapeCodePoints(fonts, codePoints, bold));
    }

    ShapedText LayOut(std::string_view text, const TextStyle& style, Vec2 box) {
        const ColoredCodePoints parsed = ParseRichText(text, style.color, style.rich);
        const ShapedCodePoints& shaped = Shaped(parsed.codePoints, style.bold);
        const float wrapWidth = style.wrap ? box.x : 0;
        float fontSize = style.size;
        std::vector<LineRange> lines = BreakLines(shaped, parsed.codePoints, fontSize, wrapWidth);
        while (style.minSize > 0 && fontSize > style.minSize && !Fits(lines, style, fontSize, box)) {
            fontSize = std::max(style.minSize, fontSize - ShrinkStep);
            lines = BreakLines(shaped, parsed.codePoints, fontSize, wrapWidth);
        }
        if (!style.wrap && box.x > 0) {
            Ellipsize(lines, shaped, parsed.codePoints, fontSize, box.x, ellipses[style.bold]);
        }
        return PlaceLines(lines, shaped, parsed, style, fontSize, box, ellipses[style.bold]);
    }
};

Typesetter::Typesetter() : impl(std::make_unique<Impl>()) {}

Typesetter::~Typesetter() = default;

std::shared_ptr<const ShapedText> Typesetter::Shape(std::string_view text, const TextStyle& style, Vec2 box) {
    std::string key = KeyOf(text, style, box);
    if (const auto* found = impl->results.Find(key)) {
        return *found;
    }
    return impl->results.Insert(std::move(key), std::make_shared<const ShapedText>(impl->LayOut(text, style, box)));
}

Vec2 Typesetter::Measure(std::string_view text, const TextStyle& style, float maxWidth) {
    const ColoredCodePoints parsed = ParseRichText(text, style.color, style.rich);
    const ShapedCodePoints& shaped = impl->Shaped(parsed.codePoints, style.bold);
    const std::vector<LineRange> lines = BreakLines(shaped, parsed.codePoints, style.size, style.wrap ? maxWidth : 0);
    return BlockSize(lines, style.size, style.lineSpacing);
}

bool Typesetter::HasGlyph(char32_t codePoint) {
    for (int font = 0; font < impl->fonts.Count(); ++font) {
        if (impl->fonts.Covers(font, codePoint)) {
            return true;
        }
    }
    return false;
}

GlyphBitmap Typesetter::Rasterize(int font, std::uint32_t glyphIndex, float pixelSize, float strokePixels) {
    return impl->fonts.Rasterize(font, glyphIndex, pixelSize, strokePixels);
}

}  // namespace zuvazoved::engine
