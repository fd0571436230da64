#pragma once

#include <memory>
#include <optional>

#include "app/dir_udovo_bootstrap.h"
#include "app/tap_android_bootstrap.h"
#include "engine/frame_loop.h"
#include "platform/tap_sdk.h"
#include "ui/gate/tap_login_gate_view.h"

namespace zuvazoved::app {

/// What the scene's gate stands on. It all outlives the scene.
struct GateServices {
    platform::TapSdk& tapSdk;
    /// Absent or incomplete, the gate shows why the game cannot start.
    std::optional<platform::TapSdkSettings> tapSettings;
};

/// The scene that the frame loop loads: the game object on its gameplay root, kept inactive behind the start-up gate
/// until an account may play. A reload makes everything anew, which reads the saves again.
class GameScene final : public engine::Application {
public:
    /// `services` must name the scheduler, and the gate is given the same one.
    GameScene(const GameServices& sceneServices, GateServices gateServices)
        : services(sceneServices), gate(std::move(gateServices)) {}

    void LoadScene() override;
    void UnloadScene() override;

    /// Nothing reaches the game while the gate holds it.
    void KeyPressed(char key) override;

    /// Null before the first frame.
    DirUdovoBootstrap* Bootstrap() const { return bootstrap.get(); }
    TapAndroidBootstrap* Gate() const { return tapGate.get(); }

private:
    GameServices services;
    GateServices gate;
    std::unique_ptr<DirUdovoBootstrap> bootstrap;
    std::unique_ptr<ui::TapLoginGateView> gateView;
    std::unique_ptr<TapAndroidBootstrap> tapGate;
};

}  // namespace zuvazoved::app
