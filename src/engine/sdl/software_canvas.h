#pragma once

#include <filesystem>
#include <memory>

#include "engine/draw/draw_list.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace zuvazoved::engine {

class Painter;
class Stage;

/// Pixels in memory that draw lists are painted on with the software renderer: no window and no display needed.
class SoftwareCanvas {
public:
    /// Throws `std::runtime_error` when the pixels cannot be had.
    SoftwareCanvas(int width, int height, Typesetter& typesetter);
    ~SoftwareCanvas();

    SoftwareCanvas(const SoftwareCanvas&) = delete;
    SoftwareCanvas& operator=(const SoftwareCanvas&) = delete;

    /// Clears to the letterbox colour and paints the whole canvas, as large as fits and centred.
    void Paint(const DrawList& draws);

    /// Red, green, blue and alpha of a pixel.
    std::uint32_t PixelAt(int x, int y) const;

    /// Creates the file's folder if need be. Throws `std::runtime_error`.
    void SavePng(const std::filesystem::path& file) const;

private:
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<Painter> painter;
};

/// Lays the stage out and saves what it shows as a PNG of that size.
void SaveStagePng(Stage& stage, const std::filesystem::path& file, int width, int height);

}  // namespace zuvazoved::engine
