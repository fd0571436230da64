/*
 * Checks how the player's stats are summed and how a refresh carries them into current HP, energy
 * and shield. The sum starts from the class row and takes in floor bonus, level growth, ability
 * points, talents, passives, equipment and event bonuses, with fractions floored along the way.
 * Most tests pick a class, add one source and compare against the row plus that source. The last
 * group stores old maxima first and then checks what the refresh keeps.
 */
#include "rules/character/player_stats.h"

#include <gtest/gtest.h>

#include "rules/character/class_stats.h"
#include "rules/character/stat_bonuses.h"
#include "support/state/test_game.h"

namespace zuvazoved::test {
namespace {

struct PlayerStats : testing::Test, TestGame {
    // Level 1 on floor 1 adds neither growth nor a floor bonus, so by default a test sees the bare
    // class row.
    void Choose(ClassId classId, int level = 1, int floor = 1) {
        game.character.selectedClassIndex = classId.Index();
        game.run.runLevel = level;
        game.run.runFloor = floor;
    }

    /// A talent of nothing but its stat modifier and passive, so that the catalogue's values stay out of the sums.
    void Select(std::string_view id, TalentStatModifier modifier, int enhanceLevel = 0, TalentPassiveId passive = {}) {
        game.character.selectedTalents.push_back({.Id = id, .PassiveId = passive, .StatModifier = modifier});
        // The enhancement is kept outside the talent, under its id, so setting it again for the
        // same id overwrites the old level.
        game.meta.metaTalentEnhanceLevels[std::string(id)] = enhanceLevel;
    }
    // The passive's text doubles as the talent id, which gives the enhancement level a key of its
    // own.
    void SelectPassive(TalentPassiveId passive, int enhanceLevel = 0) {
        Select(passive.Text(), {}, enhanceLevel, passive);
    }

    void Wear(std::string_view slot, std::vector<EquipStatLine> lines, int enhanceLevel = 0) {
        // Numbering by inventory size gives two items worn in one test different ids.
        EquipItem item{.id = fmt::format("eq_{}", game.character.equipmentInventory.size() + 1),
                       .slot = std::string(slot),
                       .rarity = "white",
                       .enhanceLevel = enhanceLevel,
                       .baseStats = std::move(lines)};
        // The slot stores the id while the item itself lives in the inventory, so both are needed.
        // The id must be read before the item is moved away below.
        game.character.equippedItemBySlot[EquipSlot::Find(slot)] = item.id;
        game.character.equipmentInventory.push_back(std::move(item));
    }

