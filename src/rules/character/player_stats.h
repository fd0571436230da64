#pragma once

#include "content/base_stats.h"
#include "rules/character/stat_sources.h"
#include "state/game.h"

// The player's stats. Nothing is cached: every call works them out from the run.
namespace zuvazoved {

StatSourceSnapshot BuildPlayerStatSourceSnapshot(const Game& game);

/// The final stats, from every source.
BaseStats GetSelectedClassBaseStats(const Game& game);

/// Makes the final stats the ones that battles use, maximum HP and energy included. Leaves HP and energy alone.
void CopyFinalStatsToPlayer(Game& game);

/// The shield that the opening-shield talent and frost armour give, from the stats last copied to the player.
CombatNumber GetOpeningShield(const Game& game);

/// Takes over the final stats between battles and keeps the shares of HP and energy.
void RecalculatePlayerStatsAfterTalentChange(Game& game);

}  // namespace zuvazoved
