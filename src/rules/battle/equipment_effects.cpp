/*
 * Works out what worn sets and mechanic affixes are worth, reading equipment, talents and the
 * combo counter without changing them.
 */
#include "rules/battle/equipment_effects.h"

#include "rules/character/equipment_bonuses.h"
#include "state/queries.h"

namespace zuvazoved {

inline constexpr float EquipmentComboCritPctPerStack = 0.02f;

bool HasActivePrototypeSet(const Game& game, std::string_view setName) {
    if (setName.empty()) {
        return false;
    }
    for (const std::string_view label : GetActivePrototypeSets(game)) {
        // The colon check keeps a set name from matching a longer label that merely begins with
        // the same characters.
        if (label == setName || (label.starts_with(setName) && label.substr(setName.size()).starts_with(':'))) {
            return true;
        }
    }
    return false;
}

bool HasEquippedMechanicAffix(const Game& game, EquipMechanic mechanic) {
    return GetEquippedMechanicAffixCount(game, mechanic) > 0;
}

float GetEquipmentMechanicEffectMultiplier(const Game& game) {
    if (!HasSelectedTalentPassive(game, "affix_amp")) {
        return 1;
    }
    return 1 + 0.25f * GetSelectedTalentBoostByPassive(game, "affix_amp");
}

float GetEquipmentComboCritBonus(const Game& game) {
    const int stacks = game.battle.counters.combatEquipmentComboStacks;
    if (stacks <= 0 || !HasEquippedMechanicAffix(game, EquipmentComboStackMechanicName)) {
        return 0;
    }
    // Five stacks with a talent boost of 1 give 0.02 * 5 * 1.25 = 0.125.
    return EquipmentComboCritPctPerStack * static_cast<float>(stacks) * GetEquipmentMechanicEffectMultiplier(game);
}

}  // namespace zuvazoved
