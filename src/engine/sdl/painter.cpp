/*
 * Turns a draw list into quads at real pixels, in list order, so that later draws lie over earlier
 * ones. Paint skips draws that cannot show, sets the clip, and passes each draw to the method for
 * its content, together with a Mapping that leads from the draw's units through its transform and
 * the viewport to pixels. Sprites are fitted to their box by changing either the rectangle or the
 * texture coordinates. Quads gather in the shared mesh, which Paint empties at the end.
 */
#include "engine/sdl/painter.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/asset_library.h"
#include "engine/sdl/paint_colors.h"

namespace zuvazoved::engine {

namespace {

/// The clip in whole pixels, null when nothing of it shows.
std::optional<SDL_Rect> PixelClip(const Rect& clip, const Viewport& viewport) {
    // Units grow upward and pixels downward, so the upper left pixel comes from the smallest x and
    // the largest y.
    const Vec2 upperLeft = viewport.ToPixels({clip.min.x, clip.max.y});
    const Vec2 lowerRight = viewport.ToPixels({clip.max.x, clip.min.y});
    const int left = static_cast<int>(std::floor(upperLeft.x + 0.5f));
    const int top = static_cast<int>(std::floor(upperLeft.y + 0.5f));
    // The size comes from the rounded edges: from 10.4 to 20.6 the clip runs from 10 to 21 and is
    // 11 wide. Clips that share an edge thus meet without a gap or an overlap.
    const SDL_Rect rect{left, top, static_cast<int>(std::floor(lowerRight.x + 0.5f)) - left,
                        static_cast<int>(std::floor(lowerRight.y + 0.5f)) - top};
    if (rect.w <= 0 || rect.h <= 0) {
        return std::nullopt;
    }
    return rect;
}

}  // namespace

SDL_FPoint Painter::Mapping::Pixel(Vec2 local) const {
    const Vec2 pixel = viewport.ToPixels(transform.Apply(local));
    return {pixel.x, pixel.y};
}

Rect Painter::Mapping::SnappedToPixels(const Rect& box) const {
    // The edges of a turned box do not follow pixel rows, so there is nothing to snap to.
    if (!transform.IsUpright()) {
        return box;
    }
    const Vec2 corner = viewport.ToPixels(transform.Apply(box.min));
    const Vec2 opposite = viewport.ToPixels(transform.Apply(box.max));
    // A box keeps at least a pixel of its breadth.
    const auto snap = [](float from, float to) {
        const float first = std::round(from);
        const float last = std::round(to);
        // From 10.2 to 10.4 both ends round to 10, and the last becomes 11; from 10.4 to 10.2 it
        // becomes 9, which keeps the direction.
        return std::pair{first, last != first ? last : first + (to > from ? 1.0f : -1.0f)};
    };
    const auto [left, right] = snap(corner.x, opposite.x);
    const auto [bottom, top] = snap(corner.y, opposite.y);
    const Transform back = transform.Inverse();
    const Vec2 min = back.Apply(viewport.ToCanvas({left, bottom}));
    const Vec2 max = back.Apply(viewport.ToCanvas({right, top}));
    // Sorted again, so that min stays below max even where the transform mirrors an axis.
    return {{std::min(min.x, max.x), std::min(min.y, max.y)}, {std::max(min.x, max.x), std::max(min.y, max.y)}};
}

Painter::Painter(SDL_Renderer* targetRenderer, Typesetter& typesetter)
    : renderer(targetRenderer), atlas(targetRenderer, typesetter), sprites(targetRenderer), mesh(targetRenderer) {}

void Painter::Paint(const DrawList& draws, const Viewport& viewport) {
    // The atlas may drop its pages here, so this must run while no quad is queued, as the flush at
    // the end of Paint ensures.
    atlas.BeginFrame();
    for (const Draw& draw : draws) {
        const std::optional<SDL_Rect> clip = PixelClip(draw.clip, viewport);
        // A transform without area also has no inverse, which SnappedToPixels needs.
        if (!clip || draw.alpha <= 0 || !draw.transform.HasArea()) {
            continue;
        }
        mesh.Clip(&*clip);
        // Holds references to the viewport and the draw, so it must not outlive this turn of the
        // loop. A viewport scale of 2 and a magnification of 1.5 make 3 pixels to a unit.
        const Mapping mapping{viewport, draw.transform, viewport.scale * draw.transform.Magnification()};
        if (const auto* image = std::get_if<Image>(&draw.content)) {
            if (image->sprite) {
                PaintSprite(draw, *image, mapping);
            } else {
                PaintBox(draw, *image, mapping);
            }
        } else if (const auto* outline = std::get_if<OutlineDraw>(&draw.content)) {
            PaintOutline(draw, *outline, mapping);
        } else if (const auto* text = std::get_if<TextDraw>(&draw.content)) {
            PaintText(draw, *text, mapping);
        }
    }
    // Leaves nothing queued and no clip set for whoever uses the renderer next.
    mesh.Flush();
    mesh.Clip(nullptr);
}

void Painter::PaintSprite(const Draw& draw, const Image& image, const Mapping& mapping) {
    const Vec2 natural = sprites.NaturalSize(*image.sprite);
    // Rules out the divisions by zero in the aspects below.
    if (natural.x <= 0 || natural.y <= 0 || draw.box.IsEmpty()) {
        return;
    }
    Rect shown = draw.box;
    Rect uv{{0, 0}, {1, 1}};
    const float boxAspect = shown.Width() / shown.Height();
    const float spriteAspect = natural.x / natural.y;
    Vec2 drawnSize = shown.Size();
    if (image.fit == SpriteFit::Contain) {
        // The whole sprite shows, centred: one of 2:1 in a box of 100 × 100 becomes 100 × 50, with
        // 25 free above and below.
        const Vec2 size = boxAspect > spriteAspect ? Vec2{shown.Height() * spriteAspect, shown.Height()}
                                                   : Vec2{shown.Width(), shown.Width() / spriteAspect};
        const Vec2 corner = shown.Center() - size * 0.5f;
        shown = {corner, corner + size};
        drawnSize = size;
    } else if (image.fit == SpriteFit::Cover) {
        // The box stays and the texture coordinates narrow: a 2:1 sprite in a box of 100 × 100
        // shows from 0.25 to 0.75 across. The whole sprite would then measure 200 × 100, the size
        // its texture is asked for.
        const Vec2 part =
            boxAspect > spriteAspect ? Vec2{1, spriteAspect / boxAspect} : Vec2{boxAspect / spriteAspect, 1};
        uv = {Vec2{0.5f, 0.5f} - part * 0.5f, Vec2{0.5f, 0.5f} + part * 0.5f};
        drawnSize = {shown.Width() / part.x, shown.Height() / part.y};
    }
    // Rectangle and coordinates shrink by the same fraction, so the sprite is cut off at the right
    // rather than squeezed. drawnSize keeps the full size, so the texture asked for does not
    // change with the fill.
    if (image.fillAmount) {
        const float fill = std::clamp(*image.fillAmount, 0.0f, 1.0f);
        shown.max.x = shown.min.x + shown.Width() * fill;
        uv.max.x = uv.min.x + uv.Width() * fill;
        if (shown.IsEmpty()) {
            return;
        }
    }
    SDL_Color top = ToSdl(image.color, draw.alpha);
    const bool shaded = image.gradient || image.shade > 0;
    const bool tinted = shaded || top.r != 255 || top.g != 255 || top.b != 255;
    // An untinted sprite that is only faded takes its opacity into the texture, which the renderer blends fastest.
    const Uint8 opacity = tinted ? 255 : top.a;
    SDL_Texture* texture =
        sprites.Texture(*image.sprite, static_cast<int>(std::lround(drawnSize.x * mapping.pixelsPerUnit)),
                        static_cast<int>(std::lround(drawnSize.y * mapping.pixelsPerUnit)), opacity);
    if (!texture) {
        return;
    }
    mesh.Use(texture);
    // The opacity is in the texture already; kept here too it would count twice, and 128 would
    // look like about 64.
    if (!tinted) {
        top.a = 255;
    }
    const SDL_Color bottom = shaded ? ToSdl(BottomColor(image), draw.alpha) : top;
    // Texture coordinates run downward, so the upper edge of the box takes the smaller one.
    mesh.Quad({SDL_Vertex{mapping.Pixel({shown.min.x, shown.max.y}), top, {uv.min.x, uv.min.y}},
               SDL_Vertex{mapping.Pixel({shown.max.x, shown.max.y}), top, {uv.max.x, uv.min.y}},
               SDL_Vertex{mapping.Pixel({shown.min.x, shown.min.y}), bottom, {uv.min.x, uv.max.y}},
               SDL_Vertex{mapping.Pixel({shown.max.x, shown.min.y}), bottom, {uv.max.x, uv.max.y}}});
}

}  // namespace zuvazoved::engine
