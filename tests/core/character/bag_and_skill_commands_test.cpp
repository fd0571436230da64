/*
 * Checks the bag and skill commands behind the character panels, using a ranger with a freshly
 * reset loadout. Using an item on the event page writes a run save, while the same call made from
 * elsewhere, or refused, does not. The skill commands redraw after each call and write no save.
 */
#include <gtest/gtest.h>

#include "core/character/bag_commands.h"
#include "core/character/skill_commands.h"
#include "core/save/run_save.h"
#include "rules/character/skill_loadout.h"
#include "rules/character/skill_upgrades.h"
#include "support/state/test_game.h"

namespace zuvazoved::test {
namespace {

struct CharacterCommands : testing::Test, TestGame {
    CharacterState& character = game.character;

    void SetUp() override {
        // The class is set first because the loadout is reset for whichever class is selected.
        character.selectedClassIndex = ClassId("ranger").Index();
        ResetLoadoutForSelectedClass(game);
    }
};

TEST_F(CharacterCommands, AUsedItemIsReportedAndSaved) {
    character.combatItemCounts["恢复药水"] = 1;
    character.playerHp = 10;
    EXPECT_TRUE(TryUseBagItemFromPanel(game, "恢复药水", true));
    EXPECT_EQ(game.shell.footerMessage, "已在事件页使用道具【恢复药水】。");
    EXPECT_EQ(character.playerHp, 82);  // 10 and 40 % of 180
    EXPECT_TRUE(HasRunSaveFile(game, false));
}

TEST_F(CharacterCommands, ARefusedItemIsNotSaved) {
    EXPECT_FALSE(TryUseBagItemFromPanel(game, "爆裂弹", true));
    EXPECT_EQ(game.shell.footerMessage, "道具【爆裂弹】当前无法使用。");
    EXPECT_FALSE(HasRunSaveFile(game, false));

    character.combatItemCounts["群疗卷轴"] = 1;
    // The item is used, so the missing save comes from the false argument and not from a refusal.
    EXPECT_TRUE(TryUseBagItemFromPanel(game, "群疗卷轴", false));
    EXPECT_FALSE(HasRunSaveFile(game, false));
}

TEST_F(CharacterCommands, SkillButtonsRedrawAfterRefusalsToo) {
    const int before = host.renders;
    LearnSkill(game, "毒箭");
    LearnSkill(game, "连射");
    UpgradeSkill(game, "连射");
    UnequipSkill(game, "连射");
    EquipSkill(game, "连射");
    ActivatePassive(game, "疾步");
    // Six calls give six redraws, including the last one, which is refused because no points are
    // left.
    EXPECT_EQ(host.renders, before + 6);
    EXPECT_EQ(character.equippedSkills[1], SkillName("连射"));
    EXPECT_EQ(GetSkillLevel(game, "连射"), 1);
    EXPECT_FALSE(character.activatedPassives.contains("疾步"));  // the two points went to learning and the upgrade
    EXPECT_EQ(character.availableSkillPoints, 0);
    EXPECT_FALSE(HasRunSaveFile(game, false));
}

}  // namespace
}  // namespace zuvazoved::test
