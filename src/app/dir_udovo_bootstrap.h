#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "ads/ad_manager.h"
#include "base/clock.h"
#include "base/file_store.h"
#include "base/preferences.h"
#include "base/random.h"
#include "core/navigation.h"
#include "engine/asset_library.h"
#include "engine/audio.h"
#include "engine/element.h"
#include "engine/stage.h"
#include "engine/tasks/task_scope.h"
#include "platform/leaderboard_service.h"
#include "state/game.h"
#include "ui/ad_prompt/rewarded_ad_prompt.h"
#include "ui/audio/vantor_bgm_player.h"
#include "ui/audio/vantor_sfx_player.h"
#include "ui/leaderboard/leaderboard_panel_opener.h"
#include "ui/page_context.h"

namespace zuvazoved::app {

/// What the game object is given by whoever loads the scene. All of it outlives the object.
struct GameServices {
    Random& random;
    const Clock& clock;
    FileStore& files;
    Preferences& preferences;
    engine::AssetLibrary& assets;
    engine::Stage& stage;
    engine::Audio& audio;
    /// Both or neither: without them there are no rewarded ads in this scene.
    engine::TaskScheduler* scheduler = nullptr;
    ads::AdManager* adManager = nullptr;
};

/// The one game object: it owns the game's state, shows it, and answers what the game asks of its host.
/// It lives as long as the scene. Main thread only.
class DirUdovoBootstrap final : public GameHost {
public:
    static constexpr std::string_view PageRootTemplateName = "page_root";
    static constexpr std::string_view RuntimeGeneratedContentName = "RuntimeGeneratedContent";

    explicit DirUdovoBootstrap(const GameServices& services);
    ~DirUdovoBootstrap() override;

    DirUdovoBootstrap(const DirUdovoBootstrap&) = delete;
    DirUdovoBootstrap& operator=(const DirUdovoBootstrap&) = delete;

    /// Builds the page root under `canvas`, loads the saves and shows the main menu. Once per scene; the account
    /// key must be set before.
    void Activate(engine::Element& canvas);

    void Render() override;
    void PlaySfx(SfxCue cue) override;
    void ShowRewardedAdThen(std::string_view scene, std::function<bool()> rewardedAction) override;
    void RecordLeaderboardFloorReached() override;

    /// The account that the gate has let in. Before start-up it is taken as it is; later, true means that another
    /// account has signed in, and then this object keeps the old one, for the scene is about to be reloaded.
    bool ConfigureTapAccountIdentity(std::string_view openId, std::string_view displayName,
                                     std::shared_ptr<platform::ITapLeaderboardService> leaderboardService);

    /// Blank becomes the default name. A new name shows at once.
    void SetPlayerDisplayName(std::string_view displayName);

    /// The title menu's leaderboard button.
    void OpenLeaderboardPanel();

    /// From now on the object shows, saves and hears nothing more: the scene is reloaded for another account.
    void RetireForSceneReload();

    const std::shared_ptr<platform::ITapLeaderboardService>& TapLeaderboardService() const {
        return tapLeaderboardService;
    }
    ui::LeaderboardPanelController* LeaderboardPanel() const {
        return leaderboardPanelLoader ? leaderboardPanelLoader->Controller() : nullptr;
    }

    /// Of the page keys pressed before the next frame, that frame acts on the first in the keys' order.
    void KeyPressed(char key);

    void LoadAudioSettings();
    void ApplyAudioSettings();
    void SaveAudioSettings();
    void UpdateBackgroundMusicForCurrentState();

    Game& GetGame() { return game; }
    const Game& GetGame() const { return game; }
    bool IsAwakeCompleted() const { return game.shell.awakeCompleted; }
    engine::Element* PageRootTemplateRoot() const { return pageRootTemplateRoot.Get(); }
    engine::Element* PageRoot() const { return pageRoot.Get(); }

    // Seams that the scene fills: the ads, the leaderboard and its panel. Unset, an ad request is refused with a
    // footer message and nothing is recorded.
    std::function<void(std::string_view scene, std::function<bool()> rewardedAction)> rewardedAdShower;
    std::function<void()> leaderboardFloorRecorder;
    std::function<void()> leaderboardPanelOpener;

    // Switches of the scene.
    bool usePageRootPrefab = true;
    bool usePagePrefabs = true;
    ui::PagePrefabs pagePrefabs;

private:
    void BuildRoot(engine::Element& canvas);
    engine::Element* InstantiatePageRootTemplate(engine::Element& canvas);
    ui::PageContext MakePageContext();
    void BindCurrentPage(ui::PageContext& context);

    void PreloadAdsOnStartup();

    engine::AssetLibrary& assets;
    engine::Stage& stage;
    engine::Audio& audio;
    Preferences& preferences;
    engine::TaskScheduler* scheduler;
    ads::AdManager* adManager;
    const Clock& clock;
    Game game;
    std::optional<ui::VantorBgmPlayer> bgmPlayer;
    std::optional<ui::VantorSfxPlayer> sfxPlayer;
    std::shared_ptr<platform::ITapLeaderboardService> tapLeaderboardService;
    std::unique_ptr<ui::RewardedAdPrompt> adPrompt;
    std::optional<ui::LeaderboardPanelOpener> leaderboardPanelLoader;
    bool retired = false;
    engine::ElementHandle pageRootTemplateRoot;
    engine::ElementHandle pageRoot;
    bool rendering = false;
    std::vector<DebugKey> pressedKeys;
    /// Only with a scheduler; without one a page key acts at once.
    std::optional<engine::TaskScope> tasks;
};

}  // namespace zuvazoved::app
