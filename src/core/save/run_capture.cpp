/*
 * Turns the run in memory into the flat record that a run save is made of. CaptureRun stamps the
 * version, mode and time, then hands one record to the Fill functions, which each set fields of
 * their own and only read the game, so their order does not matter. Large numbers are stored
 * twice, as an int cut to its range and as text in a field ending in Big; restoring prefers the
 * text and falls back to the int. Maps and sets become lists of text rows.
 */
#include <algorithm>
#include <chrono>

#include <fmt/core.h>

#include "core/floors.h"
#include "core/save/run_save_state.h"
#include "core/save/save_rows.h"

namespace zuvazoved {
namespace {

/// ISO 8601 with seven digits of fraction and the UTC designator: "2025-01-01T12:00:00.0000000Z".
std::string FormatRoundTripUtc(UtcTime time) {
    using namespace std::chrono;
    // Rounds down and not towards zero, so a time before 1970 also falls on its own day and the
    // time of day below is not negative.
    const sys_days day = floor<days>(time);
    const year_month_day date(day);
    const hh_mm_ss<microseconds> clock(time - day);
    // The clock counts microseconds, which are six digits; times 10 fills the seventh. 123456
    // microseconds become 1234560 and print as ".1234560", and 5 become ".0000050" through the
    // zero padding.
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}Z", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), clock.hours().count(),
                       clock.minutes().count(), clock.seconds().count(), clock.subseconds().count() * 10);
}

// Text for the Big fields, with no upper limit. A negative value is stored as 0.
std::string AllDigits(const CombatNumber& value) {
    return Max(0, value).ToInvariantString();
}

// The int beside a Big field: negative values become 0, and 5,000,000,000 stops at 2,147,483,647.
int Saturated(const CombatNumber& value) {
    return Max(0, value).ToInt32Clamped();
}

// Gives one text per item, in the container's order, and leaves none out. The equipped skills
// depend on this, as RestoreSkills reads them back by position.
std::vector<std::string> Texts(const auto& items) {
    std::vector<std::string> texts;
    for (const auto& item : items) {
        texts.push_back(fmt::format("{}", item));
    }
    return texts;
}

// The numbers go out as they are; RestoreClass and RestoreProgress apply the limits on the way
// back.
void FillProgress(const Game& game, RunSaveData& save) {
    const RunState& run = game.run;
    const CharacterState& character = game.character;
    save.floor = run.runFloor;
    save.level = run.runLevel;
    save.exp = run.runExp;
    save.gold = run.runGold;
    save.skillPoints = character.runSkillPoints;
    save.classIndex = character.selectedClassIndex;
    save.promoted = character.promoted;
    save.promotedClassId = character.promotedClassId.Text();
    save.eventIndex = GetEventIndexToSave(game);
}

void FillVitals(const Game& game, RunSaveData& save) {
    const CharacterState& character = game.character;
    save.playerHp = Saturated(character.playerHp);
    save.playerHpBig = AllDigits(character.playerHp);
    save.playerMp = std::max(0, character.playerMp);
    save.playerShield = Saturated(character.playerShield);
    save.playerShieldBig = AllDigits(character.playerShield);
    // Says the same as the count below in a coarser form. RestoreProgress looks at it only when
    // the count is less than 1, and then takes it as one revive.
    save.combatReviveUsed = game.run.combatAdReviveCount > 0;
    save.combatAdReviveCount = std::clamp(game.run.combatAdReviveCount, 0, MaxCombatAdRevivesPerRun);
    // Has no int beside it, so restoring falls back to 0 when the text gives no number.
    save.eventShieldBig = AllDigits(character.eventShield);
}

void FillAccumulators(const Game& game, RunSaveData& save) {
    const RunAccumulators& talents = game.character.accumulators;
    save.extraMercSlots = std::max(0, talents.runExtraMercSlots);
    // These four ints are the fallback for the four Big texts further down, so a new accumulator
    // of this kind needs both fields here and both in RestoreProgress.
    save.talentDivineHandHp = Saturated(talents.runDivineHandHp);
    save.talentArcaneEchoMatk = Saturated(talents.runArcaneEchoMatk);
    save.talentIronHeartDef = Saturated(talents.runIronHeartDef);
    save.talentIronHeartLastFloor = std::max(0, talents.runIronHeartLastFloor);
    save.talentSoulHarvestAttack = Saturated(talents.runSoulHarvestAttack);
    save.talentDivineHandHpBig = AllDigits(talents.runDivineHandHp);
    save.talentArcaneEchoMatkBig = AllDigits(talents.runArcaneEchoMatk);
    save.talentIronHeartDefBig = AllDigits(talents.runIronHeartDef);
    save.talentSoulHarvestAttackBig = AllDigits(talents.runSoulHarvestAttack);
    save.talentDamageEscalateWins = std::max(0, talents.runDamageEscalateWins);
    save.talentPhoenixUsed = talents.runPhoenixUsed;
}

void FillTalentsAndSkills(const Game& game, RunSaveData& save) {
    const CharacterState& character = game.character;
    save.startupExtraTalentPickUsed = game.run.startupExtraTalentPickUsed;
    // Each talent is saved by id and by name. RestoreTalentList goes by the ids and turns to the
    // names only when no id is known.
    for (const TalentOption& talent : character.selectedTalents) {
        save.talentIds.emplace_back(talent.Id);
        save.talents.emplace_back(talent.Name);
    }
    save.talentPickedFloors.assign(game.run.talentPickedFloors.begin(), game.run.talentPickedFloors.end());
    save.disabledTalents = Texts(character.disabledTalentNames);
    save.activatedPassives = Texts(character.activatedPassives);
    save.unlockedSkills = Texts(character.unlockedSkillNames);
    save.skillLevels = SerializeIntDictionary(character.skillLevels);
    save.equippedSkills = Texts(character.equippedSkills);
}

