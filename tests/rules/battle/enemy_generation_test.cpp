/*
 * Covers how enemies come into being for a fight: templates scaled to the floor, bosses that
 * return in stronger cycles, and the choice of who fills the slots. EnterEvent puts a single event
 * on the floor, ApplyGeneratedEnemyStats reads it and writes the slots, and SlotNames shows the
 * result with its empty places. Queued integers decide which candidate is picked. The last tests
 * fix the rules for when a slot exists, when it is alive, and which slot may set the boss
 * mechanics of the battle.
 */
#include "rules/battle/enemy_generation.h"

#include <gtest/gtest.h>

#include "rules/battle/enemy_slots.h"
#include "support/state/test_game.h"

namespace zuvazoved::test {
namespace {

struct EnemyGeneration : testing::Test, TestGame {
    // Replaces the floor's events with this one and makes it current. The id matters as well as
    // the type: an elite and a normal fight both have the type "combat".
    void EnterEvent(std::string id, std::string type) {
        game.run.floorEvents = {{.Id = std::move(id), .Type = std::move(type)}};
        game.run.currentEventIndex = 0;
    }

    // Empty slots are kept as "", so a comparison also proves that nobody stands in the remaining
    // places.
    std::vector<std::string> SlotNames() const {
        std::vector<std::string> names;
        for (const EnemySlot& enemy : game.battle.enemies) {
            names.push_back(enemy.name);
        }
        return names;
    }
};

TEST_F(EnemyGeneration, FloorsScaleHpAndAttackByTheDifficultyAndDefenceByItsPower) {
    const EnemyTemplateDef dummy{.Id = "dummy", .Name = "木桩", .Hp = 100, .Atk = 10, .Def = 10, .Spd = 7};
    struct Row {
        int floor;
        int hp, atk, def;
    };
    // HP and attack × S × 1.2, defence × S^0.7 × 1.2, each rounded down.
    const Row rows[] = {{0, 138, 13, 13}, {1, 138, 13, 13}, {10, 360, 36, 25}, {25, 945, 94, 50}};
    for (const Row& row : rows) {
        const EnemyRuntimeDef enemy = ScaleEnemyTemplate(dummy, row.floor);
        EXPECT_EQ(enemy.Hp, row.hp) << row.floor;
        EXPECT_EQ(enemy.Atk, row.atk) << row.floor;
        EXPECT_EQ(enemy.Def, row.def) << row.floor;
        EXPECT_EQ(enemy.Spd, 7);
        EXPECT_TRUE(enemy.Mechanics.empty());
    }

    const EnemyTemplateDef weakling{.Hp = 0, .Atk = 0, .Def = 0};
    // HP and attack never fall below 1, as an enemy with 0 maximum HP would not count as a slot;
    // defence may stay at 0.
    EXPECT_EQ(ScaleEnemyTemplate(weakling, 5).Hp, 1);
    EXPECT_EQ(ScaleEnemyTemplate(weakling, 5).Atk, 1);
    EXPECT_EQ(ScaleEnemyTemplate(weakling, 5).Def, 0);

    // Reinforcements: HP and attack × 2.16 and defence × 1.8 on floor 10.
    const EnemyRuntimeDef summoned = ScaleSummonedEnemyTemplate(dummy, 10);
    EXPECT_EQ(summoned.Hp, 216);
    EXPECT_EQ(summoned.Atk, 21);
    EXPECT_EQ(summoned.Def, 18);
}

TEST_F(EnemyGeneration, BossesReturnOneCycleStrongerEveryTenFloors) {
    const EnemyRuntimeDef ninth = GetBossForFloor(9);
    // Before floor 10 no cycle has passed, so the name carries no cycle suffix.
    EXPECT_EQ(ninth.Name, "深渊领主·巴尔");
    EXPECT_FALSE(ninth.Mechanics.empty());

    struct Row {
        int floor;
        std::string name;
        int hp, atk, def, spd;
    };
    // The titan (624, 28, 18, 6) × 1.5ⁿ, 1.3ⁿ, 1.2ⁿ and + 2n speed, then scaled to the floor.
    const Row rows[] = {
        {10, "远古泰坦·奥罗斯 (轮回1)", 3369, 129, 54, 8},
        {25, "远古泰坦·奥罗斯 (轮回2)", 13267, 444, 127, 10},
    };
    for (const Row& row : rows) {
        const EnemyRuntimeDef boss = GetBossForFloor(row.floor);
        EXPECT_EQ(boss.Name, row.name);
        // The cycle step is rounded down before the floor scaling. On floor 10 the attack is ⌊28 ×
        // 1.3⌋ = 36, then ⌊36 × 3.6⌋ = 129; scaling the unrounded 36.4 would give 131.
        EXPECT_EQ(boss.Hp, row.hp) << row.floor;
        EXPECT_EQ(boss.Atk, row.atk) << row.floor;
        EXPECT_EQ(boss.Def, row.def) << row.floor;
        EXPECT_EQ(boss.Spd, row.spd) << row.floor;
    }
    // A thousand cycles multiply HP by 1.5^1000, so the value must outgrow the built-in integers
    // without overflowing.
    EXPECT_EQ(GetBossForFloor(10000).Hp.ToInvariantString().size(), 185u);
}

TEST_F(EnemyGeneration, TheCurrentEventChoosesBetweenABossAnEliteAndAGroup) {
    EnterEvent("evt_boss", "boss");
    ApplyGeneratedEnemyStats(game);
    EXPECT_EQ(SlotNames(), (std::vector<std::string>{"墓穴守卫", "", ""}));
    EXPECT_FALSE(game.battle.activeBossMechanics.empty());

    // On floor 1 no elite qualifies, so one of the four plain enemies of that floor stands in.
    EnterEvent("evt_combat_elite", "combat");
    // Index 2 picks the third of the four candidates.
    random.integers = {2};
    ApplyGeneratedEnemyStats(game);
    EXPECT_EQ(SlotNames(), (std::vector<std::string>{"蝙蝠群", "", ""}));
    // The boss from the previous call had set mechanics; generating an ordinary enemy has to clear
    // them.
    EXPECT_TRUE(game.battle.activeBossMechanics.empty());
    EXPECT_EQ(GetEnemy(game, 0).hp, 60);

    game.run.runFloor = 5;
    random.integers = {0};
    ApplyGeneratedEnemyStats(game);
    EXPECT_EQ(GetEnemy(game, 0).name, "精英暗骑");

    EnterEvent("evt_combat_normal", "combat");
    struct Row {
        int floor;
        std::vector<std::string> names;
    };
    const Row tiers[] = {
        {3, {"史莱姆", "史莱姆", ""}},
        {4, {"暗狼", "暗狼", ""}},
        {7, {"石像鬼", "暗影法师", ""}},
    };
    for (const Row& row : tiers) {
        game.run.runFloor = row.floor;
        random.integers = {0};
        ApplyGeneratedEnemyStats(game);
        EXPECT_EQ(SlotNames(), row.names) << row.floor;
    }
    // An unused slot still carries a default icon, so the icon cannot tell whether a slot is
    // taken.
    EXPECT_EQ(GetEnemy(game, 2).icon, "💀");
    EXPECT_FALSE(HasEnemySlot(game, 2));
}

TEST_F(EnemyGeneration, WithoutCandidatesTheSlimeStandsIn) {
    EXPECT_EQ(GenerateEliteEnemy(game, 0).Id, "slime");
    const EnemyTemplateDef& unknown = GetEnemyTemplate("no_such_enemy");
    EXPECT_EQ(unknown.Id, "slime");
}

// Existing and being alive are separate questions: HP of 10 does not make a slot without a name or
// maximum, and a defeated enemy is skipped by the search and the count. Index 3 and index -1 lie
// outside the slots and yield "not alive" and an empty enemy.
TEST_F(EnemyGeneration, ASlotCountsOnlyWithANameAndMaximumHp) {
    EnemySlot& first = game.battle.enemies[0];
    first = {.name = "史莱姆", .maxHp = 0, .hp = 10};
    EXPECT_FALSE(HasEnemySlot(game, 0));
    first = {.name = "", .maxHp = 10, .hp = 10};
    EXPECT_FALSE(HasEnemySlot(game, 0));

    game.battle.enemies[0] = {.name = "甲", .maxHp = 10, .hp = 0};
    game.battle.enemies[1] = {.name = "乙", .maxHp = 10, .hp = 5};
    EXPECT_EQ(GetFirstAliveEnemyIndex(game), 1);
    EXPECT_EQ(GetAliveEnemyCount(game), 1);
    game.battle.enemies[1].hp = 0;
    EXPECT_EQ(GetFirstAliveEnemyIndex(game), -1);
    EXPECT_FALSE(IsEnemyAlive(game, 3));
    EXPECT_EQ(GetEnemy(game, -1).name, "");
}

// The battle holds one list of mechanics. A boss written to slot 1 leaves it alone, while slot 0
// replaces it each time, also with an empty list.
TEST_F(EnemyGeneration, OnlySlotZeroBringsTheMechanicsOfABoss) {
    const EnemyRuntimeDef boss = GetBossForFloor(1);
    ApplyEnemyRuntime(game, boss, 1);
    EXPECT_TRUE(game.battle.activeBossMechanics.empty());
    ApplyEnemyRuntime(game, boss, 0);
    EXPECT_EQ(game.battle.activeBossMechanics.size(), boss.Mechanics.size());
    ApplyEnemyRuntime(game, ScaleEnemyTemplate(GetEnemyTemplate("slime"), 1), 0);
    EXPECT_TRUE(game.battle.activeBossMechanics.empty());
}

}  // namespace
}  // namespace zuvazoved::test
