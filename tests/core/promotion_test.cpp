/*
 * Checks the class promotion offered after a boss victory and how a won battle is settled around
 * it. ContinueAfterCombatVictory either moves the run on or, when a promotion is due, opens the
 * popup and waits. ApplyPromotionAndContinue then changes the class and does the moving on that
 * was held back. The fixture writes a won battle straight into the state, so no fight is played.
 */
#include "core/promotion.h"

#include <gtest/gtest.h>

#include "support/core/run_fixture.h"
#include "support/state/test_game.h"

namespace zuvazoved::test {
namespace {

struct Promotion : testing::Test, TestGame {
    // Stands the run on the last event of the given floor with its battle won. The event itself
    // stays as the floor was built.
    void WinBossOnFloor(int floor) {
        game.run.runFloor = floor;
        game.run.currentEventIndex = Count(game.run.floorEvents) - 1;
        game.battle.combatEnded = true;
        game.battle.combatVictory = true;
        game.shell.currentPage = ScreenPage::Combat;
    }
};

TEST_F(Promotion, IsOfferedAfterABossFromTheThirdFloorOnce) {
    StartRunWithClass(game, 1);
    WinBossOnFloor(2);
    EXPECT_FALSE(CanPromoteAfterCurrentCombat(game));
    WinBossOnFloor(3);
    ASSERT_TRUE(CanPromoteAfterCurrentCombat(game));
    ContinueAfterCombatVictory(game);
    EXPECT_TRUE(game.run.promotionPopupOpen);
    EXPECT_EQ(game.shell.currentPage, ScreenPage::FloorEvent);
    EXPECT_EQ(game.run.runFloor, 3) << "the boss stays current until a class is chosen";

    const std::vector<PromotionClassDef> options = GetPromotionOptionsForCurrentClass(game);
    ASSERT_EQ(options.size(), 2u);
    // Choosing a class finishes the postponed step, which takes the run from floor 3 to floor 4.
    ApplyPromotionAndContinue(game, options[1].ClassId.Text());
    EXPECT_TRUE(game.character.promoted);
    EXPECT_EQ(game.character.promotedClassId, options[1].ClassId);
    EXPECT_TRUE(game.character.activatedPassives.contains(options[1].PassiveName.Text()));
    // The class picked by index 1 still decides the talents after the promotion.
    EXPECT_EQ(GetCurrentTalentBaseClassId(game), ClassId("mage"));
    EXPECT_EQ(game.run.runFloor, 4);
    EXPECT_EQ(game.shell.footerMessage, "战斗结算完成，继续探索。");

    // Floor 6 would qualify by its number, but the hero has already been promoted.
    WinBossOnFloor(6);
    EXPECT_FALSE(CanPromoteAfterCurrentCombat(game));
}

TEST_F(Promotion, ForgetsLearnedSkillsButKeepsTheirLevels) {
    StartRunWithClass(game);
    game.character.skillLevels[SkillName("盾击")] = 2;
    game.character.unlockedSkillNames.insert(SkillName("盾击"));
    WinBossOnFloor(3);
    ApplyPromotionAndContinue(game, GetPromotionOptionsForCurrentClass(game)[0].ClassId.Text());
    // The learned skill is gone from the unlocked names while its level stays in a separate map,
    // so level 2 is still known.
    EXPECT_EQ(game.character.unlockedSkillNames.size(), 1u);
    EXPECT_EQ(game.character.skillLevels.value_or(SkillName("盾击"), 0), 2);

    const int renders = host.renders;
    // An id that is no promotion class is ignored without a redraw.
    ApplyPromotionAndContinue(game, "nobody");
    EXPECT_EQ(host.renders, renders);
}

TEST_F(Promotion, AVictoryThatReachesAnAwakeningFloorKeepsItsMessage) {
    StartRunWithClass(game);
    // Keeps the popup out of the way, so the victory leads directly to floor 5. The usual message
    // about the settled battle must not overwrite the one about the awakening there.
    game.character.promoted = true;
    WinBossOnFloor(4);
    ContinueAfterCombatVictory(game);
    EXPECT_TRUE(game.run.floorTalentPickActive);
    EXPECT_EQ(game.shell.currentPage, ScreenPage::Talent);
    EXPECT_EQ(game.shell.footerMessage, "第 5 层触发天赋觉醒，选择一个天赋后继续探索。");
}

TEST_F(Promotion, AFailedSaveAfterAVictoryStaysInTheFooter) {
    StartRunWithClass(game);
    // On the first event a victory moves to the next event and not to the next floor. The run
    // advances although the save fails.
    game.run.currentEventIndex = 0;
    game.battle.combatEnded = game.battle.combatVictory = true;
    files.FailWrites("run_save");
    ContinueAfterCombatVictory(game);
    EXPECT_EQ(game.run.currentEventIndex, 1);
    EXPECT_TRUE(game.shell.footerMessage.starts_with("存档失败：")) << game.shell.footerMessage;
}

TEST_F(Promotion, AnUnknownClassIndexCountsAsTheRanger) {
    // Any base class index has to map to some class; 9 is out of range and takes the fallback.
    game.character.selectedClassIndex = 9;
    EXPECT_EQ(GetCurrentTalentBaseClassId(game), ClassId("ranger"));
}

}  // namespace
}  // namespace zuvazoved::test
