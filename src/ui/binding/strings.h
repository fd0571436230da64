#pragma once

#include <string>
#include <string_view>

namespace zuvazoved::ui {

/// Without the opening and closing tags b, i, color, size, material and quad, in any letter case.
std::string StripRichTextTags(std::string_view value);

/// Without the leading run of symbols and emoji, and the white space after it: "⚔️ 攻击" gives "攻击".
/// A label that opens with a letter, a digit, "[", "(" or "（" stays as it is.
std::string StripUiIconPrefix(std::string_view value);

}  // namespace zuvazoved::ui
