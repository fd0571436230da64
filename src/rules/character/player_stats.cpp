/*
 * Sums the class base, equipment, talents, passives and ability points into the player's final
 * stats. GatherStatSources collects them afresh on each call, and both the breakdown by source and
 * the final stats are read from its result, so the two agree on HP, the two attacks, defence and
 * speed. CopyFinalStatsToPlayer writes the outcome into the character and battle state.
 * GetOpeningShield reads those copied values, so the copy has to come first; the recalculation
 * after a talent change keeps to that order.
 */
#include "rules/character/player_stats.h"

#include <algorithm>

#include "base/saturating.h"
#include "rules/character/ability_points.h"
#include "rules/character/class_stats.h"
#include "rules/character/equipment_bonuses.h"
#include "rules/character/stat_bonuses.h"
#include "state/queries.h"

namespace zuvazoved {
namespace {

/// Every source of the player's stats, gathered once.
struct StatSources {
    BaseStats raw;
    EquipStatTotals equipment;
    TalentStatBonus talents;
    TalentStatBonus passives;
    StatSourceSnapshot snapshot;
};

/// Fills the equipment and ability columns of an innate line, and its final value.
void CompleteLine(const Game& game, StatSourceLine& line, StatKey key, const CombatNumber& equipment,
                  const CombatNumber& talentsAndPassives) {
    // InnateValue must already be filled, which BuildInnateStatSources does before this runs.
    line.equipBonus = equipment;
    const CombatNumber total = line.InnateValue() + line.equipBonus + talentsAndPassives;
    // The ability points act as a percentage of everything else: a value of 15 gives a share of
    // 0.15, so a total of 200 gains about 30.
    const float abilityShare = static_cast<float>(GetAbilityPointValue(game, key)) * 0.01f;
    line.abilityBonus = CombatNumber::Scale(total, abilityShare);
    // The floor of 1 applies to the final value alone. With a total of zero or less the columns
    // keep their real amounts and need not add up to it.
    line.finalValue = Max(1, total + line.abilityBonus);
}

StatSources GatherStatSources(const Game& game) {
    StatSources sources{
        .raw = GetRawClassBaseStats(game),
        .equipment = GetEquipmentFlatBonuses(game),
        .talents = GetTalentStatBonuses(game),
        .passives = GetPassiveStatBonuses(game),
        .snapshot = BuildInnateStatSources(game),
    };
    const EquipStatTotals& e = sources.equipment;
    const TalentStatBonus& t = sources.talents;
    const TalentStatBonus& p = sources.passives;
    // A reference into the result, so that completing the lines below changes the snapshot that is
    // returned.
    StatSourceSnapshot& s = sources.snapshot;
    CompleteLine(game, s.hpLine, "hp", e.hp, t.hp + p.hp);
    CompleteLine(game, s.atkLine, "atk", e.atk, t.atk + p.atk);
    CompleteLine(game, s.matkLine, "matk", e.matk, t.matk + p.matk);
    CompleteLine(game, s.defLine, "def", e.def, t.def + p.def);
    // Speed is summed unbounded here and saturated only in the final stats.
    CompleteLine(game, s.spdLine, "spd", e.spd, CombatNumber(t.spd) + CombatNumber(p.spd));
    return sources;
}

}  // namespace

StatSourceSnapshot BuildPlayerStatSourceSnapshot(const Game& game) {
    return GatherStatSources(game).snapshot;
}

BaseStats GetSelectedClassBaseStats(const Game& game) {
    const StatSources sources = GatherStatSources(game);
    const BaseStats& r = sources.raw;
    const EquipStatTotals& e = sources.equipment;
    const TalentStatBonus& t = sources.talents;
    const TalentStatBonus& p = sources.passives;
    const StatSourceSnapshot& s = sources.snapshot;
    // Five stats come from completed lines and include the ability points. The others are plain
    // sums over the raw sources, which saturate rather than wrap.
    return {
        .Hp = s.hpLine.finalValue,
        .Atk = s.atkLine.finalValue,
        .Matk = s.matkLine.finalValue,
        .Def = s.defLine.finalValue,
        .Crit = std::max(0, SaturatingSum({r.Crit, e.crit, t.crit, p.crit})),
        .CritDmg = std::max(0, SaturatingSum({r.CritDmg, e.critDmg, t.critDmg, p.critDmg})),
        // Neither passives nor equipment give energy, and passives give no regeneration.
        .Energy = std::max(1, SaturatingAdd(r.Energy, t.energy)),
        .EnergyRegen = std::max(1, SaturatingSum({r.EnergyRegen, e.energyRegen, t.energyRegen})),
        .Spd = s.spdLine.finalValue.ToInt32Clamped(),
    };
}

// Speed is the one final stat that is not copied.
void CopyFinalStatsToPlayer(Game& game) {
    const BaseStats stats = GetSelectedClassBaseStats(game);
    CharacterState& character = game.character;
    BattleState& battle = game.battle;
    character.playerMaxHp = stats.Hp;
    battle.playerAtk = stats.Atk;
    battle.playerMatk = stats.Matk;
    battle.playerDef = stats.Def;
    battle.playerCrit = stats.Crit;
    battle.playerCritDmg = stats.CritDmg;
    character.playerMaxMp = stats.Energy;
    battle.playerEnergyRegen = stats.EnergyRegen;
}

CombatNumber GetOpeningShield(const Game& game) {
    CombatNumber shield;
    const int percent = GetTalentStatBonuses(game).openingShieldPct;
    if (percent > 0) {
        // A whole percentage: in single precision 10 % of 150 would come out as 14.
        shield += CombatNumber::ScalePrecisely(game.character.playerMaxHp, percent * 0.01);
    }
    // Both sources add up: 10 % of 1000 maximum HP and 30 % of 200 magic attack give 100 + 60 =
    // 160.
    if (HasPassive(game, "冰霜护甲")) {
        shield += CombatNumber::Scale(game.battle.playerMatk, 0.3f);
    }
    return shield;
}

void RecalculatePlayerStatsAfterTalentChange(Game& game) {
    CharacterState& character = game.character;
    // The shares must be taken before the copy below replaces the maxima. With 50 of 200 HP, a new
    // maximum of 300 leaves 75. The inner Max keeps a zero maximum from being a divisor.
    const float hpShare = CombatNumber::Ratio01(character.playerHp, Max(1, character.playerMaxHp));
    const double energyShare =
        std::clamp(static_cast<double>(character.playerMp) / std::max(1, character.playerMaxMp), 0.0, 1.0);
    const bool wasAlive = character.playerHp > 0;
    const CombatNumber oldShield = character.playerShield;

    CopyFinalStatsToPlayer(game);

    // A living player keeps at least 1 HP however small the share, and one at 0 HP is not revived.
    character.playerHp =
        Clamp(CombatNumber::Scale(character.playerMaxHp, hpShare), wasAlive ? 1 : 0, character.playerMaxHp);
    character.playerMp =
        std::clamp(SaturatingRoundToInt(energyShare * character.playerMaxMp), 0, character.playerMaxMp);

    // Between battles a lost shield grows back; in a battle the one that is left stays. The shield that events
    // granted is kept apart and is not touched here.
    const bool givesShield = GetTalentStatBonuses(game).openingShieldPct > 0 || HasPassive(game, "冰霜护甲");
    if (!givesShield) {
        character.playerShield = 0;
    } else if (oldShield <= 0 && game.shell.currentPage != ScreenPage::Combat) {
        // Needs the copy above, because the shield is worked out from the new maximum HP and magic
        // attack.
        character.playerShield = oldShield + GetOpeningShield(game);
    }
}

}  // namespace zuvazoved
