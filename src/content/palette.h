/*
 * Names the interface colours as compile-time constants, inline so that every source file
 * including the header shares a single definition of each.
 */
#pragma once

#include "base/color.h"

namespace zuvazoved::palette {

inline constexpr Color bgDark = Color::FromRgb(0x1B120B);
inline constexpr Color bgPanel = Color::FromRgb(0x3E2B19);
inline constexpr Color bgPanelSoft = Color::FromRgb(0x291F17);
inline constexpr Color bgPanelMuted = Color::FromRgb(0x211E1B);
inline constexpr Color gold = Color::FromRgb(0xD8A540);
inline constexpr Color goldSoft = Color::FromRgb(0x916828);
inline constexpr Color textMain = Color::FromRgb(0xECE0CF);
inline constexpr Color textDim = Color::FromRgb(0xB19F85);
// The passive skill descriptions spell out this green, the red and the blue again as literal color
// tags, such as #54D35E, so a new value here does not recolour that text.
inline constexpr Color green = Color::FromRgb(0x54D35E);
inline constexpr Color red = Color::FromRgb(0xE6563D);
inline constexpr Color blue = Color::FromRgb(0x599CF0);

}  // namespace zuvazoved::palette
