#pragma once

#include "state/game.h"

namespace zuvazoved {

/// Derives the player's battle values from the character and prepares a fresh battle against the current event's
/// enemies. It is also the refresh after any change of the build, so such a change restarts an open battle.
/// Without `refillPlayerHp` the player keeps the HP that the new maximum allows.
void ResetCombatState(Game& game, bool refillPlayerHp);

/// Enters a fight: a reset that keeps the HP, after which the shield granted by events joins the opening shield.
void BeginBattle(Game& game);

/// The archetype's skills and those of every promotion, with the upgrades applied.
void BuildPlayerSkillBook(Game& game);

}  // namespace zuvazoved
