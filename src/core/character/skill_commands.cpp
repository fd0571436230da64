/*
 * Passes each skill tree button to its rule and then redraws. The rule's result is not checked,
 * because a refusal also has to show its footer message on screen.
 */
#include "core/character/skill_commands.h"

#include "rules/character/skill_learning.h"
#include "rules/character/skill_loadout.h"

namespace zuvazoved {

void LearnSkill(Game& game, SkillName name) {
    TryLearnSkill(game, name);
    game.host.Render();
}

void UpgradeSkill(Game& game, SkillName name) {
    TryUpgradeSkill(game, name);
    game.host.Render();
}

void EquipSkill(Game& game, SkillName name) {
    TryEquipSkill(game, name);
    game.host.Render();
}

void UnequipSkill(Game& game, SkillName name) {
    TryUnequipSkill(game, name);
    game.host.Render();
}

void ActivatePassive(Game& game, PassiveName name) {
    TryActivatePassive(game, name);
    game.host.Render();
}

}  // namespace zuvazoved
