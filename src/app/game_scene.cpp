#include "app/game_scene.h"

namespace zuvazoved::app {

void GameScene::LoadScene() {
    bootstrap = std::make_unique<DirUdovoBootstrap>(services);
    bootstrap->Activate(services.stage.Canvas());
}

void GameScene::UnloadScene() {
    bootstrap.reset();
}

void GameScene::KeyPressed(char key) {
    if (bootstrap) {
        bootstrap->KeyPressed(key);
    }
}

}  // namespace zuvazoved::app
