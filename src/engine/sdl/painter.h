#pragma once

#include <array>
#include <vector>

#include <SDL.h>

#include "engine/draw/draw_list.h"
#include "engine/sdl/glyph_atlas.h"
#include "engine/sdl/mesh.h"
#include "engine/sdl/sprite_cache.h"
#include "engine/sdl/viewport.h"

namespace zuvazoved::engine {

/// Paints draw lists on a renderer, at the renderer's real pixels.
class Painter {
public:
    Painter(SDL_Renderer* renderer, Typesetter& typesetter);

    /// Over what the target shows already; the letterbox around the canvas is left alone.
    void Paint(const DrawList& draws, const Viewport& viewport);

private:
    /// How one draw's units reach pixels.
    struct Mapping {
        const Viewport& viewport;
        const Transform& transform;
        /// Pixels to a unit of the draw's own box.
        float pixelsPerUnit;

        SDL_FPoint Pixel(Vec2 local) const;
        /// The box, not empty, with each edge moved to the nearest pixel boundary, unless the draw is turned. Its
        /// corners, sides and ring then lie whole pixels from its edges and round alike on every side: rounded one by
        /// one, an edge halfway between two pixels could draw one side's line twice or leave a row of a side out.
        Rect SnappedToPixels(const Rect& box) const;
    };

    void PaintBox(const Draw& draw, const Image& image, const Mapping& mapping);
    void PaintOutline(const Draw& draw, const OutlineDraw& outline, const Mapping& mapping);
    void PaintSprite(const Draw& draw, const Image& image, const Mapping& mapping);
    void PaintText(const Draw& draw, const TextDraw& text, const Mapping& mapping);
    void PaintGlyphs(const Draw& draw, const TextDraw& text, const Mapping& mapping, float strokePixels,
                     const std::optional<Color>& tint, SDL_FPoint shift);

    /// A box, or with `ring` above 0 the line of that many pixels along its inside, with corners of `radius` pixels.
    /// The colour runs from `top` to `bottom`.
    void PaintFrame(const Rect& box, int radius, int ring, SDL_Color top, SDL_Color bottom, const Mapping& mapping);
    /// A part of such a box, in plain colour.
    void PaintSolid(const Rect& part, const Rect& box, SDL_Color top, SDL_Color bottom, bool opaque,
                    const Mapping& mapping);

    SDL_Renderer* renderer;
    GlyphAtlas atlas;
    SpriteCache sprites;
    Mesh mesh;
};

}  // namespace zuvazoved::engine
