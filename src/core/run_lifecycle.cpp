/*
 * Starts runs and settles them, for the normal and the hardcore mode. Starting clears the mode's
 * save and resets the run draft, first on entering the city and again on departing for the talent
 * page. Both endings, reincarnation and defeat, go through CompleteRunSettlement, which saves the
 * new records before it resets anything. The normal mode then shows a result page whose points can
 * be doubled once by an ad; the hardcore mode returns to the main menu without points.
 */
#include "core/run_lifecycle.h"

#include <algorithm>
#include <cstdint>

#include <fmt/core.h>

#include "base/saturating.h"
#include "core/navigation.h"
#include "core/run_reset.h"
#include "core/save/meta_save.h"
#include "core/save/run_save.h"
#include "core/save/settlement_save.h"

namespace zuvazoved {
namespace {

void EnterHardcoreMode(Game& game) {
    game.meta.metaHasEnteredHardcoreMode = true;
    SaveMetaProgress(game);
}

void ShowPage(Game& game, ScreenPage page, std::string message) {
    game.shell.currentPage = page;
    game.shell.footerMessage = std::move(message);
    game.host.Render();
}

/// Only a strictly higher floor replaces the best one, and with it the class that reached it.
void RecordBest(int& bestFloor, int& bestClassIndex, int floor, int classIndex) {
    if (bestFloor < floor) {
        bestFloor = floor;
        bestClassIndex = classIndex;
    }
}

// Works on a copy, so a settlement that cannot be saved leaves the current meta progress as it
// was.
MetaProgress BuildSettledMetaProgress(const Game& game, int floor) {
    MetaProgress settled = game.meta;
    const int classIndex = game.character.selectedClassIndex;
    if (game.shell.currentRunHardcoreMode) {
        settled.metaHasEnteredHardcoreMode = true;
        Increase(settled.metaHardcoreTotalRuns);
        RecordBest(settled.metaHardcoreBestFloor, settled.metaHardcoreBestClassIndex, floor, classIndex);
    } else {
        Increase(settled.metaTotalRuns);
        // Only the normal mode earns talent points, and each mode counts its own runs and best
        // floor.
        Increase(settled.metaTalentPoints, CalculateReincarnationTalentPointGain(floor));
        RecordBest(settled.metaBestFloor, settled.metaBestClassIndex, floor, classIndex);
    }
    return settled;
}

// Reads the totals from the meta progress, so it must run after the settlement was saved. The
// values are kept in the shell because the run itself is reset next.
void FillSettlementResult(Game& game, int floor) {
    ShellState& shell = game.shell;
    shell.reincarnateResultTalentPointGain = CalculateReincarnationTalentPointGain(floor);
    shell.reincarnateResultFloor = floor;
    shell.reincarnateResultBestFloor = game.meta.metaBestFloor;
    shell.reincarnateResultTotalRuns = game.meta.metaTotalRuns;
    shell.reincarnateResultTalentPoints = game.meta.metaTalentPoints;
    // Each new result opens the ad reward again.
    shell.reincarnateResultAdDoubleClaimed = false;
}

}  // namespace

void StartNewAdventureFromMainMenu(Game& game, bool hardcoreMode) {
    // Set first: the reset that follows builds the draft for the current mode.
    game.shell.currentRunHardcoreMode = hardcoreMode;
    if (hardcoreMode) {
        EnterHardcoreMode(game);
    }
    ClearRunSaveFile(game, hardcoreMode);
    ResetRunDraftForNewAdventure(game);
    ShowPage(game, ScreenPage::MainCity,
             hardcoreMode ? "已进入硬核模式：无局外永久强化、无天赋强化，存档与普通模式独立。"
                          : "已进入主城：底部功能入口暂作占位，后续逐步接入。");
}

void EnterHardcoreModeFromMainMenu(Game& game) {
    StartNewAdventureFromMainMenu(game, true);
}

void RestartHardcoreModeFromMainMenu(Game& game) {
    StartNewAdventureFromMainMenu(game, true);
}

bool HasContinuableProgress(const Game& game, bool hardcoreMode) {
    if (HasRunSaveFile(game, hardcoreMode)) {
        return true;
    }
    return game.shell.currentRunHardcoreMode == hardcoreMode &&
           (game.character.HasClass() || !game.character.selectedTalents.empty());
}

void DepartFromMainCity(Game& game) {
    const bool hardcore = game.shell.currentRunHardcoreMode;
    ClearRunSaveFile(game, hardcore);
    ResetRunDraftForNewAdventure(game);
    // Comes after the reset, so the floor reported is that of the fresh run. The settlement
    // reports before its reset, for the floor the run reached.
    game.host.RecordLeaderboardFloorReached();
    ShowPage(game, ScreenPage::Talent,
             hardcore ? "新的硬核冒险已经开始，请先完成三轮天赋选择。" : "新的冒险已经开始，请先完成三轮天赋选择。");
}

void PerformReincarnation(Game& game) {
    CompleteRunSettlement(game, "转生完成", "硬核冒险结束");
}

void SettleDefeatedRunToMainCity(Game& game) {
    CompleteRunSettlement(game, "轮回终结", "硬核冒险结束");
}

void CompleteRunSettlement(Game& game, std::string_view normalFooterPrefix, std::string_view hardcoreFooterPrefix) {
    // Kept in a local because the reset below clears the run while the footer still names the
    // floor. A floor below 1 counts as 1.
    const int floor = std::max(1, game.run.runFloor);
    game.host.RecordLeaderboardFloorReached();

    // The new records and the end of the run's save are one step: when it fails, the run stays as it was and the
    // reward is still to be had, once.
    const SaveOutcome saved = SaveSettlement(game, BuildSettledMetaProgress(game, floor));
    if (!saved) {
        game.shell.footerMessage = saved.failureText;
        game.host.Render();
        return;
    }

    const bool hardcore = game.shell.currentRunHardcoreMode;
    if (!hardcore) {
        // The hardcore mode has no result page, so the last normal result is left alone.
        FillSettlementResult(game, floor);
    }
    ResetRunDraftForNewAdventure(game);
    game.shell.quickSelectSettingsOpen = false;
    game.shell.reincarnateConfirmOpen = false;
    if (hardcore) {
        ShowPage(game, ScreenPage::MainMenu,
                 fmt::format("{}：本轮到达第 {} 层，已记录硬核成绩，不获得天赋点。", hardcoreFooterPrefix, floor));
        return;
    }
    ShowPage(game, ScreenPage::ReincarnateResult,
             fmt::format("{}：本轮到达第 {} 层，获得 +{} 天赋点，当前累计 {} 点。", normalFooterPrefix, floor,
                         game.shell.reincarnateResultTalentPointGain, game.meta.metaTalentPoints));
}

int CalculateReincarnationTalentPointGain(int floor) {
    // 5 × (1 + 2 + … + q) for the whole groups of five floors, then q + 1 for each floor of the last group.
    const std::int64_t floors = std::max(1, floor);
    // Subtracting one keeps floor 5 in the first group. Floor 12 gives 2 whole groups: 5 × 2 × 3 /
    // 2 = 15 points, plus 3 for each of the 2 remaining floors, 21 in all.
    const std::int64_t groups = (floors - 1) / 5;
    return SaturateToInt(5 * groups * (groups + 1) / 2 + (groups + 1) * (floors - 5 * groups));
}

void ClaimReincarnationAdDoubleReward(Game& game) {
    const ShellState& shell = game.shell;
    if (shell.reincarnateResultAdDoubleClaimed || shell.reincarnateResultTalentPointGain <= 0) {
        return;
    }
    // The callback holds the game by reference, so the game must outlive the ad.
    game.host.ShowRewardedAdThen("reincarnation_result_double",
                                 [&game] { return ClaimReincarnationAdDoubleRewardAfterReward(game); });
}

bool ClaimReincarnationAdDoubleRewardAfterReward(Game& game) {
    ShellState& shell = game.shell;
    const int gain = shell.reincarnateResultTalentPointGain;
    // Checked again because the state may have changed between the request and the reward. This
    // refusal redraws, unlike the one before the ad.
    if (shell.reincarnateResultAdDoubleClaimed || gain <= 0) {
        game.host.Render();
        return false;
    }
    // The settlement already paid the gain once, so adding it again doubles it: 21 points become
    // 42.
    Increase(game.meta.metaTalentPoints, gain);
    shell.reincarnateResultTalentPoints = game.meta.metaTalentPoints;
    shell.reincarnateResultAdDoubleClaimed = true;
    const SaveOutcome saved = SaveMetaProgress(game);
    shell.footerMessage = saved.MessageOr(fmt::format("已领取广告双倍奖励，额外获得 +{} 天赋点。", gain));
    game.host.Render();
    return true;
}

void ReturnFromReincarnationResultToMainCity(Game& game) {
    ShowPage(game, ScreenPage::MainCity, GetPageEnterMessage(game, ScreenPage::MainCity));
}

}  // namespace zuvazoved
