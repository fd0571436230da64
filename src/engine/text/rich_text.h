#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/color.h"

namespace zuvazoved::engine {

/// A text as code points, each with the colour it is drawn in.
struct ColoredCodePoints {
    std::u32string codePoints;
    std::vector<Color> colors;
};

/// With `rich`, `<color=#RRGGBB>` and `<color=#RRGGBBAA>` colour what follows until their `</color>`, and nest. A tag
/// that is not one of these, and a closing tag with nothing open, stay in the text as written.
ColoredCodePoints ParseRichText(std::string_view text, Color baseColor, bool rich);

}  // namespace zuvazoved::engine
