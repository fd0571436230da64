#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/color.h"
#include "engine/geometry.h"

// The values that template attributes take. Each parser throws `TemplateFault` for a faulty one.
namespace zuvazoved::engine {

using ColorNames = std::map<std::string, Color, std::less<>>;

float Number(std::string_view value);

/// A whole number of at least 1, such as the columns of a grid.
int PositiveWhole(std::string_view value);

/// Numbers apart by spaces, as many as one of `counts`.
std::vector<float> Numbers(std::string_view value, std::initializer_list<std::size_t> counts);

/// "x y", or one number for both.
Vec2 Pair(std::string_view value);

/// `all`, `vertical horizontal` or `top right bottom left`.
Insets Edges(std::string_view value);

bool Flag(std::string_view value);
Alignment ParseAlignment(std::string_view value);

/// A number from 0 to 1.
float Fraction(std::string_view value);

/// `#RRGGBB`, `#RRGGBBAA` or a name, with an optional opacity in percent: `gold/40`.
Color ParseColorValue(std::string_view value, const ColorNames& colors);

/// Whether a button's or toggle's label takes the attribute, as `labelSize` or `labelStyle`.
bool IsLabelAttribute(std::string_view attribute);

/// `labelSize` as the label's own `size`.
std::string LabelAttribute(std::string_view attribute);

}  // namespace zuvazoved::engine
