/*
 * Keeps glyphs and corner masks as areas of shared texture pages, so that each is rasterized once
 * and then reused. Glyph and Mask look up a packed key first and, on a miss, make the pixels and
 * pass them to Store, which packs them in shelves on the last page. Too many pages only set a
 * flag. BeginFrame acts on it and empties everything, so it has to run before the frame asks for
 * its first entry.
 */
#include "engine/sdl/glyph_atlas.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/text/typesetter.h"

namespace zuvazoved::engine {

namespace {

constexpr int PageSize = AtlasPageSize;
/// Past this the atlas starts afresh, which bounds its memory.
constexpr std::size_t MostPages = 6;
/// Transparent texels between entries, so that smooth sampling does not bleed.
constexpr int Gap = 1;
// Glyph keys use the bits up to 61, so this bit keeps the keys of masks apart from them.
constexpr std::uint64_t MaskFlag = std::uint64_t{1} << 63;

// Packs 6 bits of font, 32 of glyph index, 16 of size and 8 of stroke. Sizes count in quarters of
// a pixel, so 12.3 gives 49.2 and shares the entry of 12.25. Keys are distinct only for font
// numbers below 64 and strokes that round to less than 64 pixels.
std::uint64_t GlyphKey(int font, std::uint32_t glyphIndex, float pixelSize, float strokePixels) {
    const auto size = static_cast<std::uint64_t>(std::lround(pixelSize * 4)) & 0xFFFF;
    const auto stroke = static_cast<std::uint64_t>(std::lround(strokePixels * 4)) & 0xFF;
    return (static_cast<std::uint64_t>(font & 0x3F) << 56) | (static_cast<std::uint64_t>(glyphIndex) << 24) |
           (size << 8) | stroke;
}

/// The distance from a point to a rounded square, negative inside.
float DistanceToRoundedSquare(float x, float y, float half, float radius) {
    const float qx = std::abs(x - half) - (half - radius);
    const float qy = std::abs(y - half) - (half - radius);
    const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

// Draws a white rounded square that fills the whole mask, with its shape in the alpha alone, so
// that the vertex colour tints it.
std::vector<std::uint8_t> MaskPixels(int half, int radius, int ring) {
    const int size = half * 2 + MaskMiddle;
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(size) * size * 4, 255);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float distance = DistanceToRoundedSquare(x + 0.5f, y + 0.5f, size / 2.0f, static_cast<float>(radius));
            // Coverage falls from 1 to 0 over one texel across the edge. Along a straight side the
            // outermost texel centres lie at distance -0.5 and get full coverage, so sides stay
            // sharp.
            float coverage = std::clamp(0.5f - distance, 0.0f, 1.0f);
            if (ring > 0) {
                // Takes out the inside beyond the ring. With a ring of 2, a texel at distance -1.5
                // stays whole and one at -2.5 is emptied.
                coverage *= 1 - std::clamp(0.5f - (distance + static_cast<float>(ring)), 0.0f, 1.0f);
            }
            rgba[(static_cast<std::size_t>(y) * size + x) * 4 + 3] =
                static_cast<std::uint8_t>(std::lround(coverage * 255));
        }
    }
    return rgba;
}

/// SDL blends straight alpha; the font gives premultiplied colour.
std::vector<std::uint8_t> ToStraightRgba(const GlyphBitmap& bitmap) {
    std::vector<std::uint8_t> rgba;
    // A bitmap without colour has one byte of coverage per pixel, which becomes the alpha of a
    // white texel.
    if (!bitmap.isColor) {
        rgba.assign(bitmap.pixels.size() * 4, 255);
        for (std::size_t i = 0; i < bitmap.pixels.size(); ++i) {
            rgba[i * 4 + 3] = bitmap.pixels[i];
        }
        return rgba;
    }
    rgba = bitmap.pixels;
    for (std::size_t i = 0; i < rgba.size(); i += 4) {
        const int alpha = rgba[i + 3];
        for (std::size_t channel = 0; channel < 3; ++channel) {
            // Divides the alpha back out: a channel of 64 at alpha 128 becomes 64 * 255 / 128 =
            // 127. The limit catches channels larger than their alpha, and alpha 0 is handled
            // apart to avoid dividing by it.
            rgba[i + channel] =
                alpha == 0 ? 0 : static_cast<std::uint8_t>(std::min(255, rgba[i + channel] * 255 / alpha));
        }
    }
    return rgba;
}

}  // namespace

// A page is filled shelf by shelf from the top. `cursor` is the next free x on the current shelf,
// and `shelfHeight` grows with the tallest entry on it.
struct GlyphAtlas::Page {
    SDL_Texture* texture = nullptr;
    int shelfTop = 0;
    int shelfHeight = 0;
    int cursor = 0;
};

GlyphAtlas::GlyphAtlas(SDL_Renderer* targetRenderer, Typesetter& shapingTypesetter)
    : renderer(targetRenderer), typesetter(shapingTypesetter) {}

