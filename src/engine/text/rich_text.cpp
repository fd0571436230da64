/*
 * Turns text with colour tags into code points and a parallel list of their colours. ParseRichText
 * keeps a stack of open colours, which ReadOpeningTag feeds, and gives each code point the colour
 * on top.
 */
#include "engine/text/rich_text.h"

#include <optional>

#include "base/text.h"

namespace zuvazoved::engine {

namespace {

constexpr std::string_view OpeningTag = "<color=";
constexpr std::string_view ClosingTag = "</color>";

/// The colour of an opening tag at the start of the text, and the tag's length.
std::optional<std::pair<Color, std::size_t>> ReadOpeningTag(std::string_view text) {
    if (!text.starts_with(OpeningTag)) {
        return std::nullopt;
    }
    const std::size_t end = text.find('>', OpeningTag.size());
    if (end == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view value = text.substr(OpeningTag.size(), end - OpeningTag.size());
    const std::optional<Color> color = Color::TryParse(value);
    if (!color) {
        return std::nullopt;
    }
    // The length counts the closing '>', so removing it leaves the text right after the tag.
    return std::pair{*color, end + 1};
}

}  // namespace

ColoredCodePoints ParseRichText(std::string_view text, Color baseColor, bool rich) {
    ColoredCodePoints parsed;
    parsed.codePoints.reserve(text.size());
    parsed.colors.reserve(text.size());
    // The base colour stays at the bottom and is never popped, so `open.back()` is valid
    // throughout.
    std::vector<Color> open{baseColor};
    while (!text.empty()) {
        if (rich && text.front() == '<') {
            if (const auto tag = ReadOpeningTag(text)) {
                open.push_back(tag->first);
                text.remove_prefix(tag->second);
                continue;
            }
            // A closing tag with no colour open falls through and shows as plain text, as does an
            // opening tag whose colour cannot be parsed.
            if (open.size() > 1 && text.starts_with(ClosingTag)) {
                open.pop_back();
                text.remove_prefix(ClosingTag.size());
                continue;
            }
        }
        parsed.codePoints.push_back(PopCodePoint(text));
        parsed.colors.push_back(open.back());
    }
    return parsed;
}

}  // namespace zuvazoved::engine
