#pragma once

#include <string>
#include <string_view>

#include "base/text.h"

namespace zuvazoved::ui {

/// Without the opening and closing tags b, i, color, size, material and quad, in any letter case.
std::string StripRichTextTags(std::string_view value);

/// Labels lose their icon through the helper of base/, which the run rules share.
using zuvazoved::StripUiIconPrefix;

}  // namespace zuvazoved::ui
