/*
 * Computes a mercenary's combat stats and picks the ones who fight. Nothing is stored:
 * GetMercenaryFinalStats starts from the class row, adds growth by level, then quality, then the
 * player's talents, and finally applies minimums. Since it runs anew each time, a change of level,
 * quality or talents shows at the next call. GetMercenaryMaxHp goes through the same steps, so
 * health limits agree with the combat stats.
 */
#include "rules/character/mercenary_stats.h"

#include <algorithm>

#include "base/saturating.h"
#include "content/mercenaries.h"
#include "state/queries.h"

namespace zuvazoved {
namespace {

struct MercClassRow {
    ClassId classId;
    BaseStats stats;
    // Added once per level gained, on top of the starting stats.
    LevelGrowth growth;
};

// clang-format off
const MercClassRow MercClassRows[] = {
    {"warrior", {.Hp = 220, .Atk = 22, .Matk = 6, .Def = 14, .Crit = 5, .CritDmg = 50, .Energy = 100,
                 .EnergyRegen = 10, .Spd = 8}, {.hp = 14, .atk = 3, .matk = 0, .def = 1, .spd = 0}},
    {"mage", {.Hp = 150, .Atk = 6, .Matk = 28, .Def = 7, .Crit = 8, .CritDmg = 50, .Energy = 100,
              .EnergyRegen = 10, .Spd = 10}, {.hp = 7, .atk = 0, .matk = 3, .def = 0, .spd = 1}},
    {"priest", {.Hp = 180, .Atk = 8, .Matk = 20, .Def = 10, .Crit = 7, .CritDmg = 50, .Energy = 100,
                .EnergyRegen = 11, .Spd = 10}, {.hp = 9, .atk = 0, .matk = 3, .def = 1, .spd = 0}},
    {"assassin", {.Hp = 160, .Atk = 24, .Matk = 8, .Def = 8, .Crit = 15, .CritDmg = 60, .Energy = 100,
                  .EnergyRegen = 10, .Spd = 16}, {.hp = 7, .atk = 4, .matk = 0, .def = 1, .spd = 2}},
    {"vampire", {.Hp = 185, .Atk = 20, .Matk = 14, .Def = 10, .Crit = 10, .CritDmg = 55, .Energy = 100,
                 .EnergyRegen = 10, .Spd = 12}, {.hp = 10, .atk = 3, .matk = 1, .def = 1, .spd = 1}},
};
/// Every other class, the ranger among them.
const MercClassRow OtherMercClassRow{
    {}, {.Hp = 180, .Atk = 26, .Matk = 8, .Def = 9, .Crit = 12, .CritDmg = 60, .Energy = 100, .EnergyRegen = 10,
         .Spd = 15}, {.hp = 8, .atk = 3, .matk = 0, .def = 1, .spd = 1}};
// clang-format on

const MercClassRow& FindMercClassRow(std::string_view classId) {
    const MercClassRow* row = FindBy(MercClassRows, &MercClassRow::classId, classId);
    // An unknown class id is no error; it gets the common row.
    return row ? *row : OtherMercClassRow;
}

/// Attack and magic attack both scale with a talent's factor.
void ScaleOutput(BaseStats& stats, float factor) {
    stats.Atk = CombatNumber::Scale(stats.Atk, factor);
    stats.Matk = CombatNumber::Scale(stats.Matk, factor);
}

// The talents work one after another on the same stats, so their factors multiply. With a boost of
// 1 each, merc_atk and war_council together give about 1.15 * 1.25 = 1.44 times the output.
void ApplyPlayerTalents(const Game& game, const MercenaryUnit& mercenary, BaseStats& stats) {
    const auto boostOf = [&](TalentPassiveId id) { return GetSelectedTalentBoostByPassive(game, id); };
    if (HasSelectedTalentPassive(game, "merc_hp")) {
        stats.Hp = CombatNumber::Scale(stats.Hp, 1 + 0.12f * boostOf("merc_hp"));
    }
    if (HasSelectedTalentPassive(game, "merc_atk")) {
        ScaleOutput(stats, 1 + 0.15f * boostOf("merc_atk"));
    }
    if (HasSelectedTalentPassive(game, "war_council")) {
        ScaleOutput(stats, 1 + 0.25f * boostOf("war_council"));
    }
    // Only a dead mercenary gets this factor, and it leaves health alone, so the maximum health is
    // the same alive or dead.
    if (!mercenary.alive && HasSelectedTalentPassive(game, "merc_last_breath")) {
        ScaleOutput(stats, 1 + 0.5f * boostOf("merc_last_breath"));
    }
}

}  // namespace

CombatMercenaryIndexes GetActiveCombatMercenaryIndexes(const Game& game) {
    const std::vector<MercenaryUnit>& roster = game.character.hiredMercenaries;
    const bool deadFight = HasSelectedTalentPassive(game, "merc_last_breath");
    CombatMercenaryIndexes indexes;
    // The limit applies to roster positions, not to the number of fighters found. A dead mercenary
    // in front is skipped without anyone from behind the limit stepping up. The results are roster
    // indexes, so they can have gaps.
    for (int index = 0; index < std::min(Count(roster), MaxBattleMercenaries); ++index) {
        if (roster[index].alive || deadFight) {
            indexes.push_back(index);
        }
    }
    return indexes;
}

// The bare class row, before level, quality and talents.
BaseStats GetClassBaseStatsByClassId(std::string_view classId) {
    return FindMercClassRow(classId).stats;
}

LevelGrowth GetMercenaryLevelGrowth(std::string_view classId) {
    return FindMercClassRow(classId).growth;
}

BaseStats GetMercenaryFinalStats(const Game& game, const MercenaryUnit& mercenary) {
    const MercClassRow& row = FindMercClassRow(mercenary.classId);
    const BaseStats& base = row.stats;
    const LevelGrowth& growth = row.growth;
    const MercQualityDef& quality = GetMercQualityDef(mercenary.quality);
    const CombatNumber levels = GetLevelsGained(mercenary.level);

    // The copy supplies the stats that are not recalculated below, such as critical damage and
    // energy.
    BaseStats stats = base;
    // A warrior with 4 levels gained has 220 + 14 * 4 = 276 health before quality and talents.
    stats.Hp = base.Hp + CombatNumber(growth.hp) * levels + quality.hpBonus;
    // The multiplier covers base and growth but not the flat bonus, which is added afterwards. The
    // same warrior has 22 + 3 * 4 = 34 attack before the multiplier.
    stats.Atk = CombatNumber::Scale(base.Atk + CombatNumber(growth.atk) * levels, quality.outputMul) + quality.atkBonus;
    stats.Matk =
        CombatNumber::Scale(base.Matk + CombatNumber(growth.matk) * levels, quality.outputMul) + quality.matkBonus;
    stats.Def = base.Def + CombatNumber(growth.def) * levels + quality.defBonus;
    // Speed is a plain int, so it is summed with saturating arithmetic instead of CombatNumber.
    const int grownSpd = SaturatingMultiply(GetLevelsGained(mercenary.level), growth.spd);
    stats.Spd = std::max(1, SaturatingSum({base.Spd, grownSpd, quality.spdBonus}));
    stats.Crit = std::max(0, SaturatingAdd(base.Crit, quality.critBonus));

    // Talents come after quality, so their factors also scale the quality bonuses.
    ApplyPlayerTalents(game, mercenary, stats);
    // The minimums come last, so that neither a negative bonus nor a talent factor can leave these
    // stats below 1.
    stats.Hp = Max(1, stats.Hp);
    stats.Atk = Max(1, stats.Atk);
    stats.Matk = Max(1, stats.Matk);
    stats.Def = Max(1, stats.Def);
    return stats;
}

CombatNumber GetMercenaryMaxHp(const Game& game, const MercenaryUnit& mercenary) {
    return GetMercenaryFinalStats(game, mercenary).Hp;
}

int GetMercExpForLevel(int level) {
    // Level 1 needs 15 and level 2 needs 20. Levels below 1 count as 1.
    return SaturatingAdd(SaturatingMultiply(std::max(1, level), 5), 10);
}

}  // namespace zuvazoved
