#pragma once

#include <cmath>

#include "base/color.h"
#include "engine/geometry.h"

namespace zuvazoved::engine {

/// Around the canvas where the window's shape differs from the screen's.
constexpr Color LetterboxColor = Color::FromRgb(0x0B0B0E);

/// Where the canvas lies on a target of pixels, y downward.
struct Viewport {
    float left = 0;
    float top = 0;
    /// Pixels to a unit.
    float scale = 1;

    /// The whole canvas, as large as fits and centred.
    static Viewport Fitting(int width, int height) {
        const float scale = std::min(width / CanvasSize.x, height / CanvasSize.y);
        return {(width - CanvasSize.x * scale) / 2, (height - CanvasSize.y * scale) / 2, scale};
    }

    Vec2 ToPixels(Vec2 canvas) const { return {left + canvas.x * scale, top + (CanvasSize.y - canvas.y) * scale}; }
    Vec2 ToCanvas(Vec2 pixels) const { return {(pixels.x - left) / scale, CanvasSize.y - (pixels.y - top) / scale}; }
};

}  // namespace zuvazoved::engine
