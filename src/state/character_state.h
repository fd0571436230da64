#pragma once

#include <array>
#include <string>
#include <vector>

#include "base/collections.h"
#include "base/combat_number.h"
#include "content/ids.h"
#include "state/equipment.h"
#include "state/mercenary.h"
#include "state/selected_talents.h"

namespace zuvazoved {

inline constexpr int SkillSlotCount = 6;
inline constexpr int MaxSkillLevel = 3;

/// What talents have gathered over the run.
struct RunAccumulators {
    int runExtraMercSlots = 0;
    CombatNumber runDivineHandHp;
    CombatNumber runArcaneEchoMatk;
    CombatNumber runIronHeartDef;
    int runIronHeartLastFloor = 0;
    CombatNumber runSoulHarvestAttack;
    int runDamageEscalateWins = 0;
    bool runPhoenixUsed = false;

    bool operator==(const RunAccumulators&) const = default;
};

/// The character that the run has built, and its party. A new adventure starts from the default value.
struct CharacterState {
    int selectedClassIndex = -1;  ///< Into `ClassOptions()`; -1 until a class is chosen.
    bool promoted = false;
    ClassId promotedClassId;

    SelectedTalents selectedTalents;
    OrderedSet<std::string> disabledTalentNames;  ///< Only a save can fill it.
    RunAccumulators accumulators;

    /// Always equal once a run has begun: change them through `SetSkillPoints`.
    int availableSkillPoints = 2;
    int runSkillPoints = 0;

    OrderedSet<std::string> activatedPassives;
    OrderedSet<SkillName> unlockedSkillNames;
    OrderedMap<SkillName, int> skillLevels;
    std::array<SkillName, SkillSlotCount> equippedSkills;  ///< Slot 0 holds the basic skill; an empty slot no name.
    int selectedEquipSlotIndex = 1;                        ///< The skill slot that the next equip fills.

    IdArray<StatKey, int> abilityPoints;
    IdArray<StatKey, int> pendingAbilityPoints;  ///< Staged on the panel and not paid for yet.
    IdArray<StatKey, CombatNumber> eventStatBonuses;

    CombatNumber playerMaxHp = 360;
    CombatNumber playerHp = 360;  ///< Carries over from battle to battle.
    CombatNumber playerShield;
    CombatNumber eventShield;  ///< Granted by events; it joins the opening shield of the next battle, once.
    int playerMaxMp = 100;
    int playerMp = 100;

    OrderedMap<std::string, int> combatItemCounts;  ///< The bag, by item name.
    int runBagCount = 1;

    std::vector<EquipItem> equipmentInventory;
    IdArray<EquipSlot, std::string> equippedItemBySlot;  ///< The id of the worn piece; empty when none is.
    IdArray<EquipSlot, bool> lockedEquipSlots;
    std::string pendingEquipmentDropId;  ///< The piece that waits to be worn or discarded; empty when none.
    int equipIdCounter = 1;

    std::vector<MercenaryUnit> hiredMercenaries;  ///< The first two fight.
    int mercenaryCount = 0;

    bool HasClass() const { return selectedClassIndex >= 0; }
    void SetSkillPoints(int points) { availableSkillPoints = runSkillPoints = points; }

    bool operator==(const CharacterState&) const = default;
};

}  // namespace zuvazoved
