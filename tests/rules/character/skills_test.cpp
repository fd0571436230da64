/*
 * Covers a skill's way through a run: the loadout a class starts with, learning, equipping,
 * upgrading and the skill book that battles read. The tests work on the character in the shared
 * game and check state and footer message together, as the message tells which rule refused an
 * action. Setup helpers write levels and unlocked skills directly, past the costs and the tree, so
 * that each test meets just the rule it is about. The end covers passives, loadout repair and the
 * text parsers.
 */
#include <gtest/gtest.h>

#include "rules/battle/battle_setup.h"
#include "rules/character/equipment_slots.h"
#include "rules/character/skill_learning.h"
#include "rules/character/skill_lists.h"
#include "rules/character/skill_loadout.h"
#include "rules/character/skill_upgrades.h"
#include "support/state/test_game.h"

namespace zuvazoved::test {
namespace {

struct Skills : testing::Test, TestGame {
    CharacterState& character = game.character;

    void SetUp() override { Become("ranger"); }

    // The class index must be set before the reset, which reads it. The points come last because
    // the reset grants starting points of its own.
    void Become(ClassId classId, int skillPoints = 2) {
        character.selectedClassIndex = classId.Index();
        ResetLoadoutForSelectedClass(game);
        character.SetSkillPoints(skillPoints);
    }
    // Unlocks without spending points, checking the tree or filling a slot.
    void Learned(std::initializer_list<SkillName> names) {
        for (const SkillName name : names) {
            character.unlockedSkillNames.insert(name);
        }
    }
    // Rebuilds the book so that it reflects the current levels and talents. The result refers into
    // the book, which the next call clears, so finish with it or copy it before calling again. The
    // skill must be one the current class has.
    const SkillDef& Book(SkillName name) {
        game.battle.playerSkillBook.clear();
        BuildPlayerSkillBook(game);
        return *game.battle.playerSkillBook.find(name);
    }
    // Places not named hold the empty name, so a comparison covers the free slots too.
    std::array<SkillName, SkillSlotCount> Slots(std::initializer_list<SkillName> names) {
        std::array<SkillName, SkillSlotCount> slots{};
        std::copy(names.begin(), names.end(), slots.begin());
        return slots;
    }
};

TEST_F(Skills, AClassStartsWithItsBasicSkillAndFullHealth) {
    EXPECT_EQ(character.equippedSkills, Slots({"射击"}));
    EXPECT_TRUE(IsSkillUnlocked(game, "射击"));
    EXPECT_EQ(GetLearnedActiveSkillCount(game), 1);
    EXPECT_EQ(character.playerHp, character.playerMaxHp);
    EXPECT_EQ(character.playerMaxHp, 180);
}

TEST_F(Skills, ChoosingAClassStartsTheBuildAfresh) {
    Learned({"连射"});
    character.skillLevels[SkillName("射击")] = 2;
    GivePassive(game, "疾步");
    character.equippedSkills = Slots({"射击", "连射"});
    character.selectedEquipSlotIndex = 4;
    character.equipmentInventory.push_back({.id = "eq_7", .slot = "ring", .rarity = "white"});
    character.equippedItemBySlot["ring"] = "eq_7";
    character.lockedEquipSlots["ring"] = true;
    character.pendingEquipmentDropId = "eq_7";
    character.equipIdCounter = 8;
    game.battle.selectedActionIndex = 2;
    game.shell.currentSkillTab = SkillTab::Passive;
    // Three permanent levels add three points to the usual two, as checked below.
    game.meta.metaGrowthLevels["g_init_sp"] = 3;

    // Become is not used here, as it would overwrite the points the reset grants.
    character.selectedClassIndex = ClassId("mage").Index();
    ResetLoadoutForSelectedClass(game);
    EXPECT_EQ(character.equippedSkills, Slots({"奥术弹"}));
    // Comparing the whole set shows that the ranger's skills are gone, not just that the mage's is
    // there.
    EXPECT_EQ(std::vector<SkillName>(character.unlockedSkillNames.begin(), character.unlockedSkillNames.end()),
              std::vector<SkillName>{"奥术弹"});
    EXPECT_EQ(GetSkillLevel(game, "射击"), 0);
    EXPECT_TRUE(character.activatedPassives.empty());
    EXPECT_EQ(character.availableSkillPoints, 2 + 3);
    EXPECT_EQ(character.runSkillPoints, 2 + 3);
    // Index 1 is the slot after the basic skill, the first one that can be changed.
    EXPECT_EQ(character.selectedEquipSlotIndex, 1);
    EXPECT_TRUE(character.equipmentInventory.empty());
    EXPECT_EQ(TryGetEquippedItem(std::as_const(game), "ring"), nullptr);
    EXPECT_FALSE(character.lockedEquipSlots["ring"]);
    EXPECT_TRUE(character.pendingEquipmentDropId.empty());
    // The inventory is empty again, so item numbering may restart.
    EXPECT_EQ(character.equipIdCounter, 1);
    EXPECT_EQ(game.battle.selectedActionIndex, -1);
    EXPECT_EQ(game.shell.currentSkillTab, SkillTab::Active);
    EXPECT_EQ(character.playerMaxHp, 150);
    EXPECT_EQ(character.playerHp, 150);
}

TEST_F(Skills, LearningFollowsTheTreeAndTheLevel) {
    EXPECT_TRUE(CanLearnSkill(game, "连射"));
    EXPECT_FALSE(CanLearnSkill(game, "毒箭"));
    EXPECT_FALSE(TryLearnSkill(game, "毒箭"));
    EXPECT_EQ(game.shell.footerMessage, "暂时无法学习【毒箭】：等级、前置技能或技能点不足。");

    character.playerHp = 1;
    EXPECT_TRUE(TryLearnSkill(game, "连射"));
    // The message counts slots from 1, so slot 2 is index 1 in the state.
    EXPECT_EQ(game.shell.footerMessage, "已学习【连射】，并自动装备到槽位 2。");
    EXPECT_EQ(character.availableSkillPoints, 1);
    EXPECT_EQ(character.runSkillPoints, 1);
    EXPECT_EQ(character.selectedEquipSlotIndex, 1);
    EXPECT_EQ(character.playerHp, character.playerMaxHp);  // learning heals

    game.run.runLevel = 3;
    // Level 3 and the skill learned above now open this one, while the known skill cannot be
    // learned twice.
    EXPECT_TRUE(CanLearnSkill(game, "毒箭"));
    EXPECT_FALSE(CanLearnSkill(game, "连射"));
    character.SetSkillPoints(0);
    EXPECT_FALSE(CanLearnSkill(game, "毒箭"));
    EXPECT_FALSE(CanLearnSkill(game, "斩击"));  // not in the ranger's tree
}

TEST_F(Skills, WithEverySlotTakenALearnedSkillWaits) {
    // High enough that neither level nor tree stands in the way, which leaves the full slots as
    // the subject.
    game.run.runLevel = 20;
    Learned({"连射", "毒箭", "穿甲箭", "翻滚", "猎杀标记"});
    character.equippedSkills = Slots({"射击", "连射", "毒箭", "穿甲箭", "翻滚", "猎杀标记"});
    EXPECT_TRUE(TryLearnSkill(game, "风暴箭雨"));
    EXPECT_EQ(game.shell.footerMessage, "已学习【风暴箭雨】。当前没有空槽，可稍后手动装备。");
    // Nothing is pushed out; the new skill is known but not equipped.
    EXPECT_EQ(character.equippedSkills[5], SkillName("猎杀标记"));
}

TEST_F(Skills, EquippingReplacesOrSwaps) {
    Learned({"连射", "毒箭", "穿甲箭"});
    character.equippedSkills = Slots({"射击", "连射", "毒箭"});
    character.selectedEquipSlotIndex = 1;
    EXPECT_TRUE(TryEquipSkill(game, "穿甲箭"));
    EXPECT_EQ(character.equippedSkills, Slots({"射击", "穿甲箭", "毒箭"}));
    EXPECT_EQ(game.shell.footerMessage, "已将【穿甲箭】装备到槽位 2。");

    // Slot index 1 is still selected. The skill already sits at index 2, so the two change places
    // and neither appears twice.
    EXPECT_TRUE(TryEquipSkill(game, "毒箭"));
    EXPECT_EQ(character.equippedSkills, Slots({"射击", "毒箭", "穿甲箭"}));
    EXPECT_FALSE(TryEquipSkill(game, "毒箭"));
    EXPECT_EQ(game.shell.footerMessage, "【毒箭】已经在槽位 2。");
    EXPECT_FALSE(TryEquipSkill(game, "翻滚"));
    EXPECT_EQ(game.shell.footerMessage, "请先学习【翻滚】。");
}

TEST_F(Skills, EquippingWithoutASelectedSlotTakesTheFirstEmptyOne) {
    Learned({"连射", "毒箭", "穿甲箭", "翻滚", "猎杀标记", "风暴箭雨"});
    character.equippedSkills = Slots({"射击", "连射", {}, "穿甲箭"});
    // Index 0 belongs to the basic skill and cannot be replaced, so the gap at index 2 is filled.
    character.selectedEquipSlotIndex = 0;
    EXPECT_TRUE(TryEquipSkill(game, "毒箭"));
    EXPECT_EQ(character.equippedSkills, Slots({"射击", "连射", "毒箭", "穿甲箭"}));
    character.equippedSkills = Slots({"射击", "连射", "毒箭", "穿甲箭", "翻滚", "猎杀标记"});
    // With no gap and no replaceable slot selected, there is nowhere to put it.
    EXPECT_FALSE(TryEquipSkill(game, "风暴箭雨"));
    EXPECT_EQ(game.shell.footerMessage, "装备槽已满，请先点一个非基础槽位替换，或先卸下一个技能。");
}

TEST_F(Skills, UnequippingClosesTheGapAndKeepsHp) {
    Learned({"连射", "毒箭", "穿甲箭", "翻滚"});
    character.equippedSkills = Slots({"射击", "连射", "毒箭", "穿甲箭", "翻滚"});
    character.playerHp = 50;
    EXPECT_TRUE(TryUnequipSkill(game, "毒箭"));
    // The later skills move up one place, so the free slots end up at the back.
    EXPECT_EQ(character.equippedSkills, Slots({"射击", "连射", "穿甲箭", "翻滚"}));
    // The selection lands where the skill was removed.
    EXPECT_EQ(character.selectedEquipSlotIndex, 2);
    // Unlike learning, unequipping does not heal.
    EXPECT_EQ(character.playerHp, 50);
    EXPECT_EQ(game.shell.footerMessage, "已卸下【毒箭】。");

    EXPECT_FALSE(TryUnequipSkill(game, "射击"));
    EXPECT_EQ(game.shell.footerMessage, "基础技能固定装备，不能卸下。");
    EXPECT_FALSE(TryUnequipSkill(game, "毒箭"));
    EXPECT_EQ(game.shell.footerMessage, "【毒箭】当前未装备。");
}

TEST_F(Skills, UpgradeCostsRiseWithLevelAndPosition) {
    character.SetSkillPoints(20);
    for (const int cost : {1, 2, 3}) {
        EXPECT_EQ(GetSkillUpgradeCost(game, "射击"), cost);
        EXPECT_TRUE(TryUpgradeSkill(game, "射击"));
    }
    // The three upgrades cost 1 + 2 + 3 = 6 of the 20 points.
    EXPECT_EQ(character.availableSkillPoints, 14);
    EXPECT_EQ(game.shell.footerMessage, "已强化【射击】至 Lv.3。");
    EXPECT_FALSE(TryUpgradeSkill(game, "射击"));
    EXPECT_EQ(game.shell.footerMessage, "【射击】已满级。");

    Learned({"猎杀标记"});
    character.skillLevels[SkillName("猎杀标记")] = 2;
    // At the same level 2 the basic skill cost 3; the later position adds 2 here.
    EXPECT_EQ(GetSkillUpgradeCost(game, "猎杀标记"), 5);
    character.SetSkillPoints(4);
    EXPECT_FALSE(TryUpgradeSkill(game, "猎杀标记"));
    EXPECT_EQ(game.shell.footerMessage, "技能点不足，强化【猎杀标记】需要 5 SP。");
    // An unlearned skill is refused for that reason, before its price matters.
    EXPECT_FALSE(TryUpgradeSkill(game, "连射"));
    EXPECT_EQ(game.shell.footerMessage, "请先学习【连射】。");
}

TEST_F(Skills, UpgradesRewriteTheBook) {
    character.skillLevels[SkillName("连射")] = 2;
    character.skillLevels[SkillName("毒箭")] = 3;
    const SkillDef& volley = Book("连射");
    EXPECT_FLOAT_EQ(volley.Effects[0].Coeff, 0.6f);
    EXPECT_EQ(volley.Effects[0].Hits, 4);
    EXPECT_EQ(volley.Cost, 22);
    // This call clears the book, so the other skill's entry had to be checked before it.
    const SkillDef& poison = Book("毒箭");
    EXPECT_FLOAT_EQ(poison.Effects[0].Coeff, 0.8f + 0.3f);
    EXPECT_EQ(poison.Effects[1].Turns, 4);
    EXPECT_FLOAT_EQ(poison.Effects[1].DmgCoeff, 0.25f + 0.2f);
    EXPECT_EQ(FindSkillCost(game, GetCurrentActiveSkills(game), "连射"), "魔法:22");
    // The third level takes another 4 off the cost of 22.
    character.skillLevels[SkillName("连射")] = 3;
    EXPECT_EQ(FindSkillCost(game, GetCurrentActiveSkills(game), "连射"), "魔法:18");
}

TEST_F(Skills, DispelAtLevelThree) {
    Become("priest");
    character.skillLevels[SkillName("驱散")] = 3;
    const SkillDef& dispel = Book("驱散");
    EXPECT_EQ(dispel.Cost, 15 - 10);
    EXPECT_EQ(dispel.Cooldown, 2 - 2);
    // The text describes the single step to level 2, while the book above holds the sum of the
    // steps up to level 3.
    EXPECT_EQ(GetSkillUpgradeDesc("驱散", 2), "冷却-1");
}

TEST_F(Skills, TalentsCutCostsAndCooldowns) {
    GiveTalent(game, "archmage", 2);
    EXPECT_EQ(Book("连射").Cost, 8);  // ⌊0.4 × 22⌋
    EXPECT_EQ(Book("射击").Cost, 0);
    game.character.selectedTalents.clear();
    Become("mage");
    GiveTalent(game, "archmage", 2);
    GiveTalent(game, "meteor_spam");
    character.skillLevels[SkillName("陨星")] = 3;
    // The upgrade comes off first and the talent scales the rest. The other way round, ⌊0.4 × 50⌋
    // − 8 would give 12.
    EXPECT_EQ(Book("陨星").Cost, 16);  // ⌊0.4 × (50 − 8)⌋
    EXPECT_EQ(Book("陨星").Cooldown, 0);
    EXPECT_EQ(Book("奥术弹").Cost, 0);
    // The button shows the cost without talents.
    EXPECT_EQ(FindSkillCost(game, GetCurrentActiveSkills(game), "陨星"), "魔法:42");
}

TEST_F(Skills, StunChanceStopsAtCertainty) {
    const SkillEffect stun{.Type = "stun", .Chance = 0.9f};
    EXPECT_FLOAT_EQ(UpgradeSkillEffect("盾击", 3, stun).Chance, 1);
    // Even the first level lifts 0.9 past 1, so the cap already applies there.
    EXPECT_FLOAT_EQ(UpgradeSkillEffect("盾击", 1, stun).Chance, 1);
    // Upgrades go by skill name: the same effect on another skill is unchanged.
    EXPECT_FLOAT_EQ(UpgradeSkillEffect("斩击", 3, stun).Chance, 0.9f);
    const SkillEffect shield{.Type = "shield", .Coeff = 0.6f};
    EXPECT_FLOAT_EQ(UpgradeSkillEffect("嘲讽", 3, shield).Coeff, 0.6f + 0.5f);
}

TEST_F(Skills, PromotionSkillsTakePositionsThreeAndFourAndGainNothing) {
    Become("warrior", 5);
    character.promoted = true;
    character.promotedClassId = "berserker";
    EXPECT_EQ(GetSkillNameByPosition(game, 3), SkillName("嗜血斩"));
    EXPECT_EQ(GetSkillNameByPosition(game, 4), SkillName("狂暴"));
    // Positions count from 1, and the two promotion skills push the class's own skills back by
    // two.
    EXPECT_EQ(GetSkillNameByPosition(game, 5), SkillName("嘲讽"));  // the third skill of the warrior
    // A position past the end gives the empty name.
    EXPECT_EQ(GetSkillNameByPosition(game, 10), SkillName());
    // A copy, because the later calls rebuild the book.
    const SkillDef before = Book("嗜血斩");
    Learned({"嗜血斩"});
    EXPECT_TRUE(TryUpgradeSkill(game, "嗜血斩"));
    // The upgrade takes a point and raises the level, although cost and coefficient in the book
    // stay the same.
    EXPECT_EQ(character.availableSkillPoints, 4);
    EXPECT_EQ(GetSkillLevel(game, "嗜血斩"), 1);
    EXPECT_EQ(Book("嗜血斩").Cost, before.Cost);
    EXPECT_FLOAT_EQ(Book("嗜血斩").Effects[0].Coeff, before.Effects[0].Coeff);
    EXPECT_EQ(GetSkillUpgradeDesc("嗜血斩", 1), "强化");
}

TEST_F(Skills, PassivesCostTheirPointsInAnyOrder) {
    Become("warrior", 3);
    const PassiveSkillEntry& third = WarriorPassiveSkills()[2];
    // The third passive can be bought first; its price is 3 whether or not the others are owned.
    EXPECT_EQ(GetPassiveSkillCost(game, third.Name), 3);
    EXPECT_EQ(GetPassiveSkillCost(game, "疾步"), 1);  // not a warrior's passive
    character.playerHp = 1;
    EXPECT_TRUE(TryActivatePassive(game, third.Name));
    EXPECT_EQ(game.shell.footerMessage, fmt::format("已解锁被动【{}】，剩余技能点 0。", third.Name));
    EXPECT_EQ(character.playerHp, character.playerMaxHp);
    // No points are left either, but the message names the unlocked passive, so that check comes
    // first.
    EXPECT_FALSE(TryActivatePassive(game, third.Name));
    EXPECT_EQ(game.shell.footerMessage, fmt::format("被动【{}】已经解锁，本局战斗会直接生效。", third.Name));
    EXPECT_FALSE(TryActivatePassive(game, WarriorPassiveSkills()[0].Name));
    EXPECT_EQ(game.shell.footerMessage,
              fmt::format("技能点不足，激活【{}】需要 1 SP。", WarriorPassiveSkills()[0].Name));
}

TEST_F(Skills, RepairingTheLoadout) {
    game.run.runLevel = 20;
    Learned({"连射", "毒箭"});
    // Broken on purpose: an empty first slot, the basic skill out of place, a duplicate and
    // another class's skill.
    character.equippedSkills = Slots({{}, "连射", "射击", "连射", "斩击", "毒箭"});
    SanitizeEquippedSkills(game);
    // The basic skill returns to the front and wrong entries become empty. The last skill keeps
    // its slot: repair does not close gaps as unequipping does.
    EXPECT_EQ(character.equippedSkills, Slots({"射击", "连射", {}, {}, {}, "毒箭"}));
}

TEST_F(Skills, ListsAndTexts) {
    EXPECT_EQ(GetSkillRequiredLevel(6), 9);
    // A position that is not in the tree gets a high level instead of an early unlock.
    EXPECT_EQ(GetSkillRequiredLevel(0), 12);
    // The digits are joined across the text between them, so 2 and 0 read as 20.
    EXPECT_EQ(ParseCost("消耗:2回合0"), 20);
    EXPECT_EQ(ParseCost("无"), 0);
    // The number does not fit in an int and counts as no cost.
    EXPECT_EQ(ParseCost("99999999999"), 0);
    EXPECT_EQ(ParseSkillCooldown(RangerActiveSkills(), "连射"), 2);
    // A skill missing from the list yields a cost of zero, not an error.
    EXPECT_EQ(FindSkillCost(game, RangerActiveSkills(), "斩击"), "魔法:0");
    EXPECT_EQ(GetSkillUpgradeDesc("翻滚", 3), "持续+1回合，消耗-4");
    // Compares addresses: the function returns the shared list itself, not a copy.
    EXPECT_EQ(&GetCurrentPassiveSkills(game), &RangerPassiveSkills());
    character.selectedClassIndex = 5;
    EXPECT_EQ(&GetCurrentPassiveSkills(game), &WarriorPassiveSkills());
}

}  // namespace
}  // namespace zuvazoved::test
