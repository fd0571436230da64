/*
 * Settles a waiting equipment drop and moves the run on to its next event.
 */
#include "core/character/equipment_commands.h"

#include "core/floors.h"
#include "core/save/run_save.h"
#include "rules/battle/battle_setup.h"
#include "rules/character/equipment_drops.h"

namespace zuvazoved {

void ConfirmPendingEquipmentChoice(Game& game, bool equip) {
    if (!ResolvePendingEquipmentDrop(game, equip)) {
        return;
    }
    // Only wearing the piece changes the character, so a discarded one leaves the combat state
    // alone.
    if (equip) {
        ResetCombatState(game, false);
    }
    game.run.pendingEventResultMessage.clear();
    AdvanceToNextEvent(game);
    if (game.shell.currentPage == ScreenPage::FloorEvent) {
        game.shell.activeFooterPanel = FooterFeaturePanel::None;
    }
    // Saved after advancing, so the file holds the next event.
    SaveRunStateToDisk(game, false);
    game.host.Render();
}

}  // namespace zuvazoved
