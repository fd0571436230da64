/*
 * Gathers quads into one vertex list and one index list, and draws them in a single call for as
 * long as the texture, the solid blend mode and the clip stay the same. Use, UseSolid and Clip
 * flush before they change that state, so queued quads are drawn with the state they were added
 * under. Solid rectangles bypass the lists and are filled at once. Nothing flushes on destruction,
 * so the owner must call Flush after its last quad.
 */
#include "engine/sdl/mesh.h"

#include <algorithm>

namespace zuvazoved::engine {

Mesh::Mesh(SDL_Renderer* targetRenderer) : renderer(targetRenderer) {
    SDL_RendererInfo info{};
    // When the query fails, texelsToAdd stays 0 and texture coordinates pass through unchanged.
    if (SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0) {
        texelsToAdd = 1;
    }
}

void Mesh::Use(SDL_Texture* used) {
    if (used == texture) {
        return;
    }
    // Must run before the assignment below, because Flush draws with the member texture.
    Flush();
    texture = used;
    int width = 0;
    int height = 0;
    if (texture && SDL_QueryTexture(texture, nullptr, nullptr, &width, &height) == 0 && width > 0 && height > 0) {
        texelSize = {1.0f / static_cast<float>(width), 1.0f / static_cast<float>(height)};
    }
}

void Mesh::UseSolid(bool opaque) {
    const SDL_BlendMode blend = opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    // Coming from a texture always ends the batch, even when the blend mode is the one last used
    // for solid colour.
    if (texture || blend != solidBlend) {
        Flush();
        texture = nullptr;
        solidBlend = blend;
    }
}

void Mesh::Clip(const SDL_Rect* clip) {
    // The flag is tested first because clipRect keeps its old value after the clip is lifted.
    const bool same = clip ? clipped && SDL_RectEquals(clip, &clipRect) : !clipped;
    if (same) {
        return;
    }
    Flush();
    clipped = clip != nullptr;
    if (clip) {
        clipRect = *clip;
    }
    SDL_RenderSetClipRect(renderer, clip);
}

namespace {

bool SameColor(const SDL_Color& a, const SDL_Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

/// The software renderer copies such a quad as a rectangle, texel for pixel; any other it rasterises as triangles.
bool IsPlainRectangle(const std::array<SDL_Vertex, 4>& corners) {
    const auto& [upperLeft, upperRight, lowerLeft, lowerRight] = corners;
    // The comparison is exact, so a quad turned by the slightest angle, or one with a gradient,
    // goes the way of triangles.
    return upperLeft.position.y == upperRight.position.y && lowerLeft.position.y == lowerRight.position.y &&
           upperLeft.position.x == lowerLeft.position.x && upperRight.position.x == lowerRight.position.x &&
           SameColor(upperLeft.color, upperRight.color) && SameColor(upperLeft.color, lowerLeft.color) &&
           SameColor(upperLeft.color, lowerRight.color);
}

}  // namespace

void Mesh::Quad(const std::array<SDL_Vertex, 4>& corners) {
    // Queued triangles are flushed first, so that they stay beneath a rectangle that is drawn at
    // once.
    if (!texture && IsPlainRectangle(corners)) {
        // A filled rectangle takes the renderer's quickest road, which triangles do not.
        Flush();
        const SDL_Color& color = corners[0].color;
        SDL_SetRenderDrawBlendMode(renderer, solidBlend);
        SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
        const SDL_FRect rect{corners[0].position.x, corners[0].position.y,
                             corners[1].position.x - corners[0].position.x,
                             corners[2].position.y - corners[0].position.y};
        SDL_RenderFillRectF(renderer, &rect);
        return;
    }
    // Indices count from the start of the list: with two quads queued, this one starts at 8 and
    // adds 8, 9, 10 and 8, 10, 11.
    const int first = static_cast<int>(vertices.size());
    // Clockwise from the upper left, in the order that lets the software renderer see a rectangle.
    for (const std::size_t corner : {0, 1, 3, 2}) {
        vertices.push_back(corners[corner]);
    }
    if (texture && texelsToAdd > 0 && !IsPlainRectangle(corners)) {
        // The renderer refuses coordinates past the texture's edge.
        SDL_Vertex* added = &vertices[static_cast<std::size_t>(first)];
        // In the clockwise order, 1 and 2 are the right corners, 2 and 3 the lower ones. On a
        // texture 64 texels wide, 0.5 becomes 0.515625, while 1 stays at 1.
        for (const int right : {1, 2}) {
            added[right].tex_coord.x = std::min(1.0f, added[right].tex_coord.x + texelsToAdd * texelSize.x);
        }
        for (const int lower : {2, 3}) {
            added[lower].tex_coord.y = std::min(1.0f, added[lower].tex_coord.y + texelsToAdd * texelSize.y);
        }
    }
    for (const int corner : {0, 1, 2, 0, 2, 3}) {
        indices.push_back(first + corner);
    }
}

void Mesh::Grid(const std::array<SDL_Vertex, 16>& points, bool withMiddle) {
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            if (!withMiddle && row == 1 && column == 1) {
                continue;
            }
            // The index of the cell's upper left point: row 1, column 2 gives 6, and the cell
            // spans points 6, 7, 10 and 11.
            const std::size_t corner = row * 4 + column;
            Quad({points[corner], points[corner + 1], points[corner + 4], points[corner + 5]});
        }
    }
}

void Mesh::Flush() {
    if (!indices.empty()) {
        // Geometry without a texture blends by the renderer's draw mode; with one, the texture's
        // own mode counts.
        if (!texture) {
            SDL_SetRenderDrawBlendMode(renderer, solidBlend);
        }
        SDL_RenderGeometry(renderer, texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                           static_cast<int>(indices.size()));
    }
    vertices.clear();
    indices.clear();
}

}  // namespace zuvazoved::engine
