/*
 * Moves a run through its talent choices by changing the selected talents, the pick flags and the
 * current page. OnTalentSelected dispatches on those flags: an active floor pick comes before an
 * extra pick, and that before a startup round. The three pick paths drop the stored candidates,
 * and the floor and extra paths then save the run. TryResolveEmptyTalentPickState closes a pick
 * through the same flags when there is nothing to offer.
 */
#include "core/talent_pick.h"

#include <set>
#include <string>

#include <fmt/core.h>

#include "base/log.h"
#include "content/classes.h"
#include "core/floors.h"
#include "core/navigation.h"
#include "core/save/run_save.h"
#include "core/talent_rolls.h"
#include "rules/character/skill_loadout.h"
#include "state/queries.h"

namespace zuvazoved {
namespace {

constexpr std::string_view ExtraPickUnavailableMessage = "额外天赋选择已经使用或当前不可用。";

/// The talent joins the run, and its name is no longer barred.
void AddPickedTalent(Game& game, const TalentOption& talent) {
    game.character.selectedTalents.push_back(talent);
    UpdatePermanentTalentPityAfterSelection(game, talent);
    game.character.disabledTalentNames.erase(talent.Name);
}

// Reads the last element without a check, so callers must first make sure that the selection is
// not empty.
void RemoveLastTalent(Game& game) {
    CharacterState& character = game.character;
    const std::string name(character.selectedTalents.back().Name);
    character.selectedTalents.pop_back();
    character.disabledTalentNames.erase(name);
    ClearTalentCandidates(game);
}

void ShowPage(Game& game, ScreenPage page, std::string message) {
    game.shell.currentPage = page;
    game.shell.footerMessage = std::move(message);
}

// Unlike AddPickedTalent, this also applies the talent's immediate reward, since the run is
// already being played.
void PickOnFloor(Game& game, const TalentOption& talent) {
    RunState& run = game.run;
    game.character.selectedTalents.push_back(talent);
    ApplyImmediateTalentReward(game, talent);
    UpdatePermanentTalentPityAfterSelection(game, talent);
    game.character.disabledTalentNames.erase(talent.Name);
    // Must run before the floor is reset to 0 below. In the other order a pick on floor 5 would be
    // recorded as floor 1, and ShouldPickFloorTalent would offer floor 5 again.
    run.talentPickedFloors.insert(std::max(1, run.floorTalentPickFloor));
    run.floorTalentPickActive = false;
    run.floorTalentPickFloor = 0;
    ClearTalentCandidates(game);
    ShowPage(game, ScreenPage::FloorEvent,
             fmt::format("已觉醒天赋【{}】，继续探索第 {} 层。", talent.Name, run.runFloor));
    SaveRunStateToDisk(game, false);
}

void PickExtra(Game& game, const TalentOption& talent) {
    AddPickedTalent(game, talent);
    game.run.startupExtraTalentPickActive = false;
    ClearTalentCandidates(game);
    ShowPage(game, ScreenPage::TalentConfirm, fmt::format("额外天赋【{}】已加入本局。", talent.Name));
    SaveRunStateToDisk(game, false);
}

/// Startup rounds are not saved: the run has no class yet, and a new adventure starts them afresh.
void PickInStartupRound(Game& game, const TalentOption& talent) {
    AddPickedTalent(game, talent);
    ClearTalentCandidates(game);
    // Read after the talent has joined, because the talent itself may raise the requirement:
    // picked first, the one with the extra round leaves the player at 1 of 4 instead of 1 of 3.
    const int required = GetRequiredStartupTalentCount(game);
    const int selected = Count(game.character.selectedTalents);
    if (selected < required) {
        ShowPage(game, ScreenPage::Talent,
                 fmt::format("已选择天赋【{}】。进入第 {} 轮选择。", talent.Name, selected + 1));
        return;
    }
    ShowPage(game, ScreenPage::TalentConfirm,
             fmt::format("{} 轮天赋选择完成: {}。请确认后继续。", required, BuildTalentSummary(game)));
}

// A run with a class goes back to exploring. Without one, the number of talents decides whether
// the startup rounds go on or are ready to be confirmed.
ScreenPage GetPageAfterSkippedFloorPick(const Game& game) {
    if (game.character.HasClass()) {
        return ScreenPage::FloorEvent;
    }
    return Count(game.character.selectedTalents) >= GetRequiredStartupTalentCount(game) ? ScreenPage::TalentConfirm
                                                                                        : ScreenPage::Talent;
}

}  // namespace

void ClearTalentCandidates(Game& game) {
    game.run.currentTalentCandidates.clear();
    // No round has the key -1: startup keys count from 0 and floor keys from 1000. The stored set
    // therefore cannot match until GetCurrentTalentOptions has drawn again.
    game.run.currentTalentCandidateRound = -1;
}

void CancelFloorTalentPick(Game& game) {
    game.run.floorTalentPickActive = false;
    game.run.floorTalentPickFloor = 0;
    ClearTalentCandidates(game);
}

// The talent is taken by value because it may come from the candidate list, which the handlers
// clear before they put its name into the footer message.
void OnTalentSelected(Game& game, TalentOption talent) {
    const RunState& run = game.run;
    if (run.floorTalentPickActive) {
        PickOnFloor(game, talent);
    } else if (run.startupExtraTalentPickActive) {
        PickExtra(game, talent);
    } else if (Count(game.character.selectedTalents) < GetRequiredStartupTalentCount(game)) {
        PickInStartupRound(game, talent);
    } else {
        // Reached when no pick is open and the startup rounds are full, for example by a second
        // click; the talent is ignored.
        ShowPage(game, ScreenPage::TalentConfirm, "开局天赋已经选完，请在确认页继续。");
    }
    game.host.Render();
}

void UndoTalentSelection(Game& game) {
    if (game.character.selectedTalents.empty()) {
        game.shell.footerMessage = "当前没有可撤回的天赋选择。";
    } else {
        // The name is copied out first, since the footer needs it after the talent has left the
        // list.
        const std::string name(game.character.selectedTalents.back().Name);
        RemoveLastTalent(game);
        game.shell.footerMessage = fmt::format("已撤回天赋【{}】。你可以重新选择这一轮。", name);
    }
    game.host.Render();
}

void ReturnToTalentSelectionForLastTalent(Game& game) {
    // With three talents the last one is dropped, which leaves two and reopens the third round.
    // With two or fewer a round is still open, and nothing is removed.
    if (game.character.selectedTalents.size() > 2) {
        RemoveLastTalent(game);
        game.shell.footerMessage = "返回天赋页，你可以重新选择第三轮天赋。";
    } else {
        game.shell.footerMessage = "返回天赋页，你可以继续补完或调整三轮选择。";
    }
    game.shell.activeFooterPanel = FooterFeaturePanel::None;
    game.shell.quickSelectSettingsOpen = false;
    game.shell.reincarnateConfirmOpen = false;
    game.shell.currentPage = ScreenPage::Talent;
    game.host.Render();
}

void RestartStartupTalentSelection(Game& game) {
    game.character.selectedTalents.clear();
    game.character.disabledTalentNames.clear();
    ClearTalentCandidates(game);
    game.run.startupExtraTalentPickActive = false;
    // Cleared along with the active flag, or CanUseStartupExtraTalentPick would refuse the extra
    // pick after the restart.
    game.run.startupExtraTalentPickUsed = false;
    game.character.selectedClassIndex = -1;
    ShowPage(game, ScreenPage::Talent, "已重新开始开局天赋选择。");
    game.host.Render();
}

void BeginStartupExtraTalentPick(Game& game) {
    // Checked before the ad is requested, so that nobody watches one for a pick that cannot start.
    if (!CanUseStartupExtraTalentPick(game)) {
        game.shell.footerMessage = ExtraPickUnavailableMessage;
        game.host.Render();
        return;
    }
    // The callback holds the game by reference, so the game must outlive the ad request.
    game.host.ShowRewardedAdThen("startup_extra_talent",
                                 [&game] { return BeginStartupExtraTalentPickAfterReward(game); });
}

bool BeginStartupExtraTalentPickAfterReward(Game& game) {
    // The run may have changed while the ad was showing, for instance by choosing a class, so the
    // conditions are tested again.
    if (!CanUseStartupExtraTalentPick(game)) {
        game.shell.footerMessage = ExtraPickUnavailableMessage;
        game.host.Render();
        return false;
    }
    game.run.startupExtraTalentPickActive = true;
    // Set when the pick starts rather than when a talent is chosen. CancelStartupExtraTalentPick
    // leaves it set, and a cancelled pick is not offered a second time.
    game.run.startupExtraTalentPickUsed = true;
    ClearTalentCandidates(game);
    // Passes false for `persist` because the save below covers both outcomes. If the pick ended at
    // once, the page and message are already set and must not be overwritten.
    const bool endedAtOnce = TryResolveEmptyTalentPickState(game, false);
    if (!endedAtOnce) {
        ShowPage(game, ScreenPage::Talent, "广告奖励已确认，请额外选择 1 个天赋。");
    }
    SaveRunStateToDisk(game, false);
    game.host.Render();
    return !endedAtOnce;
}

void CancelStartupExtraTalentPick(Game& game) {
    game.run.startupExtraTalentPickActive = false;
    ClearTalentCandidates(game);
    ShowPage(game, ScreenPage::TalentConfirm, "已返回天赋确认页。");
    game.host.Render();
}

void ContinueToClassSelection(Game& game) {
    if (!TryNavigate(game, ScreenPage::ClassSelect)) {
        game.shell.footerMessage = "请先完成三轮天赋选择。";
        game.host.Render();
    }
}

void SelectClass(Game& game, int classIndex) {
    if (!IsValidIndex(ClassOptions(), classIndex)) {
        return;
    }
    // The class is stored before the calls below, which set up the loadout and the first floor for
    // it.
    game.character.selectedClassIndex = classIndex;
    game.run.combatAdReviveCount = 0;
    ResetLoadoutForSelectedClass(game);
    game.character.runSkillPoints = game.character.availableSkillPoints;
    InitializeFloorExploration(game, true);
    // The skill tree is the fallback page when navigation to the floor is refused.
    if (!TryNavigate(game, ScreenPage::FloorEvent)) {
        TryNavigate(game, ScreenPage::SkillTree);
    }
}

bool TryResolveEmptyTalentPickState(Game& game, bool persist) {
    RunState& run = game.run;
    if (!run.floorTalentPickActive && !run.startupExtraTalentPickActive) {
        return false;
    }
    // This call is more than a test: if the round has no stored set it draws one, and that set is
    // what the talent page then shows.
    if (!GetCurrentTalentOptions(game).empty()) {
        return false;
    }
    ClearTalentCandidates(game);
    if (run.floorTalentPickActive) {
        // A missing pick floor falls back to the floor the run is on: with 0 stored and the run on
        // floor 10, floor 10 is recorded. Recording a skipped floor matters as much as a picked
        // one, since otherwise ShouldPickFloorTalent would ask for it again.
        const int floor = std::max(1, run.floorTalentPickFloor > 0 ? run.floorTalentPickFloor : run.runFloor);
        run.talentPickedFloors.insert(floor);
        run.floorTalentPickActive = false;
        run.floorTalentPickFloor = 0;
        game.shell.CloseOverlays();
        ShowPage(game, GetPageAfterSkippedFloorPick(game),
                 fmt::format("第 {} 层天赋觉醒已跳过：没有可选择的新天赋。", floor));
    } else {
        run.startupExtraTalentPickActive = false;
        run.startupExtraTalentPickUsed = true;
        ShowPage(game, ScreenPage::TalentConfirm, "没有可选择的新天赋，额外天赋选择已自动结束。");
    }
    if (persist) {
        SaveRunStateToDisk(game, false);
    }
    return true;
}

bool EnsureEnteredRunHasStartupTalents(Game& game) {
    CharacterState& character = game.character;
    if (!character.HasClass() || character.selectedTalents.size() > 2) {
        return false;
    }
    std::set<std::string_view> used;
    for (const TalentOption& talent : character.selectedTalents) {
        if (!talent.Name.empty()) {
            used.emplace(talent.Name);
        }
    }
    bool added = false;
    // Mirrors the startup rounds, whose first draw uses the hidden talents. An empty selection is
    // filled with one hidden and two normal talents, and a selection of one with two normal ones.
    if (character.selectedTalents.empty()) {
        added = TryAddFirstUnusedStartupTalent(game, HiddenTalents(), used);
    }
    // The loop also ends when the pool has no unused talent left for this class, as the helper
    // then returns false.
    while (Count(character.selectedTalents) < MinimumStartupTalentCount &&
           TryAddFirstUnusedStartupTalent(game, NormalTalentPool(), used)) {
        added = true;
    }
    if (Count(character.selectedTalents) < MinimumStartupTalentCount) {
        // Only logged; the run carries on with fewer talents.
        LogError(
            "[ZuvazoVed] Entered run has fewer than three startup talents and no fallback talents were available.");
    }
    return added;
}

}  // namespace zuvazoved
