#pragma once

#include <vector>

#include "state/game.h"

namespace zuvazoved {

/// What a dispel removes.
bool IsDebuff(BuffId id);
bool IsDamageOverTime(BuffId id);

/// What one tick of a burn or a poison deals, before any bonus of a set.
CombatNumber GetDamageOverTimeTick(const BuffState& buff);

/// The ids in the order of their application: a copy to walk while the map changes.
std::vector<BuffId> ListBuffIds(const BuffMap& buffs);

/// Takes one turn off the effect, if it is still there, and removes it after its last.
void SpendBuffTurn(BuffMap& buffs, BuffId id);

/// Adds the effect to `target`, or merges it with the one that is there: the longer duration holds, and only a
/// coefficient above zero replaces the strength of damage over time.
void ApplyBuff(Game& game, BuffMap& target, BuffId id, int turns, int stacks = 1, float dotCoeff = 0,
               CombatNumber sourceStat = 0);

// The ticks at the end of a round.
void TickPlayerBuffs(Game& game);
void TickMercenaryBuffsForAllActive(Game& game);
void TickEnemyBuffs(Game& game);

/// Takes the buffs and the shield from every hired mercenary.
void ClearMercenaryBuffs(Game& game);

}  // namespace zuvazoved
