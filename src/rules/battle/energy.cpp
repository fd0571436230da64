/*
 * Fills the player's energy up to the maximum and pools the rest under "overcharge": at 95 of 100,
 * a gain of 12 adds 5 and pools 7.
 */
#include "rules/battle/energy.h"

#include "base/saturating.h"
#include "rules/battle/presentation_queues.h"
#include "state/queries.h"

namespace zuvazoved {

void AddPlayerEnergyWithTalentOverflow(Game& game, int amount) {
    if (amount <= 0) {
        return;
    }
    CharacterState& character = game.character;
    const int gained = std::min(amount, character.playerMaxMp - character.playerMp);
    character.playerMp += gained;
    QueuePlayerEnergyFloatingText(game, gained);
    if (HasSelectedTalentPassive(game, "overcharge")) {
        Increase(game.battle.counters.combatOverchargePool, SaturatingSubtract(amount, gained));
    }
}

}  // namespace zuvazoved
