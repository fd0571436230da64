#include "engine/text/rich_text.h"

#include "engine/text/typesetter.h"
#include "fuzz_support.h"

// Text with colour tags, parsed and laid out as a text element of the screens does: rich, wrapped in a box,
// then in one line that ends in an ellipsis.
namespace zuvazoved::fuzz {

void FuzzOne(const std::string& input) {
    const engine::ColoredCodePoints parsed = engine::ParseRichText(input, Color{255, 255, 255, 255}, true);
    Require(parsed.codePoints.size() == parsed.colors.size(), "every code point has its colour");
    Require(parsed.codePoints.size() <= input.size(), "tags only take code points away");

    static engine::Typesetter typesetter;
    engine::TextStyle style{.size = 36, .rich = true, .minSize = 24};
    const auto wrapped = typesetter.Shape(input, style, {600, 300});
    Require(wrapped->fontSize >= 24 && wrapped->fontSize <= 36, "the text shrinks no further than its minimum");
    style.wrap = false;
    typesetter.Shape(input, style, {400, 60});
    typesetter.Measure(input, style, 500);
}

}  // namespace zuvazoved::fuzz
