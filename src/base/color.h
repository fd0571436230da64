#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zuvazoved {

struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    /// From 0xRRGGBB, opaque.
    static constexpr Color FromRgb(std::uint32_t rgb) {
        return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                static_cast<std::uint8_t>(rgb)};
    }

    /// From "#RRGGBB" or "#RRGGBBAA", in either letter case.
    static std::optional<Color> TryParse(std::string_view text);

    constexpr Color WithAlpha(std::uint8_t alpha) const { return {r, g, b, alpha}; }

    /// "#RRGGBB" in upper case, as rich text takes it.
    std::string ToHex() const;

    bool operator==(const Color&) const = default;
};

/// `text` inside a rich-text colour tag.
std::string Colored(std::string_view text, Color color);

}  // namespace zuvazoved
