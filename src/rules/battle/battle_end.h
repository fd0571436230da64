#pragma once

#include "state/game.h"

namespace zuvazoved {

/// Whether the battle is over, already or now. The call that first finds an outcome settles it, so rewards are paid
/// once however often it is asked. A fallen player is looked at first: a mutual kill is a defeat.
bool TryResolveCombatEnd(Game& game);

/// Logs that the enemies are beaten, and settles the battle.
void AnnounceEnemiesDefeated(Game& game);

/// The battle is lost, and the run has not used its revive by ad.
bool CanReviveFromAd(const Game& game);

/// Resumes the lost battle in the same round, with the player restored and next to act.
void ApplyAdRevive(Game& game);

}  // namespace zuvazoved
