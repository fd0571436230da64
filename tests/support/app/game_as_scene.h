#pragma once

#include "engine/frame_loop.h"
#include "support/app/game_on_stage.h"

namespace zuvazoved::test {

/// The game object as the scene of a frame loop on the manual clock, as the window runs it.
struct GameAsScene final : engine::Application {
    explicit GameAsScene(GameOnStage& onStage) : world(onStage) {}
    void LoadScene() override { world.Start(); }
    void UnloadScene() override {}
    void KeyPressed(char) override {}
    GameOnStage& world;
};

}  // namespace zuvazoved::test
