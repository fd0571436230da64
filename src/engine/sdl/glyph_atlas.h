#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include <SDL.h>

namespace zuvazoved::engine {

class Typesetter;

constexpr int AtlasPageSize = 1024;
/// The straight texels across the middle of a mask, which stretch along a box's edge.
constexpr int MaskMiddle = 2;

/// Where a glyph or a box's corner mask lies in the atlas.
struct AtlasEntry {
    SDL_Texture* page = nullptr;
    /// In texels.
    SDL_FRect area{};
    /// From the pen position to the upper left pixel, y upward.
    int left = 0;
    int top = 0;
    bool isColor = false;
};

/// Glyphs drawn at the real pixel size, and the masks of rounded boxes and outlines, packed on a few textures.
/// When they fill up, the atlas starts afresh at the next frame.
class GlyphAtlas {
public:
    GlyphAtlas(SDL_Renderer* renderer, Typesetter& typesetter);
    ~GlyphAtlas();

    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    /// Drops everything when the last frame overflowed the bound.
    void BeginFrame();

    /// Null for a glyph without pixels, such as a space.
    const AtlasEntry* Glyph(int font, std::uint32_t glyphIndex, float pixelSize, float strokePixels);

    /// A square of 2 × `half` + `MaskMiddle` texels: a rounded box of corner `radius`, or with `ring` above 0 the line
    /// of that width along its inside. The middle rows and columns are straight, so it stretches to any box.
    const AtlasEntry& Mask(int radius, int ring, int& half);

private:
    struct Page;

    std::optional<AtlasEntry> Store(int width, int height, const std::vector<std::uint8_t>& rgba, int left, int top,
                                    bool isColor);

    SDL_Renderer* renderer;
    Typesetter& typesetter;
    std::vector<Page> pages;
    std::unordered_map<std::uint64_t, AtlasEntry> entries;
    std::unordered_map<std::uint64_t, int> maskHalves;
    bool overflowed = false;
};

}  // namespace zuvazoved::engine
