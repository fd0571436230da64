#pragma once

namespace zuvazoved::ui {

/// A marker of the scene that only reports, when it becomes active, that the game's flow was brought in.
struct VantorFlowBootstrap {
    void Activate() const;
};

}  // namespace zuvazoved::ui
