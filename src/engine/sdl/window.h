#pragma once

#include <string>

#include "engine/frame_loop.h"

namespace zuvazoved::engine {

/// Shows the loop's stage until it quits, the window is closed, or SIGTERM or SIGINT arrives.
/// Throws `std::runtime_error`, with one clear line, when there is no display.
void RunInWindow(const std::string& title, FrameLoop& loop);

}  // namespace zuvazoved::engine
