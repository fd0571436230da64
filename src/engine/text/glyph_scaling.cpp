/*
 * Resamples a colour bitmap to a new size and turns its BGRA rows into tightly packed RGBA.
 * ScaleColorBitmap maps each output pixel to an area of the source and averages samples spread
 * evenly over it. Each sample comes from Bilinear, which mixes four neighbouring pixels read
 * through Texel.
 */
#include "engine/text/glyph_scaling.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace zuvazoved::engine {

namespace {

using Rgba = std::array<float, 4>;

// Coordinates outside the bitmap take the nearest edge pixel, so Bilinear can ask for neighbours
// beyond the border.
Rgba Texel(const ColorBitmapView& source, int x, int y) {
    x = std::clamp(x, 0, source.width - 1);
    y = std::clamp(y, 0, source.height - 1);
    const std::uint8_t* bgra = source.pixels + static_cast<std::ptrdiff_t>(y) * source.pitch + x * 4;
    return {static_cast<float>(bgra[2]), static_cast<float>(bgra[1]), static_cast<float>(bgra[0]),
            static_cast<float>(bgra[3])};
}

/// Premultiplied colours interpolate without dark fringes.
Rgba Bilinear(const ColorBitmapView& source, float x, float y) {
    // Pixel centres lie at halves: x = 2.0 gives left 1 and fx 0.5, an equal mix of columns 1 and
    // 2. Flooring matters near the edge, where x = 0.25 gives left -1 and fx 0.75.
    const float left = std::floor(x - 0.5f);
    const float top = std::floor(y - 0.5f);
    const float fx = x - 0.5f - left;
    const float fy = y - 0.5f - top;
    const int ix = static_cast<int>(left);
    const int iy = static_cast<int>(top);
    const Rgba a = Texel(source, ix, iy);
    const Rgba b = Texel(source, ix + 1, iy);
    const Rgba c = Texel(source, ix, iy + 1);
    const Rgba d = Texel(source, ix + 1, iy + 1);
    Rgba mixed{};
    for (std::size_t channel = 0; channel < mixed.size(); ++channel) {
        const float upper = a[channel] + (b[channel] - a[channel]) * fx;
        const float lower = c[channel] + (d[channel] - c[channel]) * fx;
        mixed[channel] = upper + (lower - upper) * fy;
    }
    return mixed;
}

}  // namespace

GlyphBitmap ScaleColorBitmap(const ColorBitmapView& source, float scale) {
    GlyphBitmap glyph{.isColor = true};
    // Written as a negation so that a scale of NaN is turned away too.
    if (source.width <= 0 || source.height <= 0 || !(scale > 0)) {
        return glyph;
    }
    glyph.width = std::max(1, static_cast<int>(std::lround(source.width * scale)));
    glyph.height = std::max(1, static_cast<int>(std::lround(source.height * scale)));
    glyph.left = static_cast<int>(std::lround(source.left * scale));
    glyph.top = static_cast<int>(std::lround(source.top * scale));
    glyph.pixels.resize(static_cast<std::size_t>(glyph.width) * glyph.height * 4);
    // The steps come from the rounded size, not from `scale`, so the output spans the whole
    // source: 10 pixels at 0.33 become 3, with a step of 3.33.
    const float stepX = static_cast<float>(source.width) / glyph.width;
    const float stepY = static_cast<float>(source.height) / glyph.height;
    // One sample for each source pixel stepped over, rounded up: 100 pixels shrunk to 25 give a
    // step of 4 and 4 by 4 samples of weight 1/16. Enlarging leaves one sample, at the pixel's
    // centre.
    const int samplesX = std::max(1, static_cast<int>(std::ceil(stepX)));
    const int samplesY = std::max(1, static_cast<int>(std::ceil(stepY)));
    const float weight = 1.0f / static_cast<float>(samplesX * samplesY);
    auto out = glyph.pixels.begin();
    for (int y = 0; y < glyph.height; ++y) {
        for (int x = 0; x < glyph.width; ++x) {
            Rgba sum{};
            for (int sy = 0; sy < samplesY; ++sy) {
                for (int sx = 0; sx < samplesX; ++sx) {
                    const Rgba sample =
                        Bilinear(source, (x + (sx + 0.5f) / samplesX) * stepX, (y + (sy + 0.5f) / samplesY) * stepY);
                    for (std::size_t channel = 0; channel < sum.size(); ++channel) {
                        sum[channel] += sample[channel] * weight;
                    }
                }
            }
            for (float channel : sum) {
                *out++ = static_cast<std::uint8_t>(std::clamp(std::lround(channel), 0L, 255L));
            }
        }
    }
    return glyph;
}

}  // namespace zuvazoved::engine
