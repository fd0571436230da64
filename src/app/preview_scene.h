#pragma once

#include "engine/frame_loop.h"

namespace zuvazoved::app {

/// Shows the title page while the game is not wired in: the template pages/main_menu when there is one, else the
/// bare backdrop with the game's name.
class PreviewScene final : public engine::Application {
public:
    explicit PreviewScene(engine::Stage& shownStage) : stage(shownStage) {}

    void LoadScene() override;
    void UnloadScene() override {}
    void KeyPressed(char) override {}

private:
    engine::Stage& stage;
};

}  // namespace zuvazoved::app
