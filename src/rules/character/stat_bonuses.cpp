/*
 * Sums what talents, run accumulators and activated passives add to the player's stats.
 * `GetTalentStatBonuses` first fixes the bases for percentage shares, so no talent's gain enlarges
 * another's share, and then fills one `TalentStatBonus` in three steps: the modifiers of the
 * selected talents, the accumulators, the special effects. The functions here only read the game,
 * except `ApplyIronHeartFloorStackIfNeeded`, which writes an accumulator that later sums pick up.
 */
#include "rules/character/stat_bonuses.h"

#include <cmath>

#include "base/saturating.h"
#include "base/text.h"
#include "rules/character/class_stats.h"
#include "rules/character/stat_sources.h"
#include "state/queries.h"

namespace zuvazoved {
namespace {

/// What percentage talents are taken of: the class, the floor, the levels and the events, nothing else.
struct PercentageBases {
    CombatNumber hp;
    CombatNumber atk;
    CombatNumber matk;
    CombatNumber def;
    int spd = 0;
};

// Speed is added up from its int parts, because the field is an int: the event bonus is clamped
// into that range and the sums saturate. It has no floor part.
PercentageBases GetPercentageBases(const Game& game) {
    const StatSourceSnapshot innate = BuildInnateStatSources(game);
    const int levels = GetLevelsGained(game.run.runLevel);
    const int eventSpd = GetEventStatBonusValue(game, "spd").ToInt32Clamped();
    const int grownSpd = SaturatingMultiply(GetClassLevelGrowth(game).spd, levels);
    return {
        .hp = innate.hpLine.InnateValue(),
        .atk = innate.atkLine.InnateValue(),
        .matk = innate.matkLine.InnateValue(),
        .def = innate.defLine.InnateValue(),
        .spd = SaturatingAdd(SaturatingAdd(eventSpd, grownSpd), GetRawClassBaseStats(game).Spd),
    };
}

/// A flat amount and a share of the base, each scaled by the talent's boost.
CombatNumber TalentStatPart(int flat, const CombatNumber& base, float percent, float boost) {
    // `percent` is a fraction: a flat 10 and 0.1 of a base of 200, at a boost of 1.5, give about
    // 15 + 30 = 45.
    return CombatNumber::Scale(flat, boost) + CombatNumber::Scale(CombatNumber::Scale(base, percent), boost);
}

void AddTalentModifier(TalentStatBonus& bonus, const TalentStatModifier& modifier, const PercentageBases& bases,
                       float boost) {
    bonus.hp += TalentStatPart(modifier.Hp, bases.hp, modifier.HpPct, boost);
    bonus.atk += TalentStatPart(modifier.Atk, bases.atk, modifier.AtkPct, boost);
    bonus.matk += TalentStatPart(modifier.Matk, bases.matk, modifier.MatkPct, boost);
    bonus.def += TalentStatPart(modifier.Def, bases.def, modifier.DefPct, boost);

    // The flat part and the share are floored apart, so each loses its own fraction. With a boost
    // of 1.5, a flat 3 gives 4.5, hence 4, and 0.1 of a base of 25 gives 3.75, hence 3: 7 in all,
    // where flooring the sum would give 8.
    const float flatSpd = boost * static_cast<float>(modifier.Spd);
    const float shareSpd = modifier.SpdPct * static_cast<float>(bases.spd) * boost;
    Increase(bonus.spd, SaturatingSum({SaturatingFloorToInt(flatSpd), SaturatingFloorToInt(shareSpd)}));
    Increase(bonus.energy, SaturatingFloorToInt(boost * static_cast<float>(modifier.Energy)));
    Increase(bonus.energyRegen, SaturatingFloorToInt(boost * static_cast<float>(modifier.EnergyRegen)));
    // Fractions become whole percentage points, floored after the boost: 0.25 at a boost of 1.5 is
    // 37.5, hence 37.
    Increase(bonus.crit, SaturatingFloorToInt(modifier.CritPct * 100 * boost));
    Increase(bonus.critDmg, SaturatingFloorToInt(modifier.CritDmgPct * 100 * boost));
}

// Added as they stand, without a boost. The iron heart's amount already had its boost applied when
// it was granted.
void AddRunAccumulators(TalentStatBonus& bonus, const RunAccumulators& run) {
    bonus.hp += run.runDivineHandHp;
    bonus.matk += run.runArcaneEchoMatk;
    bonus.def += run.runIronHeartDef;
    bonus.atk += run.runSoulHarvestAttack;
}

int FloorOf(float value) {
    return SaturatingFloorToInt(value);
}

/// The talents whose effect is more than a stat modifier, each counted once however many carry it.
void AddSpecialTalentEffects(const Game& game, TalentStatBonus& bonus, const PercentageBases& bases) {
    const auto has = [&](TalentPassiveId id) { return HasSelectedTalentPassive(game, id); };
    const auto boostOf = [&](TalentPassiveId id) { return GetSelectedTalentBoostByPassive(game, id); };

    if (has("gale_breath")) {
        // A boost below 1 would floor to 0, so the talent is held to at least one extra action.
        // `GetExtraActionsPerTurn` repeats this rule and must change with it.
        bonus.extraActionPerTurn += std::max(1, FloorOf(boostOf("gale_breath")));
    }
    if (has("hunter_eye")) {
        Increase(bonus.crit, FloorOf(boostOf("hunter_eye") * 10));
        // This part comes from the battle counters, so the result changes during a fight and must
        // not be kept across changes to that counter.
        bonus.atk += game.battle.counters.combatHunterEyeAtkBonus;
    }
    if (has("time_warp")) {
        const float boost = boostOf("time_warp");
        const CombatNumber each = CombatNumber::Scale(5, boost);
        bonus.hp += each;
        bonus.atk += each;
        bonus.matk += each;
        bonus.def += each;
        Increase(bonus.spd, FloorOf(boost * 5));
        bonus.openingDamagePct += FloorOf(boost * 15);
    }
    if (has("reincarnation_admin")) {
        // Two points for each floor above the first. On floor 4 with a boost of 1.5, 3 * 2 = 6
        // becomes n = 9: 45 HP, 9 each of attack, magic attack and defence, and 4 speed.
        const int floorsClimbed = SaturatingMultiply(std::max(0, game.run.runFloor - 1), 2);
        const int n = FloorOf(boostOf("reincarnation_admin") * static_cast<float>(floorsClimbed));
        bonus.hp += CombatNumber(5) * CombatNumber(n);
        bonus.atk += n;
        bonus.matk += n;
        bonus.def += n;
        Increase(bonus.spd, FloorOf(static_cast<float>(n) * 0.5f));
    }
    if (has("blood_pact")) {
        // A price, not a gain: a stronger boost takes more HP. It is a tenth of the base, whatever
        // other talents add, and can leave the HP bonus negative.
        bonus.hp -= CombatNumber::Scale(CombatNumber::Scale(bases.hp, 0.1f), boostOf("blood_pact"));
    }
    if (has("mastery_awake")) {
        // Taken of the class's raw critical damage alone; what other talents have added to
        // `bonus.critDmg` does not count.
        const float rawCritDmg = static_cast<float>(GetRawClassBaseStats(game).CritDmg);
        Increase(bonus.critDmg, FloorOf(boostOf("mastery_awake") * rawCritDmg));
    }
    if (has("turn_accel")) {
        // Reads the speed gathered so far, so every block that raises `bonus.spd` has to come
        // before this one. Only full steps of 50 count: 120 speed gives k = 2, which at a boost of
        // 1 is 6 energy regeneration.
        const int k = FloorOf(static_cast<float>(SaturatingAdd(bonus.spd, bases.spd)) / 50);
        Increase(bonus.energyRegen, FloorOf(boostOf("turn_accel") * static_cast<float>(SaturatingMultiply(k, 3))));
    }
    if (has("opening_shield")) {
        bonus.openingShieldPct += FloorOf(boostOf("opening_shield") * 10);
    }
}

}  // namespace

TalentStatBonus GetTalentStatBonuses(const Game& game) {
    TalentStatBonus bonus;
    const PercentageBases bases = GetPercentageBases(game);
    for (const TalentOption& talent : game.character.selectedTalents) {
        AddTalentModifier(bonus, talent.StatModifier, bases, GetTalentBoost(game, talent));
    }
    AddRunAccumulators(bonus, game.character.accumulators);
    // Has to follow the loop, because `turn_accel` reads the speed that the modifiers have added.
    AddSpecialTalentEffects(game, bonus, bases);
    return bonus;
}

// Passives are matched by their Chinese names, which therefore serve as keys and not just as text.
// Their amounts are flat and take no boost.
TalentStatBonus GetPassiveStatBonuses(const Game& game) {
    TalentStatBonus bonus;
    if (HasPassive(game, "疾步")) {
        bonus.spd += 3;
    }
    if (HasPassive(game, "致命专注")) {
        bonus.crit += 8;
        bonus.critDmg += 15;
    }
    if (HasPassive(game, "致命瞄准")) {
        bonus.critDmg += 20;
    }
    return bonus;
}

int GetExtraActionsPerTurn(const Game& game) {
    if (!HasSelectedTalentPassive(game, "gale_breath")) {
        return 0;
    }
    return std::max(1, SaturatingFloorToInt(GetSelectedTalentBoostByPassive(game, "gale_breath")));
}

void ApplyIronHeartFloorStackIfNeeded(Game& game) {
    if (!HasSelectedTalentPassive(game, "iron_heart")) {
        return;
    }
    // The last paid floor is a high-water mark. It starts at 0, so floor 1 pays, while a repeated
    // call or a return to a lower floor adds nothing.
    RunAccumulators& run = game.character.accumulators;
    const int floor = std::max(1, game.run.runFloor);
    if (run.runIronHeartLastFloor >= floor) {
        return;
    }
    // The grant grows with the floor: floor 3 at a boost of 1.5 gives 4.5, hence 4. Floors passed
    // without a call are not made up for.
    const int add =
        SaturatingFloorToInt(GetSelectedTalentBoostByPassive(game, "iron_heart") * static_cast<float>(floor));
    if (add > 0) {
        run.runIronHeartDef += add;
    }
    // Marked even when nothing was added, so a boost that rises later does not pay for this floor
    // again.
    run.runIronHeartLastFloor = floor;
}

std::string BuildPassiveSummary(const Game& game) {
    const OrderedSet<std::string>& passives = game.character.activatedPassives;
    return passives.empty() ? "暂无" : Join(passives, " / ");
}

}  // namespace zuvazoved
