#pragma once

// What the mercenary panel and the tavern popup both show of a mercenary's quality.
namespace zuvazoved::ui {

/// The output multiplier in percent, to the nearest whole number and a half to the even one: 0.58 gives 58.
int OutputPercentage(float outputMul);

}  // namespace zuvazoved::ui
