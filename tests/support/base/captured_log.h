#pragma once

#include <string>
#include <vector>

#include "base/log.h"

namespace zuvazoved::test {

/// Collects the log, by level, for as long as it lives.
struct CapturedLog {
    std::vector<std::string> infos;
    std::vector<std::string> warnings;
    std::vector<std::string> errors;

    ScopedLogSink sink{[this](LogLevel level, std::string_view line) {
        (level == LogLevel::Error ? errors : level == LogLevel::Warning ? warnings : infos).emplace_back(line);
    }};
};

}  // namespace zuvazoved::test
