/*
 * Turns the text of attributes into numbers, edges, flags, alignments and colours, and maps a
 * button's label attributes to the label's own names. The parsers accept a value whole or throw
 * `TemplateFault`, which carries no place; the template reader catches it and adds the file and
 * line. The number parsers build on `Number`, and the lists on `Numbers`, which guarantees the
 * count that its callers index by.
 */
#include "engine/templates/template_values.h"

#include <array>
#include <cmath>
#include <utility>

#include <fmt/core.h>

#include "base/text.h"
#include "engine/templates/template_attributes.h"

namespace zuvazoved::engine {

namespace {

// A name with one side means the middle of that side, so `top` is the upper centre. Matching is
// exact, including case.
constexpr std::array<std::pair<std::string_view, Alignment>, 9> Alignments{{
    {"top-left", Alignment::UpperLeft},
    {"top", Alignment::UpperCenter},
    {"top-right", Alignment::UpperRight},
    {"left", Alignment::MiddleLeft},
    {"center", Alignment::MiddleCenter},
    {"right", Alignment::MiddleRight},
    {"bottom-left", Alignment::LowerLeft},
    {"bottom", Alignment::LowerCenter},
    {"bottom-right", Alignment::LowerRight},
}};

}  // namespace

float Number(std::string_view value) {
    if (const std::optional<float> number = TryParseFloat(value)) {
        return *number;
    }
    throw TemplateFault(fmt::format("'{}' is not a number", value));
}

// Runs of spaces leave empty parts, which are skipped, so `4  8` gives two numbers. An empty value
// gives none and throws unless `counts` holds 0.
std::vector<float> Numbers(std::string_view value, std::initializer_list<std::size_t> counts) {
    std::vector<float> numbers;
    for (const std::string_view part : Split(Trim(value), ' ')) {
        if (!part.empty()) {
            numbers.push_back(Number(part));
        }
    }
    for (const std::size_t count : counts) {
        if (numbers.size() == count) {
            return numbers;
        }
    }
    throw TemplateFault(fmt::format("'{}' has the wrong count of numbers", value));
}

int PositiveWhole(std::string_view value) {
    if (const std::optional<int> count = TryParseInt(value); count && *count >= 1) {
        return *count;
    }
    throw TemplateFault(fmt::format("'{}' is not a whole number of at least 1", value));
}

// With one number, front and back are the same entry: `8` gives 8 and 8.
Vec2 Pair(std::string_view value) {
    const std::vector<float> numbers = Numbers(value, {1, 2});
    return {numbers.front(), numbers.back()};
}

Insets Edges(std::string_view value) {
    const std::vector<float> edges = Numbers(value, {1, 2, 4});
    if (edges.size() == 4) {
        return {edges[0], edges[1], edges[2], edges[3]};
    }
    // `4 12` gives 4 at the top and bottom and 12 at the right and left. A single number is both
    // front and back, so it covers all four edges.
    const float vertical = edges.front();
    const float horizontal = edges.back();
    return {vertical, horizontal, vertical, horizontal};
}

bool Flag(std::string_view value) {
    if (value == "true" || value == "false") {
        return value == "true";
    }
    throw TemplateFault(fmt::format("'{}' is neither true nor false", value));
}

Alignment ParseAlignment(std::string_view value) {
    for (const auto& [alignmentName, alignment] : Alignments) {
        if (alignmentName == value) {
            return alignment;
        }
    }
    throw TemplateFault(fmt::format("'{}' is not an alignment", value));
}

// Both ends are allowed.
float Fraction(std::string_view value) {
    const float number = Number(value);
    if (number < 0 || number > 1) {
        throw TemplateFault(fmt::format("'{}' does not lie between 0 and 1", value));
    }
    return number;
}

bool IsLabelAttribute(std::string_view attribute) {
    // The length is tested first, as `attribute[5]` would otherwise read past the end of a bare
    // `label`. The capital keeps out words that merely begin with `label`.
    if (attribute.size() <= 5 || !attribute.starts_with("label") || attribute[5] < 'A' || attribute[5] > 'Z') {
        return false;
    }
    const std::string own = LabelAttribute(attribute);
    // `style` is let through by itself, since the reader resolves it before anything is written.
    // `labelName` is refused, so the label keeps its fixed name.
    return own == "style" || (own != "name" && IsKnownAttribute(own));
}

// Needs a name that has passed the prefix and capital checks of `IsLabelAttribute`: it cuts five
// characters and lowers the next by arithmetic on A to Z.
std::string LabelAttribute(std::string_view attribute) {
    std::string own(attribute.substr(5));
    own.front() = static_cast<char>(own.front() - 'A' + 'a');
    return own;
}

Color ParseColorValue(std::string_view value, const ColorNames& colors) {
    const std::size_t slash = value.find('/');
    const std::string_view base = value.substr(0, slash);
    std::optional<Color> color = Color::TryParse(base);
    // A value that parses as a colour by itself wins over a declared name.
    if (const auto named = colors.find(base); !color && named != colors.end()) {
        color = named->second;
    }
    if (!color) {
        throw TemplateFault(fmt::format("'{}' is not a colour", value));
    }
    if (slash != std::string_view::npos) {
        const float percent = Number(value.substr(slash + 1));
        if (percent < 0 || percent > 100) {
            throw TemplateFault(fmt::format("'{}' has an opacity outside 0 to 100", value));
        }
        // The percentage scales the alpha that the colour already has instead of replacing it: 255
        // at 40 per cent becomes 102, and 128 at 50 becomes 64. The range check above keeps the
        // result within a byte.
        color->a = static_cast<std::uint8_t>(std::lround(static_cast<float>(color->a) * percent / 100));
    }
    return *color;
}

}  // namespace zuvazoved::engine
