#include "core/run_reset.h"

#include "rules/battle/battle_setup.h"
#include "state/queries.h"

namespace zuvazoved {

void ResetRunDraftForNewAdventure(Game& game) {
    game.run = {};
    game.character = {};
    game.character.SetSkillPoints(GetInitialSkillPoints(game));

    game.shell.currentSkillTab = SkillTab::Active;
    game.shell.activeFooterPanel = FooterFeaturePanel::None;
    game.shell.reincarnateConfirmOpen = false;

    game.battle.selectedActionIndex = -1;
    game.battle.selectedItemIndex = -1;
    game.battle.combatLog.clear();

    // The battle values follow the fresh run, at full health.
    ResetCombatState(game, true);
}

}  // namespace zuvazoved
