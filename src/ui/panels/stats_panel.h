#pragma once

#include <string>
#include <string_view>

#include "base/color.h"
#include "base/combat_number.h"

// How the stats panel shows where a stat comes from.
namespace zuvazoved::ui {

/// A loss in the breakdown.
inline constexpr Color SourceLossColor{210, 108, 108, 255};

/// "+5" for a gain, "-5" for a loss and "-" for nothing.
std::string FormatSourceDelta(const CombatNumber& value);

/// Green for a gain, the loss colour for a loss, dim for anything else: a zero's "-" and unsigned values.
Color GetSourceDeltaColor(std::string_view displayValue);

}  // namespace zuvazoved::ui
