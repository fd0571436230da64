#pragma once

#include <utility>

#include "ads/ad_settings.h"
#include "base/log.h"

namespace zuvazoved::ads {

/// A line of the manager's log, which the settings can silence.
template <typename... Args>
void Log(const AdSettings& settings, fmt::format_string<Args...> format, Args&&... args) {
    if (settings.verboseLog) {
        LogInfo("[AdManager] {}", fmt::format(format, std::forward<Args>(args)...));
    }
}

}  // namespace zuvazoved::ads
