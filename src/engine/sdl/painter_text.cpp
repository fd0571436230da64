/*
 * Draws shaped text as one textured quad per glyph. PaintText runs PaintGlyphs once for each layer
 * the style asks for, the shadow first, then the stroke, then the text itself, so that each lies
 * over the one before. Upright glyphs are placed on whole pixels; those of turned text are laid
 * out in units and mapped corner by corner.
 */
#include <algorithm>
#include <cmath>

#include "engine/sdl/painter.h"
#include "engine/text/typesetter.h"

// The text part of the painter: glyphs from the atlas, drawn at the real pixel size.
namespace zuvazoved::engine {

namespace {

/// How far a shadow falls, in units: down and to the right.
constexpr float ShadowOffset = 3;

// A tint's alpha is scaled by the glyph's own, then by the draw's: 200 with a glyph alpha of 128
// gives 100, and a draw at 0.5 makes that 50. White leaves the texels of an emoji unchanged.
SDL_Color GlyphColor(const PlacedGlyph& glyph, const std::optional<Color>& tint, float alpha) {
    // Colour emoji keep their own colours; only their alpha follows the text.
    const Color color = tint                 ? tint->WithAlpha(static_cast<std::uint8_t>(tint->a * glyph.color.a / 255))
                        : glyph.isColorEmoji ? Color{255, 255, 255, glyph.color.a}
                                             : glyph.color;
    return {color.r, color.g, color.b, static_cast<Uint8>(std::lround(std::clamp(color.a * alpha, 0.0f, 255.0f)))};
}

}  // namespace

void Painter::PaintText(const Draw& draw, const TextDraw& text, const Mapping& mapping) {
    if (!text.shaped || text.shaped->glyphs.empty()) {
        return;
    }
    const TextStyle& style = text.style;
    if (style.shadowColor) {
        // A whole number of pixels, at least one, so the shadow is as crisp as the text and never
        // vanishes beneath it: 1.5 pixels to a unit give 4.5, rounded to 5.
        const float shift = std::max(1.0f, std::round(ShadowOffset * mapping.pixelsPerUnit));
        PaintGlyphs(draw, text, mapping, 0, style.shadowColor, {shift, shift});
    }
    if (style.strokeColor && style.strokeWidth > 0) {
        // A thinner stroke is raised to one pixel, since PaintGlyphs takes 0 to mean no stroke.
        const float stroke = std::max(1.0f, style.strokeWidth * mapping.pixelsPerUnit);
        PaintGlyphs(draw, text, mapping, stroke, style.strokeColor, {0, 0});
    }
    PaintGlyphs(draw, text, mapping, 0, std::nullopt, {0, 0});
}

void Painter::PaintGlyphs(const Draw& draw, const TextDraw& text, const Mapping& mapping, float strokePixels,
                          const std::optional<Color>& tint, SDL_FPoint shift) {
    const ShapedText& shaped = *text.shaped;
    const float pixelSize = shaped.fontSize * mapping.pixelsPerUnit;
    // Text smaller than a pixel is left out, before the atlas is asked for any glyph.
    if (pixelSize < 1) {
        return;
    }
    const Vec2 upperLeft{draw.box.min.x, draw.box.max.y};
    const bool upright = draw.transform.IsUpright();
    const float unitsPerPixel = 1 / mapping.pixelsPerUnit;
    for (const PlacedGlyph& glyph : shaped.glyphs) {
        // Only the shadow and stroke passes carry a tint, so emoji get neither and are drawn once,
        // in the last pass.
        if (tint && glyph.isColorEmoji) {
            continue;
        }
        const AtlasEntry* entry = atlas.Glyph(glyph.font, glyph.glyphIndex, pixelSize, strokePixels);
        if (!entry) {
            continue;
        }
        // Glyphs from the same page join one batch; a change of page sends what is queued.
        mesh.Use(entry->page);
        const SDL_Color color = GlyphColor(glyph, tint, draw.alpha);
        const float page = AtlasPageSize;
        // Texels become fractions of the page: an x of 256 on a page of 1024 gives 0.25.
        const float u0 = entry->area.x / page;
        const float v0 = entry->area.y / page;
        const float u1 = (entry->area.x + entry->area.w) / page;
        const float v1 = (entry->area.y + entry->area.h) / page;
        // Glyph origins count downward from the top of the box, while the draw's units grow
        // upward.
        const Vec2 pen = upperLeft + Vec2{glyph.origin.x, -glyph.origin.y};
        if (upright) {
            // Whole pixels keep the strokes crisp.
            const SDL_FPoint origin = mapping.Pixel(pen);
            // The pen is rounded before the whole texel offsets are added, so texels fall on
            // pixels one to one: a pen at 10.6 with a left of 2 starts at 13. The top offset
            // counts upward and is subtracted, so a pen at 50 with a top of 12 starts at 38.
            const float left = std::round(origin.x) + static_cast<float>(entry->left) + shift.x;
            const float top = std::round(origin.y) - static_cast<float>(entry->top) + shift.y;
            const float right = left + entry->area.w;
            const float bottom = top + entry->area.h;
            mesh.Quad({SDL_Vertex{{left, top}, color, {u0, v0}}, SDL_Vertex{{right, top}, color, {u1, v0}},
                       SDL_Vertex{{left, bottom}, color, {u0, v1}}, SDL_Vertex{{right, bottom}, color, {u1, v1}}});
            continue;
        }
        // The same offsets in units, so that the transform turns them along with the text; at 2
        // pixels to a unit, 12 pixels become 6. Upward is positive here, so the top offset is
        // added and the downward shift subtracted.
        const float left = pen.x + (static_cast<float>(entry->left) + shift.x) * unitsPerPixel;
        const float top = pen.y + (static_cast<float>(entry->top) - shift.y) * unitsPerPixel;
        const float right = left + entry->area.w * unitsPerPixel;
        const float bottom = top - entry->area.h * unitsPerPixel;
        mesh.Quad({SDL_Vertex{mapping.Pixel({left, top}), color, {u0, v0}},
                   SDL_Vertex{mapping.Pixel({right, top}), color, {u1, v0}},
                   SDL_Vertex{mapping.Pixel({left, bottom}), color, {u0, v1}},
                   SDL_Vertex{mapping.Pixel({right, bottom}), color, {u1, v1}}});
    }
}

}  // namespace zuvazoved::engine
