#include "ui/panels/mercenary_texts.h"

#include <cmath>

namespace zuvazoved::ui {

int OutputPercentage(float outputMul) {
    // The product stays in single precision; nearbyint rounds a half to even in the default rounding mode.
    const float percent = outputMul * 100.0f;
    return static_cast<int>(std::nearbyint(percent));
}

}  // namespace zuvazoved::ui
