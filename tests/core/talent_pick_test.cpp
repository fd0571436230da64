/*
 * Plays startup talent selection, the extra pick paid for with an ad, floor picks and class
 * selection, and checks the resulting page, footer, talents and save file. Every test gets a fresh
 * TestGame: the free functions change its game, while files and host record what reached storage
 * and the platform. Picks all go through OnTalentSelected, which tells from the run's state
 * whether the talent belongs to a startup round, the extra pick or a floor. Setup order therefore
 * matters: three startup talents come before the extra pick, and a class before a floor pick.
 */
#include "core/talent_pick.h"

#include <gtest/gtest.h>

#include "core/floors.h"
#include "core/talent_rolls.h"
#include "support/core/run_fixture.h"
#include "support/state/test_game.h"

namespace zuvazoved::test {
namespace {

struct TalentPick : testing::Test, TestGame {
    // The candidates are fetched again on each call, so calling this repeatedly walks through the
    // rounds: a pick moves the game on and the next call sees the new round's list.
    void PickFirstCandidate() { OnTalentSelected(game, GetCurrentTalentOptions(game).front()); }
};

TEST_F(TalentPick, ThreeStartupRoundsLeadToTheConfirmationWithoutSaving) {
    PickFirstCandidate();
    EXPECT_EQ(game.character.selectedTalents[0].Rarity.Text(), "超神级");
    EXPECT_EQ(game.shell.currentPage, ScreenPage::Talent);
    EXPECT_TRUE(game.shell.footerMessage.ends_with("。进入第 2 轮选择。")) << game.shell.footerMessage;
    PickFirstCandidate();
    PickFirstCandidate();
    EXPECT_EQ(game.shell.currentPage, ScreenPage::TalentConfirm);
    EXPECT_TRUE(game.shell.footerMessage.starts_with("3 轮天赋选择完成: 已选天赋：")) << game.shell.footerMessage;
    // Three startup picks alone leave no run save behind; the extra pick and the choice of a class
    // do, as the tests below check.
    EXPECT_FALSE(files.Exists("zuvazoved_run_save.json"));

    // With all three rounds done a fourth pick is refused: the talent is not added and only the
    // footer answers. The talent comes straight from the pool, so the refusal does not hang on a
    // candidate list.
    OnTalentSelected(game, NormalTalentPool().back());
    EXPECT_EQ(game.character.selectedTalents.size(), 3u);
    EXPECT_EQ(game.shell.footerMessage, "开局天赋已经选完，请在确认页继续。");
}

TEST_F(TalentPick, UndoAndBackDrawTheRoundAnew) {
    PickFirstCandidate();
    UndoTalentSelection(game);
    EXPECT_TRUE(game.character.selectedTalents.empty());
    // -1 means that no round's candidates are held, which makes the next request draw again. As
    // the selection is empty too, that draw is for the first round and offers the top rarity.
    EXPECT_EQ(game.run.currentTalentCandidateRound, -1);
    EXPECT_EQ(GetCurrentTalentOptions(game).front().Rarity.Text(), "超神级");

    UndoTalentSelection(game);
    EXPECT_EQ(game.shell.footerMessage, "当前没有可撤回的天赋选择。");

    SelectStartupTalents(game);
    // Going back takes off the last of the three talents and reopens its round, leaving the first
    // two in place.
    ReturnToTalentSelectionForLastTalent(game);
    EXPECT_EQ(game.character.selectedTalents.size(), 2u);
    EXPECT_EQ(game.shell.footerMessage, "返回天赋页，你可以重新选择第三轮天赋。");
    EXPECT_EQ(game.shell.currentPage, ScreenPage::Talent);
}

TEST_F(TalentPick, TheExtraPickIsPaidByAnAdAndGrantedOnce) {
    SelectStartupTalents(game);
    BeginStartupExtraTalentPick(game);
    ASSERT_EQ(host.adScene, "startup_extra_talent");
    EXPECT_FALSE(game.run.startupExtraTalentPickActive) << "nothing happens before the ad ends";

    // The host keeps the reward callback, so the test plays the end of the ad by calling it. Its
    // result tells whether the reward was applied.
    EXPECT_TRUE(host.adReward());
    EXPECT_EQ(game.shell.currentPage, ScreenPage::Talent);
    EXPECT_EQ(game.shell.footerMessage, "广告奖励已确认，请额外选择 1 个天赋。");
    EXPECT_FALSE(host.adReward()) << "a second reward no longer applies";

    PickFirstCandidate();
    EXPECT_EQ(game.character.selectedTalents.size(), 4u);
    EXPECT_EQ(game.shell.currentPage, ScreenPage::TalentConfirm);
    EXPECT_TRUE(files.Exists("zuvazoved_run_save.json"));

    RestartStartupTalentSelection(game);
    SelectStartupTalents(game);
    EXPECT_TRUE(CanUseStartupExtraTalentPick(game)) << "a reroll makes it available again";

    BeginStartupExtraTalentPick(game);
    ASSERT_TRUE(host.adReward());
    // Cancelling after the reward keeps the three startup talents but uses up the pick, so the
    // next attempt only sets the footer.
    CancelStartupExtraTalentPick(game);
    EXPECT_EQ(game.shell.currentPage, ScreenPage::TalentConfirm);
    EXPECT_EQ(game.shell.footerMessage, "已返回天赋确认页。");
    EXPECT_EQ(game.character.selectedTalents.size(), 3u);
    EXPECT_FALSE(CanUseStartupExtraTalentPick(game)) << "a cancelled pick is spent";
    BeginStartupExtraTalentPick(game);
    EXPECT_EQ(game.shell.footerMessage, "额外天赋选择已经使用或当前不可用。");
}

TEST_F(TalentPick, AFloorPickGrantsItsRewardAtOnceAndMarksTheFloor) {
    StartRunWithClass(game);
    game.run.runFloor = 5;
    ASSERT_TRUE(TryBeginFloorTalentPick(game));
    // Gold is read after the class start, which grants gold of its own, so the comparison sees
    // just the 100 from the talent.
    const int gold = game.run.runGold;
    const TalentOption* goldTalent = FindBy(NormalTalentPool(), &TalentOption::PassiveId, TalentPassiveId("init_gold"));
    OnTalentSelected(game, *goldTalent);
    EXPECT_EQ(game.run.runGold, gold + 100);
    EXPECT_FALSE(game.run.floorTalentPickActive);
    EXPECT_TRUE(game.run.talentPickedFloors.contains(5));
    EXPECT_EQ(game.shell.currentPage, ScreenPage::FloorEvent);
    EXPECT_EQ(game.shell.footerMessage, fmt::format("已觉醒天赋【{}】，继续探索第 5 层。", goldTalent->Name));
}

TEST_F(TalentPick, AnExhaustedPoolEndsTheFloorPickBySkippingIt) {
    StartRunWithClass(game);
    // Takes every normal talent the run does not hold yet; the name check keeps duplicates out of
    // the selection.
    for (const TalentOption& talent : NormalTalentPool()) {
        if (!IsTalentAlreadySelected(game, talent.Name)) {
            game.character.selectedTalents.push_back(talent);
        }
    }
    game.run.runFloor = 5;
    EXPECT_FALSE(TryBeginFloorTalentPick(game));
    EXPECT_EQ(game.shell.footerMessage, "第 5 层天赋觉醒已跳过：没有可选择的新天赋。");
    // The skipped floor is marked just like a picked one, so the same floor does not ask again.
    EXPECT_TRUE(game.run.talentPickedFloors.contains(5));
    EXPECT_EQ(game.shell.currentPage, ScreenPage::FloorEvent);
}

TEST_F(TalentPick, SelectingAClassStartsFloorPlayAndAnUnknownClassDoesNothing) {
    SelectStartupTalents(game);
    // One index above the class list and one below zero: neither sets a class nor causes a render.
    SelectClass(game, 6);
    SelectClass(game, -1);
    EXPECT_FALSE(game.character.HasClass());
    EXPECT_EQ(host.renders, 0);

    // A count left from before must be cleared when the class is chosen, so it starts at 1 here to
    // make the reset visible.
    game.run.combatAdReviveCount = 1;
    SelectClass(game, 2);
    EXPECT_EQ(game.character.selectedClassIndex, 2);
    EXPECT_EQ(game.run.combatAdReviveCount, 0);
    EXPECT_EQ(game.run.runGold, 50);
    EXPECT_EQ(game.character.combatItemCounts.value_or("恢复药水", 0), 2);
    EXPECT_EQ(game.run.floorEvents.size(), 6u);
    EXPECT_EQ(game.shell.currentPage, ScreenPage::FloorEvent);
    EXPECT_EQ(game.shell.footerMessage, "进入楼层事件页：先处理事件，再决定何时开战。");
    EXPECT_TRUE(files.Exists("zuvazoved_run_save.json"));
}

TEST_F(TalentPick, AnEnteredRunIsToppedUpToThreeTalents) {
    // Setting the index directly gives a run that has a class but no talents. The gaps are filled
    // in list order, the first slot from the hidden talents and the next from the start of the
    // normal pool. The second call finds three talents, changes nothing and returns false.
    game.character.selectedClassIndex = 0;
    EXPECT_TRUE(EnsureEnteredRunHasStartupTalents(game));
    ASSERT_EQ(game.character.selectedTalents.size(), 3u);
    EXPECT_EQ(game.character.selectedTalents[0].Name, HiddenTalents().front().Name);
    EXPECT_EQ(game.character.selectedTalents[1].Name, NormalTalentPool()[0].Name);
    EXPECT_FALSE(EnsureEnteredRunHasStartupTalents(game));
}

}  // namespace
}  // namespace zuvazoved::test
