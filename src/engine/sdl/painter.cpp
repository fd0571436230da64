#include "engine/sdl/painter.h"

#include <algorithm>
#include <cmath>

#include "engine/asset_library.h"

namespace zuvazoved::engine {

namespace {

SDL_Color ToSdl(Color color, float alpha) {
    return {color.r, color.g, color.b, static_cast<Uint8>(std::lround(std::clamp(color.a * alpha, 0.0f, 255.0f)))};
}

SDL_Color Mix(SDL_Color top, SDL_Color bottom, float fraction) {
    const auto mix = [fraction](Uint8 a, Uint8 b) {
        return static_cast<Uint8>(std::lround(static_cast<float>(a) + (static_cast<float>(b) - a) * fraction));
    };
    return {mix(top.r, bottom.r), mix(top.g, bottom.g), mix(top.b, bottom.b), mix(top.a, bottom.a)};
}

Color BottomColor(const Image& image) {
    if (image.gradient) {
        return *image.gradient;
    }
    const float keep = 1 - std::clamp(image.shade, 0.0f, 1.0f);
    const auto darken = [keep](std::uint8_t channel) { return static_cast<std::uint8_t>(std::lround(channel * keep)); };
    return {darken(image.color.r), darken(image.color.g), darken(image.color.b), image.color.a};
}

/// The clip in whole pixels, null when nothing of it shows.
std::optional<SDL_Rect> PixelClip(const Rect& clip, const Viewport& viewport) {
    const Vec2 upperLeft = viewport.ToPixels({clip.min.x, clip.max.y});
    const Vec2 lowerRight = viewport.ToPixels({clip.max.x, clip.min.y});
    const int left = static_cast<int>(std::floor(upperLeft.x + 0.5f));
    const int top = static_cast<int>(std::floor(upperLeft.y + 0.5f));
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

Painter::Painter(SDL_Renderer* targetRenderer, Typesetter& typesetter)
    : renderer(targetRenderer), atlas(targetRenderer, typesetter), sprites(targetRenderer), mesh(targetRenderer) {}

void Painter::Paint(const DrawList& draws, const Viewport& viewport) {
    atlas.BeginFrame();
    for (const Draw& draw : draws) {
        const std::optional<SDL_Rect> clip = PixelClip(draw.clip, viewport);
        if (!clip || draw.alpha <= 0 || !draw.transform.HasArea()) {
            continue;
        }
        mesh.Clip(&*clip);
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
    mesh.Flush();
    mesh.Clip(nullptr);
}

void Painter::PaintBox(const Draw& draw, const Image& image, const Mapping& mapping) {
    Rect box = draw.box;
    if (image.fillAmount) {
        box.max.x = box.min.x + box.Width() * std::clamp(*image.fillAmount, 0.0f, 1.0f);
    }
    if (box.IsEmpty()) {
        return;
    }
    const float radius = std::min({image.radius, box.Width() / 2, box.Height() / 2});
    int half = 0;
    const AtlasEntry& mask =
        atlas.Mask(static_cast<int>(std::lround(std::max(radius, 0.0f) * mapping.pixelsPerUnit)), 0, half);
    PaintNineSlice(box, mask, half, ToSdl(image.color, draw.alpha), ToSdl(BottomColor(image), draw.alpha), true,
                   mapping);
}

void Painter::PaintOutline(const Draw& draw, const OutlineDraw& outline, const Mapping& mapping) {
    if (draw.box.IsEmpty()) {
        return;
    }
    // Never thinner than a pixel, however far the screen is scaled down.
    const int width = std::max(1, static_cast<int>(std::lround(outline.outline.width * mapping.pixelsPerUnit)));
    const float radius = std::min({outline.radius, draw.box.Width() / 2, draw.box.Height() / 2});
    int half = 0;
    const AtlasEntry& mask =
        atlas.Mask(static_cast<int>(std::lround(std::max(radius, 0.0f) * mapping.pixelsPerUnit)), width, half);
    const SDL_Color color = ToSdl(outline.outline.color, draw.alpha);
    PaintNineSlice(draw.box, mask, half, color, color, false, mapping);
}

void Painter::PaintNineSlice(const Rect& box, const AtlasEntry& mask, int maskHalf, SDL_Color top, SDL_Color bottom,
                             bool withMiddle, const Mapping& mapping) {
    if (!mask.page) {
        return;
    }
    mesh.Use(mask.page);
    const float corner = std::min({maskHalf / mapping.pixelsPerUnit, box.Width() / 2, box.Height() / 2});
    const std::array<float, 4> xs{box.min.x, box.min.x + corner, box.max.x - corner, box.max.x};
    const std::array<float, 4> ys{box.max.y, box.max.y - corner, box.min.y + corner, box.min.y};
    const float page = AtlasPageSize;
    const float half = static_cast<float>(maskHalf);
    const std::array<float, 4> us{mask.area.x / page, (mask.area.x + half) / page,
                                  (mask.area.x + half + MaskMiddle) / page, (mask.area.x + mask.area.w) / page};
    const std::array<float, 4> vs{mask.area.y / page, (mask.area.y + half) / page,
                                  (mask.area.y + half + MaskMiddle) / page, (mask.area.y + mask.area.h) / page};
    std::array<SDL_Vertex, 16> points{};
    for (int row = 0; row < 4; ++row) {
        const SDL_Color color = Mix(top, bottom, (box.max.y - ys[row]) / box.Height());
        for (int column = 0; column < 4; ++column) {
            points[row * 4 + column] = {mapping.Pixel({xs[column], ys[row]}), color, {us[column], vs[row]}};
        }
    }
    mesh.Grid(points, withMiddle);
}

void Painter::PaintSprite(const Draw& draw, const Image& image, const Mapping& mapping) {
    const Vec2 natural = sprites.NaturalSize(*image.sprite);
    if (natural.x <= 0 || natural.y <= 0 || draw.box.IsEmpty()) {
        return;
    }
    Rect shown = draw.box;
    Rect uv{{0, 0}, {1, 1}};
    const float boxAspect = shown.Width() / shown.Height();
    const float spriteAspect = natural.x / natural.y;
    Vec2 drawnSize = shown.Size();
    if (image.fit == SpriteFit::Contain) {
        const Vec2 size = boxAspect > spriteAspect ? Vec2{shown.Height() * spriteAspect, shown.Height()}
                                                   : Vec2{shown.Width(), shown.Width() / spriteAspect};
        const Vec2 corner = shown.Center() - size * 0.5f;
        shown = {corner, corner + size};
        drawnSize = size;
    } else if (image.fit == SpriteFit::Cover) {
        const Vec2 part =
            boxAspect > spriteAspect ? Vec2{1, spriteAspect / boxAspect} : Vec2{boxAspect / spriteAspect, 1};
        uv = {Vec2{0.5f, 0.5f} - part * 0.5f, Vec2{0.5f, 0.5f} + part * 0.5f};
        drawnSize = {shown.Width() / part.x, shown.Height() / part.y};
    }
    if (image.fillAmount) {
        const float fill = std::clamp(*image.fillAmount, 0.0f, 1.0f);
        shown.max.x = shown.min.x + shown.Width() * fill;
        uv.max.x = uv.min.x + uv.Width() * fill;
        if (shown.IsEmpty()) {
            return;
        }
    }
    SDL_Texture* texture =
        sprites.Texture(*image.sprite, static_cast<int>(std::lround(drawnSize.x * mapping.pixelsPerUnit)),
                        static_cast<int>(std::lround(drawnSize.y * mapping.pixelsPerUnit)));
    if (!texture) {
        return;
    }
    mesh.Use(texture);
    const SDL_Color top = ToSdl(image.color, draw.alpha);
    const SDL_Color bottom = image.gradient || image.shade > 0 ? ToSdl(BottomColor(image), draw.alpha) : top;
    mesh.Quad({SDL_Vertex{mapping.Pixel({shown.min.x, shown.max.y}), top, {uv.min.x, uv.min.y}},
               SDL_Vertex{mapping.Pixel({shown.max.x, shown.max.y}), top, {uv.max.x, uv.min.y}},
               SDL_Vertex{mapping.Pixel({shown.min.x, shown.min.y}), bottom, {uv.min.x, uv.max.y}},
               SDL_Vertex{mapping.Pixel({shown.max.x, shown.min.y}), bottom, {uv.max.x, uv.max.y}}});
}

}  // namespace zuvazoved::engine
