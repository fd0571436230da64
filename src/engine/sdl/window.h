#pragma once

#include <string>

#include "engine/frame_loop.h"

namespace zuvazoved::engine {

struct WindowOptions {
    /// A phone has no keyboard: keys reach the loop only when asked for.
    bool passKeys = false;
};

/// From now on SIGTERM and SIGINT end `RunInWindow` cleanly rather than the process, also while the game starts.
/// A signal that came before is forgotten. `RunInWindow` calls it unless it was called already.
void CatchStopSignals();

/// Shows the loop's stage until it quits, the window is closed, or SIGTERM or SIGINT arrives.
/// Throws `std::runtime_error`, with one clear line, when there is no display.
void RunInWindow(const std::string& title, FrameLoop& loop, const WindowOptions& options = {});

}  // namespace zuvazoved::engine
