/*
 * Sets up and takes down the scene: the game object goes on an inactive gameplay root, and the
 * gate placed over it is started last, once everything it points to exists. Keys pass through the
 * gate's check too.
 */
#include "app/game_scene.h"

namespace zuvazoved::app {

void GameScene::LoadScene() {
    engine::Element& canvas = services.stage.Canvas();
    engine::Element& gameplayRoot = canvas.AddChild("GameplayBootstrapRoot");
    gameplayRoot.active = false;
    bootstrap = std::make_unique<DirUdovoBootstrap>(services);
    // Over the game, so that it takes every tap while it is shown.
    gateView = ui::TapLoginGateView::Create(canvas, services.assets);
    tapGate = std::make_unique<TapAndroidBootstrap>(services.stage, gate.tapSdk, gate.tapSettings, gateView.get(),
                                                    GameplayRoot{&gameplayRoot, bootstrap.get()}, services.files,
                                                    *services.scheduler);
    tapGate->InitializeAndroidAsync();
}

void GameScene::UnloadScene() {
    // Goes in reverse order of creation, because the gate holds plain pointers to the view and the
    // game object.
    tapGate.reset();
    gateView.reset();
    bootstrap.reset();
}

void GameScene::KeyPressed(char key) {
    if (bootstrap && tapGate && !tapGate->BlocksGameplay()) {
        bootstrap->KeyPressed(key);
    }
}

}  // namespace zuvazoved::app
