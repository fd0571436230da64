/*
 * Converts colours between their packed, hexadecimal and rich-text forms.
 */
#include "base/color.h"

#include <charconv>

#include <fmt/core.h>

namespace zuvazoved {

std::optional<Color> Color::TryParse(std::string_view text) {
    const bool hasAlpha = text.size() == 9;
    if (!text.starts_with('#') || (text.size() != 7 && !hasAlpha)) {
        return std::nullopt;
    }
    std::uint32_t bits = 0;
    const char* const end = text.data() + text.size();
    // Parsing must reach the very end: #12345G stops at the G and is refused.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
        return std::nullopt;
    }
    // With alpha the colour sits one byte higher: #11223380 gives 0x112233 and alpha 0x80. ToHex
    // drops the alpha again.
    return hasAlpha ? FromRgb(bits >> 8).WithAlpha(static_cast<std::uint8_t>(bits)) : FromRgb(bits);
}

std::string Color::ToHex() const {
    return fmt::format("#{:02X}{:02X}{:02X}", r, g, b);
}

std::string Colored(std::string_view text, Color color) {
    return fmt::format("<color={}>{}</color>", color.ToHex(), text);
}

}  // namespace zuvazoved
