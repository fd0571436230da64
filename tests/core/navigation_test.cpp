/*
 * Checks which pages the player may open at each stage of a run and what leaving a page does to
 * the run. TryNavigate either moves or explains its refusal in the footer, and it can also lead to
 * another page than the one asked for. HandlePageBack saves on the way out of a run, so several
 * tests look at the written file or at a failed write. The debug keys are covered at the end.
 */
#include "core/navigation.h"

#include <gtest/gtest.h>

#include "base/text.h"
#include "core/event_results.h"
#include "core/floors.h"
#include "core/talent_pick.h"
#include "support/core/run_fixture.h"
#include "support/state/test_game.h"

namespace zuvazoved::test {
namespace {

struct Navigation : testing::Test, TestGame {};

TEST_F(Navigation, PagesOpenAsTheRunProgresses) {
    // The three flags are the expected access in a new game, after the startup talents, and after
    // choosing a class.
    struct Case {
        ScreenPage page;
        bool fresh;
        bool withTalents;
        bool withClass;
    };
    // Read a row from left to right: ClassSelect is closed at first and opens with the talents,
    // while Combat needs the class too.
    const Case cases[] = {
        {ScreenPage::MainMenu, true, true, true},       {ScreenPage::Growth, true, true, true},
        {ScreenPage::TalentConfirm, false, true, true}, {ScreenPage::ClassSelect, false, true, true},
        {ScreenPage::FloorEvent, false, false, true},   {ScreenPage::SkillTree, false, false, true},
        {ScreenPage::Combat, false, false, true},
    };
    for (const Case& c : cases) {
        // Each case goes through the stages itself, so it needs a game of its own.
        TestGame fresh;
        EXPECT_EQ(CanAccessPage(fresh.game, c.page), c.fresh) << static_cast<int>(c.page);
        SelectStartupTalents(fresh.game);
        EXPECT_EQ(CanAccessPage(fresh.game, c.page), c.withTalents) << static_cast<int>(c.page);
        SelectClass(fresh.game, 0);
        EXPECT_EQ(CanAccessPage(fresh.game, c.page), c.withClass) << static_cast<int>(c.page);
    }
}

TEST_F(Navigation, ARefusalExplainsItselfAndKeepsThePage) {
    StartRunWithClass(game);
    // A class has been chosen, so the empty skill slots alone are what keeps the battle page
    // closed.
    game.character.equippedSkills = {};
    EXPECT_FALSE(TryNavigate(game, ScreenPage::Combat));
    EXPECT_EQ(game.shell.footerMessage, "请先完成职业和技能配置，再进入战斗。");
    EXPECT_EQ(game.shell.currentPage, ScreenPage::FloorEvent);

    game.shell.currentRunHardcoreMode = true;
    EXPECT_FALSE(TryNavigate(game, ScreenPage::TalentEnhance));
    EXPECT_EQ(game.shell.footerMessage, "硬核模式不使用局外永久强化和天赋强化。");
}

TEST_F(Navigation, APickUnderWayHoldsThePlayerOnTheTalentPage) {
    StartRunWithClass(game);
    game.run.runFloor = 5;
    ASSERT_TRUE(TryBeginFloorTalentPick(game));
    // The page is moved away by hand to show that the refused navigation itself brings the player
    // back to the pick and closes the settings panel.
    game.shell.currentPage = ScreenPage::FloorEvent;
    game.shell.settingsPanelOpen = true;
    EXPECT_FALSE(TryNavigate(game, ScreenPage::SkillTree));
    EXPECT_EQ(game.shell.currentPage, ScreenPage::Talent);
    EXPECT_FALSE(game.shell.settingsPanelOpen);
    EXPECT_EQ(game.shell.footerMessage, "第 5 层正在天赋觉醒，请先选择一个天赋。");

    // The extra pick at the start has its own message. It is tried in a second game because the
    // floor pick is still active in the first.
    TestGame extra;
    SelectStartupTalents(extra.game);
    extra.game.run.startupExtraTalentPickActive = true;
    extra.game.shell.currentPage = ScreenPage::Talent;
    EXPECT_FALSE(TryNavigate(extra.game, ScreenPage::ClassSelect));
    EXPECT_EQ(extra.game.shell.footerMessage, "正在进行额外天赋选择，请先选择一个天赋。");
}

TEST_F(Navigation, LeavingALostBattleSettlesTheRun) {
    StartRunWithClass(game);
    game.shell.currentPage = ScreenPage::Combat;
    // combatVictory is not set, so the ended battle counts as lost. The request for the main city
    // succeeds, but it settles the run and shows the result page instead.
    game.battle.combatEnded = true;
    EXPECT_TRUE(TryNavigate(game, ScreenPage::MainCity));
    EXPECT_EQ(game.shell.currentPage, ScreenPage::ReincarnateResult);
    EXPECT_EQ(game.meta.metaTotalRuns, 1);
}

TEST_F(Navigation, GoingBackWithAResultShowingSavesTheNextEvent) {
    StartRunWithClass(game);
    StandOnEvent(game, "gold_small");
    HandleEventChoice(game, "gold_small");
    ASSERT_FALSE(game.run.pendingEventResultMessage.empty());
    const int gold = game.run.runGold;

    // The gold was already paid when the option was chosen. Going back therefore has to step past
    // the event before saving; a file still pointing at it would let the player collect the reward
    // again after loading.
    HandlePageBack(game);
    EXPECT_EQ(game.shell.currentPage, ScreenPage::MainMenu);
    EXPECT_TRUE(game.run.pendingEventResultMessage.empty());
    EXPECT_EQ(game.run.currentEventIndex, 1);
    // Matches the text of the file, including the space and the comma, so a change in how the save
    // is formatted also shows up here.
    EXPECT_TRUE(Contains(files.contents.at("zuvazoved_run_save.json"), "\"eventIndex\": 1,"))
        << "the file holds the next event";
    EXPECT_EQ(game.run.runGold, gold);
}

TEST_F(Navigation, AFailedSaveStaysInTheFooterAfterGoingBack) {
    StartRunWithClass(game);
    // Going back still works when the save fails. What matters is that the error is not replaced
    // by a later message.
    files.FailWrites("run_save");
    HandlePageBack(game);
    EXPECT_EQ(game.shell.currentPage, ScreenPage::MainMenu);
    EXPECT_TRUE(game.shell.footerMessage.starts_with("存档失败：")) << game.shell.footerMessage;
}

TEST_F(Navigation, BackFromAStartPageOnlyAnswers) {
    game.shell.currentPage = ScreenPage::TalentEnhance;
    HandlePageBack(game);
    EXPECT_EQ(game.shell.footerMessage, "已经在起始页。");
    EXPECT_EQ(host.renders, 1);
}

TEST_F(Navigation, TabCyclesThePagesAndDigitsJump) {
    // Neighbours are the expected steps, and MainMenu stands at both ends to close the circle.
    // Eleven entries make ten steps, so the loop stops one short of the end.
    const ScreenPage cycle[] = {ScreenPage::MainMenu,      ScreenPage::MainCity,   ScreenPage::Growth,
                                ScreenPage::TalentEnhance, ScreenPage::Talent,     ScreenPage::TalentConfirm,
                                ScreenPage::ClassSelect,   ScreenPage::FloorEvent, ScreenPage::SkillTree,
                                ScreenPage::Combat,        ScreenPage::MainMenu};
    for (int step = 0; step + 1 < Count(cycle); ++step) {
        EXPECT_EQ(GetDebugKeyTarget(cycle[step], DebugKey::Tab), cycle[step + 1]);
    }
    // The result page is not part of the circle, and Tab leads from it to the main menu.
    EXPECT_EQ(GetDebugKeyTarget(ScreenPage::ReincarnateResult, DebugKey::Tab), ScreenPage::MainMenu);

    // The keys are handed over in the opposite order on purpose: the result must not depend on it.
    const DebugKey pressed[] = {DebugKey::Digit5, DebugKey::Digit1};
    EXPECT_TRUE(HandleDebugKeys(game, pressed));
    EXPECT_EQ(game.shell.currentPage, ScreenPage::Talent) << "\"1\" is looked at first";
    // The return value tells whether a key was acted on.
    EXPECT_FALSE(HandleDebugKeys(game, {}));
}

}  // namespace
}  // namespace zuvazoved::test
