#pragma once

#include <algorithm>
#include <cmath>

#include <SDL.h>

#include "engine/components.h"

namespace zuvazoved::engine {

inline SDL_Color ToSdl(Color color, float alpha) {
    return {color.r, color.g, color.b, static_cast<Uint8>(std::lround(std::clamp(color.a * alpha, 0.0f, 255.0f)))};
}

/// From `top` at 0 to `bottom` at 1.
inline SDL_Color Mix(SDL_Color top, SDL_Color bottom, float fraction) {
    const auto mix = [fraction](Uint8 a, Uint8 b) {
        return static_cast<Uint8>(std::lround(static_cast<float>(a) + (static_cast<float>(b) - a) * fraction));
    };
    return {mix(top.r, bottom.r), mix(top.g, bottom.g), mix(top.b, bottom.b), mix(top.a, bottom.a)};
}

/// The colour at the bottom edge of an image: its gradient's, or its own darkened by the shade.
inline Color BottomColor(const Image& image) {
    if (image.gradient) {
        return *image.gradient;
    }
    const float keep = 1 - std::clamp(image.shade, 0.0f, 1.0f);
    const auto darken = [keep](std::uint8_t channel) { return static_cast<std::uint8_t>(std::lround(channel * keep)); };
    return {darken(image.color.r), darken(image.color.g), darken(image.color.b), image.color.a};
}

}  // namespace zuvazoved::engine
