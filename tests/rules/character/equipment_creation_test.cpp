/*
 * Checks how a piece of equipment is rolled: base stats, affixes, mechanic, set label, rarity and
 * id. The tests queue integers in the order the creation code draws them: base stats, then a pick
 * and a value for each affix, then the mechanic roll and the mechanic. A draw with nothing queued
 * gives the lower bound of its range, so tests queue just the rolls they care about. Rarity is
 * rolled or adjusted by separate functions and passed into creation.
 */
#include "rules/character/equipment_creation.h"

#include <gtest/gtest.h>

#include "support/state/test_game.h"

namespace zuvazoved::test {
namespace {

struct EquipmentCreation : testing::Test, TestGame {
    // Appends to the queue, so rolls an earlier call left unused would be read first and shift the
    // meaning of these.
    void Draw(std::initializer_list<int> draws) { random.integers.insert(random.integers.end(), draws); }
};

TEST_F(EquipmentCreation, AGreenWeaponOnTheFirstFloor) {
    Draw({10, 7, 2, 40});  // attack, magic attack, the third affix of the table and its value
    const EquipItem item = CreatePrototypeEquip(game, "weapon", "green", 1);
    EXPECT_EQ(item.id, "eq_1");
    EXPECT_EQ(game.character.equipIdCounter, 2);
    EXPECT_EQ(item.name, "锋刃长剑");
    EXPECT_EQ(item.level, 1);
    // Green multiplies base stats by 1.2 and rounds down: 10 becomes 12, and 7 becomes 8.4 and
    // then 8. The affix below keeps its rolled 40.
    EXPECT_EQ(item.baseStats, (std::vector<EquipStatLine>{{"atk", "攻击", 12}, {"matk", "法强", 8}}));
    EXPECT_EQ(item.affixes, (std::vector<EquipAffixLine>{EquipAffixLine::Stat("hp", "生命", 40)}));
    EXPECT_EQ(item.setId, "疾风套装: 连射次数+1");
    EXPECT_EQ(random.integerDraws, 4);
}

TEST_F(EquipmentCreation, AnOrangeHelmetHighUpScalesByFloorThenRarity) {
    GiveTalent(game, "affix_amp", 1);
    // HP, DEF; four affixes, each picked among those left; the mechanic roll and the mechanic.
    Draw({25, 5, 0, 12, 0, 3, 5, 2, 4, 5, 40, 3});
    const EquipItem item = CreatePrototypeEquip(game, "helmet", "orange", 11);
    EXPECT_EQ(item.name, "王者之冠");
    EXPECT_EQ(item.baseStats, (std::vector<EquipStatLine>{{"hp", "生命", 70}, {"def", "防御", 13}}));
    EXPECT_EQ(item.affixes, (std::vector<EquipAffixLine>{
                                EquipAffixLine::Stat("atk", "攻击", 30),
                                EquipAffixLine::Stat("matk", "法强", 6),
                                EquipAffixLine::Stat("energyRegen", "能量回复", 4),
                                EquipAffixLine::Stat("spd", "速度", 10),
                                EquipAffixLine::Mechanic("生命窃取", "造成伤害回复8%HP（词条放大镜 x138%）"),
                            }));
    EXPECT_EQ(item.setId, "");  // a ranger's helmet belongs to no set
}

TEST_F(EquipmentCreation, WhiteAndGreenPiecesNeverRollAMechanic) {
    const EquipItem white = CreatePrototypeEquip(game, "ring", "white", 20);
    EXPECT_TRUE(white.affixes.empty());
    // Three draws are the three ring stats alone, so a white piece does not even roll for affixes
    // or a mechanic.
    EXPECT_EQ(random.integerDraws, 3);
    // Ring lines do not grow with the floor: the lower bounds 2, 5 and 1, times 1.
    EXPECT_EQ(white.baseStats[0].value, 2);
    EXPECT_EQ(white.baseStats[1].value, 5);
    const EquipItem green = CreatePrototypeEquip(game, "ring", "green", 20);
    EXPECT_EQ(green.affixes.size(), 1u);
    EXPECT_EQ(green.baseStats[0].value, 2);  // ⌊1.2 × 2⌋
    EXPECT_EQ(green.id, "eq_2");
}

TEST_F(EquipmentCreation, BlueMechanicNeedsARollOfFortyAtMost) {
    // Two base stats and two affixes use six draws, and the seventh is the mechanic roll. At 41 it
    // fails and ends the sequence, which leaves the queue empty for the next piece; at 40 one more
    // draw picks the mechanic.
    Draw({5, 5, 0, 3, 0, 3, 41});
    EXPECT_EQ(CreatePrototypeEquip(game, "weapon", "blue", 1).affixes.size(), 2u);
    Draw({5, 5, 0, 3, 0, 3, 40, 7});
    EXPECT_EQ(CreatePrototypeEquip(game, "weapon", "blue", 1).affixes.back(),
              EquipAffixLine::Mechanic("闪避反击", "闪避攻击后自动反击(80%攻击伤害)"));
}

TEST_F(EquipmentCreation, SetsFollowTheCurrentClass) {
    // The label depends on class and slot together, and some slots have none. Once promoted, the
    // warrior no longer gets the warrior's sets: the berserker's weapon carries the same label as
    // the ranger's.
    const struct {
        ClassId classId;
        bool promoted;
        EquipSlot slot;
        std::string_view expected;
    } cases[] = {
        {"warrior", false, "chest", "铁壁套装: 盾击必定眩晕小怪"},
        {"warrior", false, "ring", "狂战士套装: 反击额外触发+吸血10%"},
        {"warrior", false, "amulet", ""},
        {"mage", false, "amulet", "奥术套装: 法力护盾强度+50%"},
        {"mage", false, "helmet", "地狱火套装: 灼烧伤害+40%"},
        {"mage", false, "chest", ""},
        {"priest", false, "ring", "剧毒套装: 中毒伤害+40%"},
        {"warrior", true, "weapon", "疾风套装: 连射次数+1"},
        {"warrior", true, "helmet", ""},
    };
    for (const auto& [classId, promoted, slot, expected] : cases) {
        game.character.selectedClassIndex = classId.Index();
        game.character.promoted = promoted;
        game.character.promotedClassId = promoted ? ClassId("berserker") : ClassId();
        EXPECT_EQ(CreatePrototypeEquip(game, slot, "white", 1).setId, expected) << classId << " " << slot;
    }
}

TEST_F(EquipmentCreation, RarityRollByFloor) {
    // Low rolls are the better ones, and the floor opens the higher rarities. A roll of 5 gives
    // orange on floor 8 but purple on floor 7; 35 gives blue on floor 3 but green on floor 2.
    const struct {
        int floor;
        int roll;
        Quality expected;
    } cases[] = {
        {7, 5, "purple"}, {8, 5, "orange"}, {8, 6, "purple"}, {4, 15, "blue"},  {2, 35, "green"},
        {3, 35, "blue"},  {3, 36, "green"}, {9, 60, "green"}, {9, 61, "white"},
    };
    for (const auto& [floor, roll, expected] : cases) {
        Draw({roll});
        EXPECT_EQ(RollEquipRarity(game, floor), expected) << floor << " " << roll;
    }
}

TEST_F(EquipmentCreation, TalentsRaiseTheRarity) {
    EXPECT_EQ(AdjustEquipRarityByTalents(game, {}), Quality("white"));
    // Without a talent no chance is drawn, so the random sequence is left as it was.
    EXPECT_EQ(random.valueDraws, 0);

    GiveTalent(game, "treasure_eye", 1);
    EXPECT_EQ(AdjustEquipRarityByTalents(game, "white"), Quality("green"));
    // The enhancement level is stored under the talent's id. At level 2 the talent gives two
    // steps, white to blue, and purple still stops at orange.
    game.meta.metaTalentEnhanceLevels[std::string(game.character.selectedTalents[0].Id)] = 2;
    EXPECT_EQ(AdjustEquipRarityByTalents(game, "white"), Quality("blue"));
    EXPECT_EQ(AdjustEquipRarityByTalents(game, "purple"), Quality("orange"));

    // The first talent has to go, or its sure steps would hide the result of the chance roll.
    game.character.selectedTalents.clear();
    GiveTalent(game, "loot_luck", 1);  // below 0.3 steps up
    random.values = {0.29f, 0.3f};
    EXPECT_EQ(AdjustEquipRarityByTalents(game, "blue"), Quality("purple"));
    EXPECT_EQ(AdjustEquipRarityByTalents(game, "blue"), Quality("blue"));
}

TEST_F(EquipmentCreation, RarityStepsStopAtOrange) {
    EXPECT_EQ(UpgradeEquipRarity("green", 2), Quality("purple"));
    EXPECT_EQ(UpgradeEquipRarity("purple", 1000), Quality("orange"));
    EXPECT_EQ(UpgradeEquipRarity("blue", -3), Quality("blue"));
    // An empty rarity counts as white, so one step gives green. An unknown name such as gold also
    // steps to green, though its rank is 0, and a negative number of steps changes nothing.
    EXPECT_EQ(UpgradeEquipRarity({}, 1), Quality("green"));
    EXPECT_EQ(GetNextEquipRarity("orange"), Quality("orange"));
    EXPECT_EQ(GetNextEquipRarity("gold"), Quality("green"));
    EXPECT_EQ(GetEquipRarityRank("orange"), 5);
    EXPECT_EQ(GetEquipRarityRank("gold"), 0);
}

TEST_F(EquipmentCreation, EventEquipmentDrawsTheSlotFirst) {
    game.run.runFloor = 0;
    Draw({2, 61});
    const EquipItem rolled = CreateRandomEventEquipment(game);
    EXPECT_EQ(rolled.slot, "chest");
    EXPECT_EQ(rolled.rarity, "white");
    // Floor 0 is raised to level 1.
    EXPECT_EQ(rolled.level, 1);

    game.run.runFloor = 8;
    GiveTalent(game, "treasure_eye");
    // Just the slot is queued, because a preferred rarity replaces the rarity roll. The talent
    // would otherwise lift blue to purple.
    Draw({4});
    const EquipItem preferred = CreateRandomEventEquipment(game, "blue");
    EXPECT_EQ(preferred.slot, "ring");
    EXPECT_EQ(preferred.rarity, "blue");  // a preferred rarity is not raised by talents
}

TEST_F(EquipmentCreation, NumericIds) {
    EXPECT_EQ(ParseEquipNumericId("eq_12"), 12);
    // Anything but the exact lower-case prefix and a whole non-negative number that fits gives 0;
    // a number with trailing letters is not read in part.
    EXPECT_EQ(ParseEquipNumericId("eq_-3"), 0);
    EXPECT_EQ(ParseEquipNumericId("EQ_12"), 0);
    EXPECT_EQ(ParseEquipNumericId("eq_12a"), 0);
    EXPECT_EQ(ParseEquipNumericId(""), 0);
    EXPECT_EQ(ParseEquipNumericId("eq_99999999999"), 0);
}

TEST_F(EquipmentCreation, TheIdCounterSaturates) {
    game.character.equipIdCounter = INT32_MAX;
    // The piece takes the counter's value before it is advanced, and advancing stops at the limit
    // instead of wrapping to a negative id.
    EXPECT_EQ(CreatePrototypeEquip(game, "ring", "white", 1).id, "eq_2147483647");
    EXPECT_EQ(game.character.equipIdCounter, INT32_MAX);
}

}  // namespace
}  // namespace zuvazoved::test
