#include "base/log.h"

#include <cstdio>
#include <mutex>
#include <string>

namespace zuvazoved {
namespace {

std::mutex sinkMutex;
LogSink currentSink;

std::string_view LevelPrefix(LogLevel level) {
    return level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
}

}  // namespace

void WriteLog(LogLevel level, std::string_view line) {
    const std::scoped_lock lock(sinkMutex);
    if (currentSink) {
        currentSink(level, line);
        return;
    }
    // Not fmt::print, which throws when standard error is closed or its disk is full.
    std::fputs(fmt::format("{}{}\n", LevelPrefix(level), line).c_str(), stderr);
}

ScopedLogSink::ScopedLogSink(LogSink sink) {
    const std::scoped_lock lock(sinkMutex);
    previous = std::exchange(currentSink, std::move(sink));
}

ScopedLogSink::~ScopedLogSink() {
    const std::scoped_lock lock(sinkMutex);
    currentSink = std::move(previous);
}

}  // namespace zuvazoved
