#pragma once

#include <cstdint>

#include "engine/text/typesetter.h"

namespace zuvazoved::engine {

/// A colour glyph as the font stores it: premultiplied BGRA rows.
struct ColorBitmapView {
    const std::uint8_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    int pitch = 0;
    int left = 0;
    int top = 0;
};

/// Resamples the bitmap by `scale`, averaging several bilinear samples a pixel when it shrinks so that it stays smooth.
GlyphBitmap ScaleColorBitmap(const ColorBitmapView& source, float scale);

}  // namespace zuvazoved::engine
