/*
 * Shows the settlement of a finished run from the result values kept in the shell state, and
 * offers to double the talent points. The offer button and the line confirming the bonus both
 * follow the claimed flag, so a page built after the claim shows the line without the button.
 */
#include "ui/pages/reincarnate_result_page.h"

#include <fmt/core.h>

#include "content/palette.h"
#include "core/run_lifecycle.h"
#include "ui/binding/controls.h"
#include "ui/binding/fill.h"
#include "ui/pages/page_instance.h"

namespace zuvazoved::ui {

bool TryBuildReincarnateResultPageFromPrefab(PageContext& context) {
    engine::Element* page =
        InstantiatePagePrefab(context, context.prefabs.reincarnateResultPagePrefab, "ReincarnateResultPage");
    if (!page) {
        return false;
    }
    Game& game = context.game;
    const ShellState& shell = game.shell;
    const int gain = shell.reincarnateResultTalentPointGain;
    SetPrefabText(page, "ReincarnateResultTitle", "轮回终结", palette::gold);
    SetPrefabText(page, "ReincarnateResultFloor", fmt::format("本轮最高层数: {}", shell.reincarnateResultFloor),
                  palette::textMain);
    SetPrefabText(page, "ReincarnateResultGain", fmt::format("获得天赋点: +{}", gain), palette::gold);
    // The text is set whether or not the bonus was claimed; its visibility is decided further
    // down.
    SetPrefabText(page, "AdBonusClaimed", fmt::format("已领取双倍奖励: +{}", gain), palette::green);
    SetPrefabText(page, "ReincarnateResultBest", fmt::format("历史最高: {} 层", shell.reincarnateResultBestFloor),
                  palette::textDim);
    SetPrefabText(page, "ReincarnateResultRuns", fmt::format("总轮回次数: {}", shell.reincarnateResultTotalRuns),
                  palette::textDim);
    SetPrefabText(page, "ReincarnateResultTalentPoints",
                  fmt::format("当前天赋点: {}", shell.reincarnateResultTalentPoints), palette::gold);

    // With a gain of 6 and no claim yet, the button offers "再+6". A gain of 0 or an earlier claim
    // withdraws the offer.
    const bool available = gain > 0 && !shell.reincarnateResultAdDoubleClaimed;
    engine::Element* adButton = BindPrefabButton(
        game.host, page, "ReincarnateResultAdDouble", [&game] { ClaimReincarnationAdDoubleReward(game); }, available,
        fmt::format("看广告双倍天赋点 (再+{})", gain), palette::textMain, false);
    // An offer that is not available is hidden, not just disabled.
    if (adButton) {
        adButton->active = available;
    }
    SetPrefabObjectActive(page, "AdBonusClaimed", shell.reincarnateResultAdDoubleClaimed);
    BindPrefabButton(
        game.host, page, "ReincarnateResultBack", [&game] { ReturnFromReincarnationResultToMainCity(game); }, true,
        "返回主城", palette::textMain, false, SfxCue::UiConfirm);
    BindPageFooterMessage(game, *page);
    return true;
}

}  // namespace zuvazoved::ui
