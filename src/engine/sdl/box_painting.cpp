/*
 * Turns boxes and outlines into quads of the painter's mesh. Both go through PaintFrame, where a
 * ring of 0 means a filled box and a larger one an outline that many pixels wide. PaintFrame takes
 * the four corners from one atlas mask and hands the straight parts to PaintSolid, which cuts a
 * gradient into bands. Boxes are snapped to pixels before their radius is limited and converted,
 * so corners and straight parts start from the same edges.
 */
#include <algorithm>
#include <cmath>

#include "engine/sdl/paint_colors.h"
#include "engine/sdl/painter.h"

// The boxes and outlines of the painter. Only their corners come from a mask: the straight parts are plain colour,
// which the software renderer fills many times faster than it copies stretched textures.
namespace zuvazoved::engine {

namespace {

// Rounds to the nearest whole pixel, with negative lengths taken as 0: 3.3 units at 1.5 pixels
// each are 4.95, so 5.
int PixelsOf(float units, float pixelsPerUnit) {
    return static_cast<int>(std::lround(std::max(units, 0.0f) * pixelsPerUnit));
}

}  // namespace

void Painter::PaintBox(const Draw& draw, const Image& image, const Mapping& mapping) {
    Rect box = draw.box;
    // The box is cut before its corners are rounded, so the filled part has round corners of its
    // own: a fill of 0.25 leaves 50 of a width of 200.
    if (image.fillAmount) {
        box.max.x = box.min.x + box.Width() * std::clamp(*image.fillAmount, 0.0f, 1.0f);
    }
    if (box.IsEmpty()) {
        return;
    }
    box = mapping.SnappedToPixels(box);
    // A radius over half the shorter side would make opposite corners overlap, so a large radius
    // gives a box with fully round ends.
    const float radius = std::min({image.radius, box.Width() / 2, box.Height() / 2});
    PaintFrame(box, PixelsOf(radius, mapping.pixelsPerUnit), 0, ToSdl(image.color, draw.alpha),
               ToSdl(BottomColor(image), draw.alpha), mapping);
}

void Painter::PaintOutline(const Draw& draw, const OutlineDraw& outline, const Mapping& mapping) {
    if (draw.box.IsEmpty()) {
        return;
    }
    const Rect box = mapping.SnappedToPixels(draw.box);
    // Never thinner than a pixel, however far the screen is scaled down.
    const int width = std::max(1, PixelsOf(outline.outline.width, mapping.pixelsPerUnit));
    const float radius = std::min({outline.radius, box.Width() / 2, box.Height() / 2});
    const SDL_Color color = ToSdl(outline.outline.color, draw.alpha);
    PaintFrame(box, PixelsOf(radius, mapping.pixelsPerUnit), width, color, color, mapping);
}

void Painter::PaintFrame(const Rect& box, int radius, int ring, SDL_Color top, SDL_Color bottom,
                         const Mapping& mapping) {
    int half = 0;
    // Mask also sets `half`, the width in pixels of one corner of the mask, so the corner size can
    // be worked out only after this call.
    const AtlasEntry& mask = atlas.Mask(radius, ring, half);
    // The corner is `half` pixels expressed in units: 9 pixels at 2 per unit are 4.5. In a box
    // only 6 wide it is held to 3, so that left and right corners meet without overlapping.
    const float corner = std::min({half / mapping.pixelsPerUnit, box.Width() / 2, box.Height() / 2});
    const std::array<float, 4> xs{box.min.x, box.min.x + corner, box.max.x - corner, box.max.x};
    // Runs from the top edge down, although y points upward, so that `ys[0]` pairs with the first
    // row of the mask.
    const std::array<float, 4> ys{box.max.y, box.max.y - corner, box.min.y + corner, box.min.y};
    const auto colorAt = [&](float y) { return Mix(top, bottom, (box.max.y - y) / box.Height()); };

    // If the mask could not be stored there is no page; the corners are then left out and the
    // straight parts are still painted.
    if (mask.page) {
        mesh.Use(mask.page);
        const float page = AtlasPageSize;
        // The far corners begin after the middle strip of the mask, which itself is not drawn.
        const float farEdge = static_cast<float>(half + MaskMiddle);
        const std::array<float, 4> us{mask.area.x / page, (mask.area.x + half) / page, (mask.area.x + farEdge) / page,
                                      (mask.area.x + mask.area.w) / page};
        const std::array<float, 4> vs{mask.area.y / page, (mask.area.y + half) / page, (mask.area.y + farEdge) / page,
                                      (mask.area.y + mask.area.h) / page};
        // Of the nine fields that the four lines make, rows and columns 0 and 2 are the corners. A
        // corner has one colour, that of the gradient at its middle height.
        for (const std::size_t row : {0u, 2u}) {
            const SDL_Color color = colorAt((ys[row] + ys[row + 1]) / 2);
            for (const std::size_t column : {0u, 2u}) {
                mesh.Quad(
                    {SDL_Vertex{mapping.Pixel({xs[column], ys[row]}), color, {us[column], vs[row]}},
                     SDL_Vertex{mapping.Pixel({xs[column + 1], ys[row]}), color, {us[column + 1], vs[row]}},
                     SDL_Vertex{mapping.Pixel({xs[column], ys[row + 1]}), color, {us[column], vs[row + 1]}},
                     SDL_Vertex{mapping.Pixel({xs[column + 1], ys[row + 1]}), color, {us[column + 1], vs[row + 1]}}});
            }
        }
    }

    const bool opaque = top.a == 255 && bottom.a == 255;
    const auto solid = [&](float left, float upper, float right, float lower) {
        PaintSolid({{left, lower}, {right, upper}}, box, top, bottom, opaque, mapping);
    };
    // The middle part takes the full height and the side parts only the height between the
    // corners. They must not overlap, or a translucent colour would be blended twice and show as a
    // darker or denser patch.
    if (ring == 0) {
        solid(xs[1], ys[0], xs[2], ys[3]);
        solid(xs[0], ys[1], xs[1], ys[2]);
        solid(xs[2], ys[1], xs[3], ys[2]);
        return;
    }
    // An outline is four strips between the corners, each as thick as the ring and lying inside
    // the box. The limit keeps a strip from reaching further in than the corners beside it.
    const float width = std::min(ring / mapping.pixelsPerUnit, corner);
    solid(xs[1], ys[0], xs[2], ys[0] - width);
    solid(xs[1], ys[3] + width, xs[2], ys[3]);
    solid(xs[0], ys[1], xs[0] + width, ys[2]);
    solid(xs[3] - width, ys[1], xs[3], ys[2]);
}

// `part` is what gets painted, while `box` sets the gradient: colours are measured along the whole
// box, so that separate parts show the same colour at the same height.
void Painter::PaintSolid(const Rect& part, const Rect& box, SDL_Color top, SDL_Color bottom, bool opaque,
                         const Mapping& mapping) {
    if (part.IsEmpty()) {
        return;
    }
    mesh.UseSolid(opaque);
    // A gradient is laid as bands of one colour each, a step of colour apart.
    const int steps = std::max({std::abs(top.r - bottom.r), std::abs(top.g - bottom.g), std::abs(top.b - bottom.b),
                                std::abs(top.a - bottom.a)});
    // The part gets its share of the colour steps: 40 steps over the box make 20 bands for a part
    // half as high. At most one band is made per two pixels, so 30 pixels hold 15. A plain colour
    // has 0 steps and is raised to one band. The inner maximum keeps the upper limit from falling
    // below the lower one, which std::clamp does not allow.
    const float share = part.Height() / box.Height();
    const int bands = std::clamp(static_cast<int>(std::ceil(steps * share)), 1,
                                 std::max(1, static_cast<int>(part.Height() * mapping.pixelsPerUnit / 2)));
    for (int band = 0; band < bands; ++band) {
        // The first and the last band end exactly where the part does, as the corners beside it do.
        const float upper = std::lerp(part.max.y, part.min.y, static_cast<float>(band) / bands);
        const float lower = std::lerp(part.max.y, part.min.y, static_cast<float>(band + 1) / bands);
        // The colour is taken at the middle of the band.
        const SDL_Color color = Mix(top, bottom, (box.max.y - (upper + lower) / 2) / box.Height());
        mesh.Quad({SDL_Vertex{mapping.Pixel({part.min.x, upper}), color, {}},
                   SDL_Vertex{mapping.Pixel({part.max.x, upper}), color, {}},
                   SDL_Vertex{mapping.Pixel({part.min.x, lower}), color, {}},
                   SDL_Vertex{mapping.Pixel({part.max.x, lower}), color, {}}});
    }
}

}  // namespace zuvazoved::engine
