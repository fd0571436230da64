/*
 * Writes talents and passives straight into a game's state, past the rules for earning them.
 */
#include "support/state/test_game.h"

namespace zuvazoved::test {

void GiveTalent(Game& game, TalentPassiveId passiveId, int enhanceLevel) {
    // The hidden talents are searched first, so they win if both lists carry the passive. An
    // unknown passive throws.
    const TalentOption* talent = FindBy(HiddenTalents(), &TalentOption::PassiveId, passiveId);
    if (!talent) {
        talent = FindBy(NormalTalentPool(), &TalentOption::PassiveId, passiveId);
    }
    if (!talent) {
        throw std::logic_error(fmt::format("No talent carries {}", passiveId));
    }
    game.character.selectedTalents.push_back(*talent);
    game.meta.metaTalentEnhanceLevels[talent->Id] = enhanceLevel;
}

void GivePassive(Game& game, PassiveName name) {
    game.character.activatedPassives.insert(std::string(name.Text()));
}

}  // namespace zuvazoved::test
