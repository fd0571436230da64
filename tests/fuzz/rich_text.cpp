#include "engine/text/rich_text.h"

#include "engine/text/typesetter.h"
#include "fuzz_support.h"
#include "ui/binding/strings.h"

// Text with colour tags, parsed and laid out as a text element of the screens does: rich, wrapped in a box,
// then in one line that ends in an ellipsis. Then the tags and the icon taken off, as labels are.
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

    Require(ui::StripRichTextTags(input).size() <= input.size(), "taking tags off makes no text longer");
    Require(input.ends_with(ui::StripUiIconPrefix(input)), "taking an icon off leaves the rest as it was");
}

}  // namespace zuvazoved::fuzz