// Copies the piece with its stat and affix lines, without limiting any value. A field added to the
// item is lost on saving until it is also copied here.
EquipItemSaveData ToSaveData(const EquipItem& item) {
    EquipItemSaveData saved{.id = item.id,
                            .slot = item.slot,
                            .rarity = item.rarity,
                            .icon = item.icon,
                            .name = item.name,
                            .level = item.level,
                            .enhanceLevel = item.enhanceLevel,
                            .setId = item.setId};
    for (const EquipStatLine& line : item.baseStats) {
        saved.baseStats.push_back({.statKey = line.statKey, .displayName = line.displayName, .value = line.value});
    }
    for (const EquipAffixLine& line : item.affixes) {
        saved.affixes.push_back({.isMechanic = line.isMechanic,
                                 .statKey = line.statKey,
                                 .displayName = line.displayName,
                                 .value = line.value,
                                 .description = line.description});
    }
    return saved;
}

/// "slot:id" for each slot that wears a piece, in slot order.
std::vector<std::string> SerializeEquippedItems(const IdArray<EquipSlot, std::string>& worn) {
    // An empty id means that nothing is worn. Such slots have no row, so a row's place in the list
    // does not tell its slot and the slot's text has to be part of the row.
    std::vector<std::string> rows;
    for (const EquipSlot slot : EquipSlot::All()) {
        if (!worn[slot].empty()) {
            rows.push_back(fmt::format("{}:{}", slot, worn[slot]));
        }
    }
    return rows;
}

// Lists the locked slots only; a slot that is not named is unlocked.
std::vector<std::string> SerializeLockedEquipSlots(const IdArray<EquipSlot, bool>& locked) {
    std::vector<std::string> slots;
    for (const EquipSlot slot : EquipSlot::All()) {
        if (locked[slot]) {
            slots.emplace_back(slot.Text());
        }
    }
    return slots;
}

void FillEquipmentAndBag(const Game& game, RunSaveData& save) {
    const CharacterState& character = game.character;
    for (const EquipItem& item : character.equipmentInventory) {
        save.equipmentInventory.push_back(ToSaveData(item));
    }
    save.equipIdCounter = std::max(1, character.equipIdCounter);
    save.equippedItems = SerializeEquippedItems(character.equippedItemBySlot);
    save.lockedEquipSlots = SerializeLockedEquipSlots(character.lockedEquipSlots);
    // When this is not empty after a load, RestoreFloor opens the equipment panel.
    save.pendingEquipmentDropId = character.pendingEquipmentDropId;
    save.itemCounts = SerializeIntDictionary(character.combatItemCounts);
}

void FillBonuses(const Game& game, RunSaveData& save) {
    // Ability points are written unchanged; RestoreBonuses raises negative ones to 0.
    const IdArray<StatKey, int>& ability = game.character.abilityPoints;
    save.abilityHp = ability["hp"];
    save.abilityAtk = ability["atk"];
    save.abilityMatk = ability["matk"];
    save.abilityDef = ability["def"];
    save.abilitySpd = ability["spd"];

    // Event bonuses skip Saturated and AllDigits, which would turn a negative value into 0. A
    // bonus of -5 is saved as -5 and comes back as -5, because RestoreBonuses sets no lower limit
    // either.
    const IdArray<StatKey, CombatNumber>& bonus = game.character.eventStatBonuses;
    save.eventHp = bonus["hp"].ToInt32Clamped();
    save.eventAtk = bonus["atk"].ToInt32Clamped();
    save.eventMatk = bonus["matk"].ToInt32Clamped();
    save.eventDef = bonus["def"].ToInt32Clamped();
    // Speed has only the int form, so a bonus beyond the int range comes back as the limit of that
    // range.
    save.eventSpd = bonus["spd"].ToInt32Clamped();
    save.eventHpBig = bonus["hp"].ToInvariantString();
    save.eventAtkBig = bonus["atk"].ToInvariantString();
    save.eventMatkBig = bonus["matk"].ToInvariantString();
    save.eventDefBig = bonus["def"].ToInvariantString();
}

void FillQuickSelectAndParty(const Game& game, RunSaveData& save) {
    // The run carries its own copy of the quick-select settings, and RestoreQuickSelect puts that
    // copy over the ones in memory.
    const QuickSelectState& quick = game.quickSelect;
    save.quickEquipPreference = quick.quickEquipPreference.Text();
    save.quickShopPreference = quick.quickShopPreference.Text();
    save.quickMercenaryPreference = quick.quickMercenaryPreference.Text();
    save.quickEventChoices = SerializeIntDictionary(quick.quickEventChoiceIndices);
    save.mercenaries = SerializeMercenaries(game.character.hiredMercenaries);
    // Derived from the list above; RestoreBagAndParty counts the restored list itself.
    save.mercenaryCount = static_cast<int>(game.character.hiredMercenaries.size());
}

}  // namespace

RunSaveData CaptureRun(const Game& game) {
    // The Fill functions append to the lists, so they need a fresh record like this one. Filling
    // the same record twice would double the talents and the equipment.
    RunSaveData save{.saveVersion = CurrentRunSaveVersion,
                     .storageMode = "local",
                     .hardcoreMode = game.shell.currentRunHardcoreMode,
                     .savedAtUtc = FormatRoundTripUtc(game.clock.UtcNow())};
    FillProgress(game, save);
    FillVitals(game, save);
    FillAccumulators(game, save);
    FillTalentsAndSkills(game, save);
    FillEquipmentAndBag(game, save);
    FillBonuses(game, save);
    FillQuickSelectAndParty(game, save);
    return save;
}

}  // namespace zuvazoved
