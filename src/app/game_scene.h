#pragma once

#include <memory>

#include "app/dir_udovo_bootstrap.h"
#include "engine/frame_loop.h"

namespace zuvazoved::app {

/// The scene that the frame loop loads: the game object on the stage's canvas. A reload makes a new one, which
/// reads the saves again.
class GameScene final : public engine::Application {
public:
    explicit GameScene(const GameServices& sceneServices) : services(sceneServices) {}

    void LoadScene() override;
    void UnloadScene() override;
    void KeyPressed(char key) override;

    /// Null before the first frame.
    DirUdovoBootstrap* Bootstrap() const { return bootstrap.get(); }

private:
    GameServices services;
    std::unique_ptr<DirUdovoBootstrap> bootstrap;
};

}  // namespace zuvazoved::app
