#pragma once

#include <functional>

#include "ads/local/local_ad_screen.h"
#include "engine/stage.h"

namespace zuvazoved::ads {

/// The local test ad on screen: a placeholder over everything, in the stage's overlay, which a scene reload leaves
/// alone, as it leaves a real network's own screen. Pass it to the stand-in, and take it back before it goes.
class LocalAdOverlay final : public LocalAdScreen {
public:
    explicit LocalAdOverlay(engine::Stage& adStage) : stage(adStage) {}
    ~LocalAdOverlay() override { Close(); }

    LocalAdOverlay(const LocalAdOverlay&) = delete;
    LocalAdOverlay& operator=(const LocalAdOverlay&) = delete;

    void Show(std::function<void()> closeTapped) override;
    void SetSecondsLeft(int seconds) override;
    void Close() override;

private:
    engine::Stage& stage;
    engine::ElementHandle screen;
    engine::ElementHandle countdown;
};

}  // namespace zuvazoved::ads
