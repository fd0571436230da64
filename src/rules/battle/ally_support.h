#pragma once

#include <string_view>

#include "rules/battle/ally_targets.h"
#include "state/game.h"

// Heals, shields and cleansing for the player's side.
namespace zuvazoved {

/// A skill's heal after the bonuses of passives and talents. At least 1.
CombatNumber ResolveAllyHealAmount(const Game& game, CombatAllyTarget target, const CombatNumber& baseHeal);

/// Returns the HP gained, which also floats over the target. It does not ask whether the target lives.
CombatNumber HealAllyTarget(Game& game, CombatAllyTarget target, const CombatNumber& amount);

/// Heals a living player, and logs the source when any HP was gained.
void HealPlayerFromTalent(Game& game, const CombatNumber& amount, std::string_view sourceName);

/// The amount also floats over the target.
void AddShieldToAllyTarget(Game& game, CombatAllyTarget target, const CombatNumber& amount);

/// Removes up to `removeCount` debuffs, the oldest first, and returns how many went.
int CleanseDebuffs(BuffMap& buffs, int removeCount);

}  // namespace zuvazoved