    // Computed afresh on each call, so a test can change the game and simply read again.
    BaseStats Stats() const { return GetSelectedClassBaseStats(game); }
};

TEST_F(PlayerStats, EachBaseClassStartsFromItsRow) {
    const struct {
        ClassId classId;
        // Columns are HP, attack, magic attack, defence, crit, crit damage, energy, energy
        // regeneration and speed.
        BaseStats expected;
    } cases[] = {
        {"warrior", {250, 25, 6, 16, 5, 50, 100, 10, 8}},
        {"vampire", {250, 25, 6, 16, 5, 50, 100, 10, 8}},
        {"priest", {150, 6, 30, 7, 8, 50, 100, 10, 10}},
        {"assassin", {180, 28, 8, 9, 12, 60, 100, 10, 15}},
    };
    for (const auto& [classId, expected] : cases) {
        Choose(classId);
        EXPECT_EQ(Stats(), expected) << classId;
    }
}

TEST_F(PlayerStats, FloorLevelsAndAbilityPointsStackInOrder) {
    Choose("warrior", 3, 5);
    // Floor factor 1.12: HP 250 + 30 + 2 × 22, ATK 25 + 3 + 2 × 3; speed has no floor bonus.
    EXPECT_EQ(Stats().Hp, 324);
    EXPECT_EQ(Stats().Atk, 34);
    EXPECT_EQ(Stats().Spd, 10);

    game.character.abilityPoints["hp"] = 5;
    const StatSourceLine hp = BuildPlayerStatSourceSnapshot(game).hpLine;
    // The parts add up to the last column: 250 base, 30 floor, 44 for two levels and 16 for the
    // five points make 340.
    EXPECT_EQ(hp, (StatSourceLine{250, 30, 44, 0, 16, 340}));
    EXPECT_EQ(Stats().Hp, 340);
}

TEST_F(PlayerStats, FloorFactorFollowsTheFloor) {
    EXPECT_EQ(CombatNumber::Scale(100, GetFloorFactor(1)), 100);
    EXPECT_EQ(CombatNumber::Scale(100, GetFloorFactor(2)), 103);
    EXPECT_EQ(CombatNumber::Scale(100, GetFloorFactor(11)), 130);
    // Three percent per floor above the first; floor −4 is held at the first, where the plain
    // formula would give 85.
    EXPECT_EQ(CombatNumber::Scale(100, GetFloorFactor(-4)), 100);
}

TEST_F(PlayerStats, PermanentGrowthCountsOutsideHardcoreOnly) {
    Choose("mage", 3);
    game.meta.metaGrowthLevels["g_hp"] = 2;
    game.meta.metaGrowthLevels["g_matk"] = 1;
    // Two permanent levels raise HP growth from 14 to 34, and one raises magic attack growth from
    // 4 to 7. Level 3 means two steps of growth.
    EXPECT_EQ(GetClassLevelGrowth(game), (LevelGrowth{34, 1, 7, 1, 1}));
    EXPECT_EQ(Stats().Hp, 150 + 2 * 34);
    EXPECT_EQ(Stats().Matk, 30 + 2 * 7);

    // The bought levels stay stored; hardcore mode just leaves them out of the sum.
    game.shell.currentRunHardcoreMode = true;
    EXPECT_EQ(GetClassLevelGrowth(game), (LevelGrowth{14, 1, 4, 1, 1}));
}

TEST_F(PlayerStats, APromotionReplacesTheRowAndKeepsItsArchetype) {
    Choose("warrior", 2);
    game.character.promoted = true;
    game.character.promotedClassId = "berserker";
    EXPECT_TRUE(IsWarriorArchetype(game));
    EXPECT_EQ(GetSelectedClassOption(game).Name, "狂战士");
    // The berserker's row takes the place of the warrior's 250 HP instead of adding to it. The
    // growth of one level comes on top.
    EXPECT_EQ(Stats(), (BaseStats{200 + 22, 28 + 3, 8 + 1, 12 + 2, 10, 60, 100, 10, 12 + 1}));
}

TEST_F(PlayerStats, ArchetypesOfClassesAndOfNoClass) {
    // No class has been chosen yet, and the first class option stands in.
    EXPECT_TRUE(IsRangerArchetype(game));
    EXPECT_EQ(GetSelectedClassOption(game).Name, ClassOptions()[0].Name);
    Choose("priest");
    EXPECT_TRUE(IsMageArchetype(game));
    // A priest belongs to two archetypes, so these checks do not exclude one another.
    EXPECT_TRUE(IsPriestArchetype(game));
    EXPECT_FALSE(IsRangerArchetype(game));
    Choose("assassin");
    EXPECT_TRUE(IsRangerArchetype(game));
    EXPECT_FALSE(IsWarriorArchetype(game));
}

TEST_F(PlayerStats, TalentModifiersScaleTheBaseBeforeTheBoost) {
    Choose("warrior");
    Select("t",
           {.Hp = 10,
            .Spd = 3,
            .Energy = 5,
            .EnergyRegen = 2,
            .HpPct = 0.1f,
            .AtkPct = 0.15f,
            .SpdPct = 0.5f,
            .CritPct = 0.05f,
            .CritDmgPct = 0.1f},
           1);
    // Enhancement level 1 multiplies by 1.5, and flat amounts and shares are floored separately.
    const BaseStats stats = Stats();
    EXPECT_EQ(stats.Hp, 250 + 15 + 37);  // ⌊1.5 × 10⌋ + ⌊1.5 × ⌊250 × 0.1⌋⌋
    EXPECT_EQ(stats.Atk, 25 + 4);     // ⌊1.5 × ⌊25 × 0.15⌋⌋, where one product of both factors would give 5
    EXPECT_EQ(stats.Spd, 8 + 4 + 6);  // ⌊1.5 × 3⌋ + ⌊0.5 × 8 × 1.5⌋
    // Crit fractions are percentage points, not shares of the class value: 0.05 becomes 5, then
    // ⌊1.5 × 5⌋ = 7.
    EXPECT_EQ(stats.Crit, 5 + 7);
    EXPECT_EQ(stats.CritDmg, 50 + 15);
    EXPECT_EQ(stats.Energy, 100 + 7);
    EXPECT_EQ(stats.EnergyRegen, 10 + 3);
}

TEST_F(PlayerStats, TalentFractionsStayInSinglePrecision) {
    Choose("warrior");
    // 0.29f × 100 is 29 in single precision and just below it in double.
    Select("t", {.CritPct = 0.29f});
    // Widening to double before multiplying would floor to 28 and lose a point.
    EXPECT_EQ(Stats().Crit, 5 + 29);
}

TEST_F(PlayerStats, TalentSharesIgnoreEquipmentAndOtherTalents) {
    Choose("warrior");
    Wear("chest", {{"hp", "生命", 100}});
    Select("a", {.Hp = 50});
    Select("b", {.HpPct = 0.2f});
    // The 20 percent is taken from the class's 250, giving 50. Counting the armour and the other
    // talent would make it 80.
    EXPECT_EQ(Stats().Hp, 250 + 100 + 50 + 50);
}

TEST_F(PlayerStats, SpecialTalentEffects) {
    const struct {
        TalentPassiveId passive;
        int enhanceLevel;
        TalentStatBonus expected;
    } cases[] = {
        {"gale_breath", 1, {.extraActionPerTurn = 1}},
        {"gale_breath", 2, {.extraActionPerTurn = 2}},
        {"time_warp", 1, {.hp = 7, .atk = 7, .matk = 7, .def = 7, .spd = 7, .openingDamagePct = 22}},
        {"reincarnation_admin", 0, {.hp = 100, .atk = 20, .matk = 20, .def = 20, .spd = 10}},
        {"reincarnation_admin", 1, {.hp = 150, .atk = 30, .matk = 30, .def = 30, .spd = 15}},
        {"blood_pact", 1, {.hp = -48}},  // ⌊1.5 × ⌊325 × 0.1⌋⌋ of the base with its floor bonus
        {"mastery_awake", 0, {.critDmg = 50}},
        {"mastery_awake", 1, {.critDmg = 75}},
        {"opening_shield", 2, {.openingShieldPct = 20}},
    };
    for (const auto& [passive, enhanceLevel, expected] : cases) {
        // Without this the passives of earlier cases would add up.
        game.character.selectedTalents.clear();
        // Floor 11 has factor 1.3, which turns 250 HP into the 325 that the blood pact case starts
        // from.
        Choose("warrior", 1, 11);
        SelectPassive(passive, enhanceLevel);
        EXPECT_EQ(GetTalentStatBonuses(game), expected) << passive << " at " << enhanceLevel;
        EXPECT_EQ(GetExtraActionsPerTurn(game), expected.extraActionPerTurn) << passive;
    }
}

TEST_F(PlayerStats, HunterEyeAddsTheBattleBonusAndTurnAccelReadsSpeed) {
    Choose("ranger");
    SelectPassive("hunter_eye");
    // The battle counts this bonus up; the stats merely read it while the passive is held.
    game.battle.counters.combatHunterEyeAtkBonus = 7;
    EXPECT_EQ(Stats().Crit, 12 + 10);
    EXPECT_EQ(Stats().Atk, 28 + 7);

    game.character.selectedTalents.clear();
    // The speed that counts includes event bonuses. The ranger's own 15 lies below 50 and would
    // give no energy.
    game.character.eventStatBonuses["spd"] = 85;  // speed 100, so ⌊100 / 50⌋ = 2
    SelectPassive("turn_accel", 1);
    EXPECT_EQ(Stats().EnergyRegen, 10 + 9);  // ⌊1.5 × 2 × 3⌋
}

TEST_F(PlayerStats, ARepeatedPassiveActsOnceWithTheFirstBoost) {
    Choose("warrior");
    Select("first", {.Def = 2}, 0, "opening_shield");
    Select("second", {.Def = 3}, 2, "opening_shield");
    // The first holder has no enhancement, so the shield stays at 10 although the second one is
    // enhanced.
    EXPECT_EQ(GetTalentStatBonuses(game).openingShieldPct, 10);
    // The flat modifiers of both talents still count, the second doubled by its enhancement level
    // 2.
    EXPECT_EQ(Stats().Def, 16 + 2 + 6);
}

TEST_F(PlayerStats, HardcoreBoostsNoTalent) {
    Choose("warrior");
    Select("t", {.Atk = 10}, 2);
    EXPECT_EQ(Stats().Atk, 25 + 20);
    // The stored enhancement level 2 doubled the 10 above; hardcore mode ignores it but keeps the
    // talent itself.
    game.shell.currentRunHardcoreMode = true;
    EXPECT_EQ(Stats().Atk, 25 + 10);
}

TEST_F(PlayerStats, ClassPassivesAddCritAndSpeed) {
    Choose("assassin");
    GivePassive(game, "致命专注");
    GivePassive(game, "致命瞄准");
    GivePassive(game, "疾步");
    const BaseStats stats = Stats();
    EXPECT_EQ(stats.Crit, 12 + 8);
    EXPECT_EQ(stats.CritDmg, 60 + 35);
    EXPECT_EQ(stats.Spd, 15 + 3);
    EXPECT_EQ(BuildPassiveSummary(game), "致命专注 / 致命瞄准 / 疾步");
    game.character.activatedPassives.clear();
    // With no passive active a fixed text replaces the joined names.
    EXPECT_EQ(BuildPassiveSummary(game), "暂无");
}

TEST_F(PlayerStats, EquipmentJoinsEveryColumnButEnergy) {
    Choose("warrior");
    Wear("weapon", {{"atk", "攻击", 10}, {"energyRegen", "能量回复", 2}}, 3);
    Wear("ring", {{"crit", "暴击", 4}, {"critDmg", "暴伤", 6}, {"spd", "速度", 2}});
    const BaseStats stats = Stats();
    EXPECT_EQ(stats.Atk, 25 + 13);  // three enhancements: ⌊1.3 × 10⌋
    // The 2 stays 2 even on an item enhanced three times, since 2.6 floors to 2.
    EXPECT_EQ(stats.EnergyRegen, 10 + 2);
    EXPECT_EQ(stats.Crit, 5 + 4);
    EXPECT_EQ(stats.CritDmg, 50 + 6);
    EXPECT_EQ(stats.Spd, 8 + 2);
    EXPECT_EQ(stats.Energy, 100);
    // The snapshot reports the equipment share after enhancement, not the 10 printed on the item.
    EXPECT_EQ(BuildPlayerStatSourceSnapshot(game).atkLine.equipBonus, 13);
}

TEST_F(PlayerStats, FinalValuesHaveFloors) {
    Choose("warrior");
    game.character.eventStatBonuses["def"] = -1000;
    game.character.eventStatBonuses["spd"] = -1000;
    Select("t", {.Energy = -500, .EnergyRegen = -500, .CritPct = -1, .CritDmgPct = -9});
    // Crit and crit damage stop at 0, but defence, energy, regeneration and speed at 1.
    EXPECT_EQ(Stats(), (BaseStats{250, 25, 6, 1, 0, 0, 1, 1, 1}));

    game.character.selectedTalents.clear();
    Select("u", {.Energy = 2147483647});
    // The class's 100 on top of the largest int saturates instead of wrapping.
    EXPECT_EQ(Stats().Energy, 2147483647);
}

TEST_F(PlayerStats, IronHeartGrantsEachFloorOnce) {
    Choose("warrior", 1, 3);
    SelectPassive("iron_heart", 1);
    ApplyIronHeartFloorStackIfNeeded(game);
    // The second call on floor 3 changes nothing, because the last rewarded floor is remembered.
    ApplyIronHeartFloorStackIfNeeded(game);
    EXPECT_EQ(game.character.accumulators.runIronHeartDef, 4);  // ⌊1.5 × 3⌋
    EXPECT_EQ(game.character.accumulators.runIronHeartLastFloor, 3);
    game.run.runFloor = 4;
    ApplyIronHeartFloorStackIfNeeded(game);
    // Floor 4 adds ⌊1.5 × 4⌋ = 6 to the earlier 4.
    EXPECT_EQ(game.character.accumulators.runIronHeartDef, 10);
    EXPECT_EQ(Stats().Def, 16 + 1 + 10);  // with the bonus of floor 4
}

struct StatRefresh : PlayerStats {
    void SetUp() override { Choose("mage"); }
};

TEST_F(StatRefresh, KeepsTheSharesOfHpAndEnergy) {
    CharacterState& character = game.character;
    character.playerMaxHp = 1000;
    character.playerHp = 500;
    character.playerMaxMp = 60;
    character.playerMp = 27;
    RecalculatePlayerStatsAfterTalentChange(game);
    EXPECT_EQ(character.playerMaxHp, 150);
    EXPECT_EQ(character.playerHp, 75);
    EXPECT_EQ(character.playerMaxMp, 100);
    // 27 of 60 is 45 percent, so 45 of the new 100.
    EXPECT_EQ(character.playerMp, 45);
    // The refresh also copies the new stats into the battle state.
    EXPECT_EQ(game.battle.playerMatk, 30);
    EXPECT_EQ(game.battle.playerCrit, 8);
}

TEST_F(StatRefresh, ALivingPlayerKeepsOneHpAndADeadOneNone) {
    CharacterState& character = game.character;
    character.playerMaxHp = 1000;
    character.playerHp = 1;
    RecalculatePlayerStatsAfterTalentChange(game);
    // The share would be 0.15 HP, which floors to 0 and would kill the player.
    EXPECT_EQ(character.playerHp, 1);

    character.playerHp = 0;
    // The minimum of 1 must not revive the dead.
    RecalculatePlayerStatsAfterTalentChange(game);
    EXPECT_EQ(character.playerHp, 0);
}

TEST_F(StatRefresh, ALostOpeningShieldGrowsBackBetweenBattles) {
    CharacterState& character = game.character;
    SelectPassive("opening_shield");
    GivePassive(game, "冰霜护甲");
    // The page tells the refresh whether a battle is running.
    game.shell.currentPage = ScreenPage::FloorEvent;
    character.eventShield = 40;
    RecalculatePlayerStatsAfterTalentChange(game);
    EXPECT_EQ(character.playerShield, 15 + 9);  // 10 % of 150 HP and 30 % of 30 magic attack
    EXPECT_EQ(GetOpeningShield(game), 24);

    character.playerShield = 5;
    RecalculatePlayerStatsAfterTalentChange(game);
    // A shield that is damaged but not gone is left as it is, not filled up to 24.
    EXPECT_EQ(character.playerShield, 5);

    character.playerShield = 0;
    game.shell.currentPage = ScreenPage::Combat;
    RecalculatePlayerStatsAfterTalentChange(game);
    // During combat a broken shield stays broken; otherwise a refresh would hand it out again.
    EXPECT_EQ(character.playerShield, 0);
    EXPECT_EQ(character.eventShield, 40);
}

TEST_F(StatRefresh, WithoutAShieldSourceTheShieldIsGoneButTheEventShieldStays) {
    game.character.playerShield = 30;
    game.character.eventShield = 40;
    RecalculatePlayerStatsAfterTalentChange(game);
    // The old 30 has no source any more, so it does not survive the refresh.
    EXPECT_EQ(game.character.playerShield, 0);
    EXPECT_EQ(game.character.eventShield, 40);
}

}  // namespace
}  // namespace zuvazoved::test
