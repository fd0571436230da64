#pragma once

#include <memory>
#include <string_view>

#include "engine/asset_library.h"
#include "engine/element.h"
#include "platform/leaderboard_service.h"
#include "state/game.h"
#include "ui/leaderboard/leaderboard_panel_controller.h"

namespace zuvazoved::ui {

/// Opens the leaderboard panel of the page-root template: at once in its loading state, then, after the account's
/// waiting floors have been submitted, with the top of both modes. Nothing that arrives once the opener is gone
/// reaches the panel. Main thread only.
class LeaderboardPanelOpener {
public:
    static constexpr int LoadedEntriesPerMode = 100;

    LeaderboardPanelOpener(Game& owningGame, engine::AssetLibrary& assetLibrary, std::string_view templateName)
        : game(owningGame), assets(assetLibrary), pageRootTemplateName(templateName) {}

    /// Two openings in a row load independently, and the one that finishes last decides what is shown.
    void Open(engine::Element& pageRootTemplateRoot, std::shared_ptr<platform::ITapLeaderboardService> service);

    /// Null until the panel was first opened.
    LeaderboardPanelController* Controller() const { return controller.get(); }

private:
    LeaderboardPanelController* FindController(engine::Element& pageRootTemplateRoot);
    void LoadBothModes(std::shared_ptr<platform::ITapLeaderboardService> service);
    void ShowLoadFailure(const platform::TapFailure& failure);

    Game& game;
    engine::AssetLibrary& assets;
    std::string_view pageRootTemplateName;
    std::unique_ptr<LeaderboardPanelController> controller;
    std::shared_ptr<char> lifetime = std::make_shared<char>();
};

}  // namespace zuvazoved::ui
