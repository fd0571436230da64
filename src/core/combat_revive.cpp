/*
 * Revives a lost battle in exchange for a rewarded ad.
 */
#include "core/combat_revive.h"

#include "core/save/run_save.h"
#include "rules/battle/battle_end.h"

namespace zuvazoved {

void ReviveCombatFromAd(Game& game) {
    if (CanReviveFromAd(game)) {
        // The callback holds the game by reference, so the game must outlive the ad.
        game.host.ShowRewardedAdThen("combat_revive", [&game] { return ReviveCombatAfterReward(game); });
    }
}

bool ReviveCombatAfterReward(Game& game) {
    // Checked again, since the state may have changed during the ad.
    const bool applies = CanReviveFromAd(game);
    if (applies) {
        ApplyAdRevive(game);
        SaveRunStateToDisk(game, false);
    }
    game.host.Render();
    return applies;
}

}  // namespace zuvazoved
