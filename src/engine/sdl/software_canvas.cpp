/*
 * Paints draw lists into an RGBA surface in memory and lets the result be read back or written as
 * a PNG. The painter draws through the renderer and the renderer straight into the surface, so the
 * three are made in the order surface, renderer, painter and torn down in reverse. `PixelAt` and
 * `SavePng` read whatever the last `Paint` left.
 */
#include "engine/sdl/software_canvas.h"

#include <stdexcept>

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/core.h>

#include "engine/sdl/painter.h"
#include "engine/sdl/viewport.h"

namespace zuvazoved::engine {

SoftwareCanvas::SoftwareCanvas(int width, int height, Typesetter& typesetter) {
    surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    // A null surface yields a null renderer, so both failures end here. The destructor does not
    // run when the constructor throws, hence the surface is freed by hand.
    if (!renderer) {
        SDL_FreeSurface(surface);
        throw std::runtime_error(fmt::format("Cannot paint {} x {} pixels: {}", width, height, SDL_GetError()));
    }
    painter = std::make_unique<Painter>(renderer, typesetter);
}

SoftwareCanvas::~SoftwareCanvas() {
    painter.reset();
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

void SoftwareCanvas::Paint(const DrawList& draws) {
    SDL_SetRenderDrawColor(renderer, LetterboxColor.r, LetterboxColor.g, LetterboxColor.b, 255);
    SDL_RenderClear(renderer);
    painter->Paint(draws, Viewport::Fitting(surface->w, surface->h));
    // SDL may batch draw commands, so without the flush the surface could still lack some of them.
    SDL_RenderFlush(renderer);
}

std::uint32_t SoftwareCanvas::PixelAt(int x, int y) const {
    // Rows lie `pitch` bytes apart, which can be more than four times the width. The caller keeps
    // `x` and `y` inside the surface.
    const auto* row =
        static_cast<const std::uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch;
    const std::uint8_t* pixel = row + x * 4;
    // RGBA32 stores red first in memory on any byte order, so opaque red reads as 0xFF0000FF.
    return static_cast<std::uint32_t>(pixel[0]) << 24 | static_cast<std::uint32_t>(pixel[1]) << 16 |
           static_cast<std::uint32_t>(pixel[2]) << 8 | pixel[3];
}

void SoftwareCanvas::SavePng(const std::filesystem::path& file) const {
    if (file.has_parent_path()) {
        std::filesystem::create_directories(file.parent_path());
    }
    if (IMG_SavePNG(surface, file.c_str()) != 0) {
        throw std::runtime_error(fmt::format("Cannot write {}: {}", file.string(), IMG_GetError()));
    }
}

}  // namespace zuvazoved::engine
