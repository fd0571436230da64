/*
 * Keeps the array of equipped skills in order: slot 0 is for the basic skill, and the slots from 1
 * on are filled, swapped and emptied. Equipping and unequipping by hand check, change the slots,
 * write the footer and then call ResetCombatState. Automatic equipping leaves the message and the
 * reset to its caller, which still has to finish learning. SanitizeEquippedSkills brings the slots
 * back in line with the current tree and the unlocked skills, and ResetLoadoutForSelectedClass
 * starts from nothing.
 */
#include "rules/character/skill_loadout.h"

#include <algorithm>

#include <fmt/core.h>

#include "rules/battle/battle_setup.h"
#include "rules/character/skill_learning.h"
#include "rules/character/skill_lists.h"
#include "state/queries.h"

namespace zuvazoved {
namespace {

constexpr int FirstFreeSlot = 1;

std::array<SkillName, SkillSlotCount>& Slots(Game& game) {
    return game.character.equippedSkills;
}

/// -1 when slots 1 to 5 are all taken.
int FindEmptySlot(const Game& game) {
    const std::array<SkillName, SkillSlotCount>& slots = game.character.equippedSkills;
    for (int slot = FirstFreeSlot; slot < SkillSlotCount; ++slot) {
        if (!slots[slot]) {
            return slot;
        }
    }
    return -1;
}

/// The basic skill's slot is not searched.
int FindEquippedSlot(const Game& game, SkillName name) {
    const std::array<SkillName, SkillSlotCount>& slots = game.character.equippedSkills;
    for (int slot = FirstFreeSlot; slot < SkillSlotCount; ++slot) {
        if (slots[slot] == name) {
            return slot;
        }
    }
    return -1;
}

}  // namespace

int TryAutoEquipLearnedSkill(Game& game, SkillName name) {
    // This search includes slot 0, so a skill that is already equipped anywhere is not placed
    // twice.
    if (!name || std::ranges::find(Slots(game), name) != Slots(game).end()) {
        return -1;
    }
    const int slot = FindEmptySlot(game);
    if (slot >= 0) {
        Slots(game)[slot] = name;
        game.character.selectedEquipSlotIndex = slot;
    }
    return slot;
}

bool TryEquipSkill(Game& game, SkillName name) {
    if (!IsSkillUnlocked(game, name)) {
        game.shell.footerMessage = fmt::format("请先学习【{}】。", name);
        return false;
    }
    const int selected = game.character.selectedEquipSlotIndex;
    // A selected slot is used even if it is taken. Only when the selection is outside the free
    // slots does the first empty one serve.
    const int target = selected >= FirstFreeSlot && selected < SkillSlotCount ? selected : FindEmptySlot(game);
    if (target < 0) {
        game.shell.footerMessage = "装备槽已满，请先点一个非基础槽位替换，或先卸下一个技能。";
        return false;
    }
    const int current = FindEquippedSlot(game, name);
    if (current == target) {
        game.shell.footerMessage = fmt::format("【{}】已经在槽位 {}。", name, target + 1);
        return false;
    }
    // An equipped skill trades places: moving it from slot 2 to slot 4 puts slot 4's skill into
    // slot 2. This must precede the write to the target, which would overwrite that skill. If the
    // skill was not equipped, the one in the target slot drops out.
    if (current >= 0) {
        Slots(game)[current] = Slots(game)[target];
    }
    Slots(game)[target] = name;
    game.shell.footerMessage = fmt::format("已将【{}】装备到槽位 {}。", name, target + 1);
    ResetCombatState(game, false);
    return true;
}

bool TryUnequipSkill(Game& game, SkillName name) {
    if (GetSkillPosition(game, name) == BasicSkillPosition) {
        game.shell.footerMessage = "基础技能固定装备，不能卸下。";
        return false;
    }
    const int slot = FindEquippedSlot(game, name);
    if (slot < 0) {
        game.shell.footerMessage = fmt::format("【{}】当前未装备。", name);
        return false;
    }
    std::array<SkillName, SkillSlotCount>& slots = Slots(game);
    // Closes the gap: removing b from a, b, c, d leaves a, c, d. The shift does not clear the last
    // slot, so the next line does.
    std::shift_left(slots.begin() + slot, slots.end(), 1);
    slots.back() = {};
    // The selection stays at this slot, which now holds the skill that followed, or nothing.
    game.character.selectedEquipSlotIndex = slot;
    game.shell.footerMessage = fmt::format("已卸下【{}】。", name);
    ResetCombatState(game, false);
    return true;
}

void SanitizeEquippedSkills(Game& game) {
    CharacterState& character = game.character;
    std::array<SkillName, SkillSlotCount>& slots = character.equippedSkills;
    const SkillName basic = GetSkillNameByPosition(game, BasicSkillPosition);
    // Without a basic skill in the tree, slot 0 stays as it is.
    if (basic) {
        character.unlockedSkillNames.insert(basic);
        slots[0] = basic;
    }
    OrderedSet<SkillName> seen;
    // Slot 0 goes in first, so that a copy of its skill further on counts as a repeat.
    seen.insert(slots[0]);
    for (int slot = FirstFreeSlot; slot < SkillSlotCount; ++slot) {
        const SkillName name = slots[slot];
        if (!name) {
            continue;
        }
        // The first of several equal skills stays. Position 2 or higher rules out both the basic
        // skill and skills outside the tree, whose position is 0. Emptied slots are not closed up.
        const bool keep = IsSkillUnlocked(game, name) && GetSkillPosition(game, name) >= 2 && !seen.contains(name);
        if (keep) {
            seen.insert(name);
        } else {
            slots[slot] = {};
        }
    }
}

void ResetLoadoutForSelectedClass(Game& game) {
    CharacterState& character = game.character;
    character.activatedPassives.clear();
    character.unlockedSkillNames.clear();
    character.skillLevels.clear();
    game.battle.selectedActionIndex = -1;
    game.battle.selectedItemIndex = -1;
    game.shell.currentSkillTab = SkillTab::Active;

    character.SetSkillPoints(GetInitialSkillPoints(game));
    character.selectedEquipSlotIndex = 1;

    character.equipmentInventory.clear();
    character.equippedItemBySlot = {};
    character.lockedEquipSlots = {};
    character.pendingEquipmentDropId.clear();
    character.equipIdCounter = 1;

    // Comes after the passives and equipment are cleared, so that the refreshed stats no longer
    // count them.
    ResetCombatState(game, true);

    character.equippedSkills = {};
    const std::vector<SkillEntry>& skills = GetCurrentActiveSkills(game);
    // An empty list has no front element to read.
    if (!skills.empty()) {
        character.equippedSkills[0] = skills.front().Name;
        character.unlockedSkillNames.insert(skills.front().Name);
    }
}

}  // namespace zuvazoved
