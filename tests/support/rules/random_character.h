#pragma once

#include "rules/battle/enemy_slots.h"
#include "state/game.h"

namespace zuvazoved::test {

/// A character as a run might have built it by `floor`, drawn from the game's random source.
struct CharacterRecipe {
    ClassId classId = "warrior";
    int floor = 1;
    int talentCount = 0;
    int mercenaryCount = 0;
    EncounterKind encounter = EncounterKind::Normal;
};

/// Class or promotion, learnt and upgraded skills, passives, talents with random enhancements, worn equipment and
/// hired mercenaries. Ends with the current event set to the encounter and the battle entered.
void BuildRandomCharacter(Game& game, const CharacterRecipe& recipe);

}  // namespace zuvazoved::test
