#pragma once

#include <string_view>
#include <vector>

#include "content/base_stats.h"
#include "state/game.h"

// Who on the player's side a skill helps, and whom an enemy hits.
namespace zuvazoved {

/// The player, a mercenary, or by default nobody. The roster index stays right when another mercenary falls.
struct CombatAllyTarget {
    bool IsPlayer = false;
    int MercenaryRosterIndex = -1;

    static constexpr CombatAllyTarget Player() { return {.IsPlayer = true}; }
    static constexpr CombatAllyTarget Mercenary(int rosterIndex) { return {.MercenaryRosterIndex = rosterIndex}; }

    constexpr bool IsValid() const { return IsPlayer || MercenaryRosterIndex >= 0; }

    bool operator==(const CombatAllyTarget&) const = default;
};

bool IsCombatAllyTargetAlive(const Game& game, CombatAllyTarget target);

/// The living allies that the skill's heals, shields, buffs and dispels reach.
std::vector<CombatAllyTarget> GetPlayerSkillAllyTargets(const Game& game, const SkillDef& skill);

// These three pick nobody when the whole side is down.
CombatAllyTarget PickFirstAliveAllyTarget(const Game& game);
/// By the share of maximum HP; a tie goes to the earlier ally, the player first.
CombatAllyTarget PickLowestHealthAllyTarget(const Game& game);
/// Draws among the living by their aggro weights.
CombatAllyTarget PickEnemyAllyTarget(Game& game);

/// How strongly a fighter of that class draws the enemies' attacks.
int GetCombatAggroWeightForClass(std::string_view classId, const BaseStats& stats);

/// Nothing for an invalid target.
void QueueSkillEffectForAllyTarget(Game& game, CombatAllyTarget target, SkillEffectKind kind);

// These need a valid target.
CombatTargetKey GetAllyTargetKey(CombatAllyTarget target);
std::string_view GetAllyTargetName(const Game& game, CombatAllyTarget target);
CombatNumber GetAllyTargetCurrentHp(const Game& game, CombatAllyTarget target);
/// At least 1.
CombatNumber GetAllyTargetMaxHp(const Game& game, CombatAllyTarget target);
BuffMap& GetAllyTargetBuffs(Game& game, CombatAllyTarget target);

}  // namespace zuvazoved
