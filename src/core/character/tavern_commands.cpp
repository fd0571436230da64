/*
 * Hires a mercenary from the tavern's current offers.
 */
#include "core/character/tavern_commands.h"

#include "base/collections.h"
#include "core/floors.h"
#include "core/save/run_save.h"
#include "rules/character/tavern.h"

namespace zuvazoved {

void RecruitMercenaryFromTavern(Game& game, int recruitIndex) {
    if (!IsValidIndex(game.run.currentTavernRecruits, recruitIndex)) {
        return;
    }
    // A refused hire stays in the tavern but still redraws. A successful one advances first, so
    // the save holds the next event.
    if (TryHireTavernRecruit(game, recruitIndex)) {
        AdvanceToNextEvent(game);
        SaveRunStateToDisk(game, false);
    }
    game.host.Render();
}

}  // namespace zuvazoved
