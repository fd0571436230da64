/*
 * Splits each innate stat into its class value, the floor's surplus and the growth from levels and
 * events. `BuildInnateStatSources` reads the shared inputs once and sends every stat through
 * `InnateLine`; speed bypasses the floor calculation.
 */
#include "rules/character/stat_sources.h"

#include "rules/character/class_stats.h"

namespace zuvazoved {
namespace {

/// What the floor adds to a class stat. Speed does not grow with the floor.
CombatNumber FloorBonus(const CombatNumber& raw, float floorFactor) {
    // Keeps only the surplus over the class value: 100 at a factor of 1.5 gives 50. A factor below
    // 1 gives 0, not a penalty.
    return Max(0, CombatNumber::Scale(raw, floorFactor) - raw);
}

StatSourceLine InnateLine(const CombatNumber& raw, const CombatNumber& floorBonus, int growthPerLevel, int levelsGained,
                          const CombatNumber& eventBonus) {
    // The product is formed as `CombatNumber`, not in int, where it could overflow. A growth of 12
    // over 4 levels with an event bonus of 30 gives 78.
    return {
        .baseValue = raw,
        .floorBonus = floorBonus,
        .growthBonus = CombatNumber(growthPerLevel) * CombatNumber(levelsGained) + eventBonus,
    };
}

}  // namespace

CombatNumber GetEventStatBonusValue(const Game& game, StatKey key) {
    return game.character.eventStatBonuses[key];
}

StatSourceSnapshot BuildInnateStatSources(const Game& game) {
    const BaseStats raw = GetRawClassBaseStats(game);
    const LevelGrowth growth = GetClassLevelGrowth(game);
    const int levels = GetLevelsGained(game.run.runLevel);
    const float floorFactor = GetFloorFactor(game.run.runFloor);
    const auto line = [&](const CombatNumber& rawValue, int growthPerLevel, StatKey key) {
        return InnateLine(rawValue, FloorBonus(rawValue, floorFactor), growthPerLevel, levels,
                          GetEventStatBonusValue(game, key));
    };
    // The designated initializers must stay in the order in which `StatSourceSnapshot` declares
    // its lines.
    return {
        .hpLine = line(raw.Hp, growth.hp, "hp"),
        .atkLine = line(raw.Atk, growth.atk, "atk"),
        .matkLine = line(raw.Matk, growth.matk, "matk"),
        .defLine = line(raw.Def, growth.def, "def"),
        .spdLine = InnateLine(raw.Spd, 0, growth.spd, levels, GetEventStatBonusValue(game, "spd")),
    };
}

}  // namespace zuvazoved