// The atlas owns its textures, so it has to be destroyed before the renderer they belong to.
GlyphAtlas::~GlyphAtlas() {
    for (Page& page : pages) {
        SDL_DestroyTexture(page.texture);
    }
}

// Pages are dropped only here, because quads gathered during a frame still refer to their
// textures. The entries go with them, or they would point to destroyed textures.
void GlyphAtlas::BeginFrame() {
    if (!overflowed) {
        return;
    }
    for (Page& page : pages) {
        SDL_DestroyTexture(page.texture);
    }
    pages.clear();
    entries.clear();
    maskHalves.clear();
    overflowed = false;
}

const AtlasEntry* GlyphAtlas::Glyph(int font, std::uint32_t glyphIndex, float pixelSize, float strokePixels) {
    const std::uint64_t key = GlyphKey(font, glyphIndex, pixelSize, strokePixels);
    if (const auto found = entries.find(key); found != entries.end()) {
        // An entry without a page records that there is nothing to draw, as for a glyph without
        // pixels, so it is not rasterized again.
        return found->second.page ? &found->second : nullptr;
    }
    // Uses the size rounded as in the key, so the stored glyph does not depend on which of several
    // nearly equal sizes came first.
    const GlyphBitmap bitmap = typesetter.Rasterize(font, glyphIndex, std::round(pixelSize * 4) / 4, strokePixels);
    std::optional<AtlasEntry> stored;
    if (bitmap.width > 0 && bitmap.height > 0) {
        stored = Store(bitmap.width, bitmap.height, ToStraightRgba(bitmap), bitmap.left, bitmap.top, bitmap.isColor);
    }
    AtlasEntry& entry = entries[key] = stored.value_or(AtlasEntry{});
    return entry.page ? &entry : nullptr;
}

const AtlasEntry& GlyphAtlas::Mask(int radius, int ring, int& half) {
    radius = std::max(radius, 0);
    ring = std::max(ring, 0);
    const std::uint64_t key = MaskFlag | (static_cast<std::uint64_t>(radius) << 24) | static_cast<std::uint64_t>(ring);
    if (const auto found = entries.find(key); found != entries.end()) {
        // The caller needs `half` on a hit as well, which is why it is kept beside the entry.
        half = maskHalves[key];
        return found->second;
    }
    // A corner must hold the whole bend and the whole ring, plus one texel of straight edge:
    // radius 8 with ring 2 gives 9, and radius 2 with ring 6 gives 7.
    half = std::max(radius, ring) + 1;
    maskHalves[key] = half;
    const int size = half * 2 + MaskMiddle;
    return entries[key] = Store(size, size, MaskPixels(half, radius, ring), 0, 0, false).value_or(AtlasEntry{});
}

// Returns nothing when the entry is larger than a page or no texture can be made; the callers then
// keep an entry without a page.
std::optional<AtlasEntry> GlyphAtlas::Store(int width, int height, const std::vector<std::uint8_t>& rgba, int left,
                                            int top, bool isColor) {
    if (width + Gap > PageSize || height + Gap > PageSize) {
        return std::nullopt;
    }
    Page* page = pages.empty() ? nullptr : &pages.back();
    // When the shelf is full, the next one starts below its tallest entry: heights of 10, 14 and
    // 12 move the top down by 14 plus the gap, 15. Space left on earlier shelves and pages is not
    // used again.
    if (page && page->cursor + width + Gap > PageSize) {
        page->shelfTop += page->shelfHeight;
        page->shelfHeight = 0;
        page->cursor = 0;
    }
    if (!page || page->shelfTop + height + Gap > PageSize) {
        SDL_Texture* texture =
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, PageSize, PageSize);
        if (!texture) {
            return std::nullopt;
        }
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
        // A new texture has undefined content, so it is cleared to keep the gaps between entries
        // transparent.
        const std::vector<std::uint8_t> clear(static_cast<std::size_t>(PageSize) * PageSize * 4, 0);
        SDL_UpdateTexture(texture, nullptr, clear.data(), PageSize * 4);
        pages.push_back({texture});
        page = &pages.back();
        // The page beyond the limit is still used for the rest of this frame; the flag leaves the
        // emptying to the next BeginFrame.
        overflowed = overflowed || pages.size() > MostPages;
    }
    const SDL_Rect area{page->cursor, page->shelfTop, width, height};
    SDL_UpdateTexture(page->texture, &area, rgba.data(), width * 4);
    page->cursor += width + Gap;
    page->shelfHeight = std::max(page->shelfHeight, height + Gap);
    return AtlasEntry{
        page->texture,
        {static_cast<float>(area.x), static_cast<float>(area.y), static_cast<float>(width), static_cast<float>(height)},
        left,
        top,
        isColor};
}

}  // namespace zuvazoved::engine
