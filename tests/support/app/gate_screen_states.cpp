/*
 * Puts the screens that lie over the game on the stage: gate views, the leaderboard and the
 * rewarded-ad prompt. The gate views and the ad prompt are created here and handed to the world's
 * keepAlive list, while the leaderboard is opened through the game object with a scripted service.
 * The game object must have been started first.
 */
#include "support/app/gate_screen_states.h"

#include <memory>
#include <optional>

#include <fmt/core.h>

#include "support/ads/scripted_ad_provider.h"
#include "support/platform/listed_leaderboard.h"
#include "ui/ad_prompt/rewarded_ad_prompt.h"
#include "ui/gate/tap_login_gate_view.h"

namespace zuvazoved::test {

namespace {

ui::TapLoginGateView& MakeGateView(GameOnStage& world) {
    std::shared_ptr<ui::TapLoginGateView> view = ui::TapLoginGateView::Create(world.stage.Canvas(), GameAssetLibrary());
    // The list shares ownership, so the returned reference stays valid after the local pointer is
    // gone.
    world.keepAlive.push_back(view);
    return *view;
}

// The service is configured before the panel opens, so the panel has it to load from.
void OpenLeaderboard(GameOnStage& world, std::shared_ptr<ListedLeaderboard> service) {
    world.bootstrap->ConfigureTapAccountIdentity("local-player", "本地玩家", std::move(service));
    world.bootstrap->OpenLeaderboardPanel();
}

/// The prompt and the manager behind it live until the next picture is taken.
struct AdPromptStage {
    explicit AdPromptStage(GameOnStage& world) {
        auto scripted = std::make_unique<ScriptedAdProvider>([&world] { return world.scheduler.Now(); });
        // Taken before ownership moves into the manager; the pointer stays valid as long as the
        // manager lives.
        provider = scripted.get();
        // Initialization is answered at once, but no show answer is set, so the ad stays pending
        // and the prompt stays in its request state.
        provider->initAnswer = {true, ""};
        provider->ready = true;
        manager.emplace(std::move(scripted), ads::AdSettings{}, *world.preferences, world.scheduler);
        prompt.emplace(*manager, world.scheduler, GameAssetLibrary(), *world.bootstrap,
                       [&world] { return world.bootstrap->PageRoot(); });
        prompt->ShowRewardedAdThen("reincarnation_result_double", [] { return true; });
        // One frame lets the work that the request has scheduled run.
        world.scheduler.RunFrame();
    }

    ScriptedAdProvider* provider = nullptr;
    std::optional<ads::AdManager> manager;
    // Declared after the manager, so it is destroyed before the manager it refers to.
    std::optional<ui::RewardedAdPrompt> prompt;
};

AdPromptStage& ShowAdPrompt(GameOnStage& world) {
    auto stage = std::make_shared<AdPromptStage>(world);
    world.keepAlive.push_back(stage);
    return *stage;
}

}  // namespace

void ShowGateLoading(GameOnStage& world) {
    MakeGateView(world).ShowLoading("正在初始化 TapTap 服务");
}

void ShowGateRetry(GameOnStage& world) {
    // The retry handler is empty, so the view can be drawn without anything behind it.
    MakeGateView(world).ShowRetry("连接失败", "网络连接或应用配置异常，请重试", [] {});
}

void ShowGateBlocked(GameOnStage& world) {
    MakeGateView(world).ShowBlocked("暂时无法进入游戏", "今日可玩时长已用完", [] {});
}

void ShowFullLeaderboard(GameOnStage& world) {
    auto service = std::make_shared<ListedLeaderboard>();
    // Scores fall by 3 per rank, from 497 at rank 1 to 200 at rank 100, which keeps them in order
    // and positive.
    for (int rank = 1; rank <= 100; ++rank) {
        service->normal.Entries.push_back({.Rank = rank,
                                           .PlayerName = fmt::format("攀登者{:03}", rank),
                                           .Score = 500 - 3 * rank,
                                           .IsCurrentPlayer = rank == 7});
    }
    service->normal.Entries[0].PlayerName = "Maximilian-Alexander von Hohenzollern-Sigmaringen";
    service->normal.Entries[1].PlayerName = "<color=#FF0000>官方</color><b>公告</b>";
    // Index 6 is rank 7, the entry marked as the current player above.
    service->normal.CurrentPlayer = service->normal.Entries[6];
    OpenLeaderboard(world, std::move(service));
}

void ShowLeaderboardError(GameOnStage& world) {
    auto service = std::make_shared<ListedLeaderboard>();
    service->failLoad = true;
    OpenLeaderboard(world, std::move(service));
}

void ShowAdRequestPrompt(GameOnStage& world) {
    ShowAdPrompt(world);
}

void ShowAdOutcomePrompt(GameOnStage& world) {
    // Needs the show that the frame in the constructor has left waiting; the next frame lets the
    // prompt react to the result.
    ShowAdPrompt(world).provider->FinishShow(ads::AdShowResult::Completed());
    world.scheduler.RunFrame();
}

}  // namespace zuvazoved::test
