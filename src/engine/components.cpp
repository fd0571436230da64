/*
 * Shifts a colour's channels while keeping its alpha; 250 moved by 18 stops at 255 instead of
 * wrapping.
 */
#include "engine/components.h"

#include <algorithm>

namespace zuvazoved::engine {

Color Brightened(Color color, int amount) {
    const auto moved = [amount](std::uint8_t channel) {
        return static_cast<std::uint8_t>(std::clamp(channel + amount, 0, 255));
    };
    return {moved(color.r), moved(color.g), moved(color.b), color.a};
}

}  // namespace zuvazoved::engine
