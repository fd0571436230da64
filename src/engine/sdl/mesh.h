#pragma once

#include <array>
#include <vector>

#include <SDL.h>

namespace zuvazoved::engine {

/// Triangles that share a texture and a clip, handed to the renderer in one call.
class Mesh {
public:
    explicit Mesh(SDL_Renderer* targetRenderer);

    /// Sends what came before when the texture changes.
    void Use(SDL_Texture* texture);

    /// Plain colour, which covers what lies below when it is opaque and blends otherwise.
    void UseSolid(bool opaque);

    /// In pixels; null for none. Sends what came before when the clip changes.
    void Clip(const SDL_Rect* clip);

    /// Upper left, upper right, lower left, lower right.
    void Quad(const std::array<SDL_Vertex, 4>& corners);

    /// Four rows of four vertices from the top, the nine cells between them; the middle one optional.
    void Grid(const std::array<SDL_Vertex, 16>& points, bool withMiddle);

    void Flush();

private:
    SDL_Renderer* renderer;
    SDL_Texture* texture = nullptr;
    SDL_BlendMode solidBlend = SDL_BLENDMODE_BLEND;
    /// The software renderer samples the triangles of a quad as if they spanned one texel fewer; this makes up for it.
    float texelsToAdd = 0;
    SDL_FPoint texelSize{};
    bool clipped = false;
    SDL_Rect clipRect{};
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};

}  // namespace zuvazoved::engine
