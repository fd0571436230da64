/*
 * Puts a decoded run save back into the game and mends what does not fit: values out of range are
 * clamped, and unknown talents and skills are dropped. RestoreRun goes through the parts in a
 * fixed order, because later steps look at the class, talents and other state that earlier ones
 * set. Values that can be derived, such as the bag count and the floor's events, are worked out
 * again. An exception can leave the game half restored, so the caller keeps a copy of the old
 * state.
 */
#include <algorithm>
#include <set>
#include <stdexcept>

#include <fmt/core.h>

#include "content/classes.h"
#include "core/floors.h"
#include "core/save/run_save_state.h"
#include "core/save/save_rows.h"
#include "core/talent_pick.h"
#include "core/talent_rolls.h"
#include "rules/battle/battle_setup.h"
#include "rules/character/ability_points.h"
#include "rules/character/bag.h"
#include "rules/character/skill_lists.h"
#include "rules/character/skill_loadout.h"

namespace zuvazoved {
namespace {

// The text wins over the int: "5000000000" beside 2147483647 gives 5000000000. The int counts only
// when the text yields no number, and a negative value is kept.
CombatNumber ParseBig(const std::string& big, int fallback) {
    return CombatNumber::ParseOrDefault(big, fallback);
}

CombatNumber ParseAtLeastZero(const std::string& big, int fallback) {
    return Max(0, ParseBig(big, fallback));
}

/// What a load must not carry over from the run in memory, which may be of the other mode.
void ForgetPendingChoices(Game& game, bool hardcoreMode) {
    CancelFloorTalentPick(game);
    RunState& run = game.run;
    // Compares with the mode of the run in memory, so it must run before RestoreRun stores the new
    // mode. Within the same mode the shop stays as it is.
    if (game.shell.currentRunHardcoreMode != hardcoreMode) {
        run.itemShopOpen = false;
        run.currentItemShopItems.clear();
        run.itemShopSoldOut.clear();
    }
}

void RestoreClass(Game& game, const RunSaveData& save) {
    CharacterState& character = game.character;
    // With six classes, a saved 9 becomes 5 and a saved -4 becomes -1.
    character.selectedClassIndex = std::clamp(save.classIndex, -1, Count(ClassOptions()) - 1);
    // The flag and the id are kept in step: a flag with an unknown id is dropped, and an id
    // without the flag is cleared.
    const bool promotionExists = TryGetPromotionClass(save.promotedClassId) != nullptr;
    character.promoted = save.promoted && promotionExists;
    character.promotedClassId = character.promoted ? ClassId::Find(save.promotedClassId) : ClassId();
}

void RestoreProgress(Game& game, const RunSaveData& save) {
    RunState& run = game.run;
    CharacterState& character = game.character;
    // Only the lower limits are set here, 1 for floor and level and 0 for the rest. CheckRunSave
    // has refused floors and levels that are too high.
    run.runFloor = std::max(1, save.floor);
    run.runLevel = std::max(1, save.level);
    run.runExp = std::max(0, save.exp);
    run.runGold = std::max(0, save.gold);
    character.SetSkillPoints(std::max(0, save.skillPoints));

    RunAccumulators& talents = character.accumulators;
    talents.runExtraMercSlots = std::max(0, save.extraMercSlots);
    talents.runDivineHandHp = ParseAtLeastZero(save.talentDivineHandHpBig, save.talentDivineHandHp);
    talents.runArcaneEchoMatk = ParseAtLeastZero(save.talentArcaneEchoMatkBig, save.talentArcaneEchoMatk);
    talents.runIronHeartDef = ParseAtLeastZero(save.talentIronHeartDefBig, save.talentIronHeartDef);
    talents.runSoulHarvestAttack = ParseAtLeastZero(save.talentSoulHarvestAttackBig, save.talentSoulHarvestAttack);
    talents.runIronHeartLastFloor = std::max(0, save.talentIronHeartLastFloor);
    talents.runDamageEscalateWins = std::max(0, save.talentDamageEscalateWins);
    talents.runPhoenixUsed = save.talentPhoenixUsed;

    // The count wins when it is at least 1; otherwise the flag alone stands for one revive. Count
    // 0 with the flag set gives 1, and count 0 without it gives 0. The maximum per run is applied
    // after that.
    const int revives = save.combatAdReviveCount >= 1 ? save.combatAdReviveCount : save.combatReviveUsed ? 1 : 0;
    run.combatAdReviveCount = std::min(revives, MaxCombatAdRevivesPerRun);
    run.promotionPopupOpen = false;
    // Has no upper limit yet, as the floor's events are not drawn; RestoreFloor sets it.
    run.currentEventIndex = std::max(0, save.eventIndex);
    run.pendingEventResultMessage.clear();
    run.deferEventAdvanceForResult = false;
    run.startupExtraTalentPickActive = false;
    run.startupExtraTalentPickUsed = save.startupExtraTalentPickUsed;
    character.eventShield = ParseAtLeastZero(save.eventShieldBig, 0);
}

void RestoreTalentList(Game& game, const RunSaveData& save) {
    SelectedTalents& selected = game.character.selectedTalents;
    selected.clear();
    for (const std::string& id : save.talentIds) {
        if (const TalentOption* talent = FindTalentById(id)) {
            selected.push_back(*talent);
        }
    }
    // The names are a fallback for the whole list, not for single ids. If one of three ids is
    // unknown, two talents are restored and the names are not read.
    if (selected.empty()) {
        for (const std::string& name : save.talents) {
            if (const TalentOption* talent = FindTalentByName(name)) {
                selected.push_back(*talent);
            }
        }
    }
}

/// Only the first talent may be of the top rarity, and no name may repeat, as far as the pool allows.
void NormalizeSelectedTalentDraft(Game& game) {
    SelectedTalents& selected = game.character.selectedTalents;
    // A single talent may have the top rarity and cannot repeat a name.
    if (selected.size() < 2) {
        return;
    }
    std::vector<TalentOption> talents(selected.begin(), selected.end());
    std::set<std::string_view> usedNames;
    for (std::size_t index = 0; index < talents.size(); ++index) {
        // For the names A, B, A the third talent is replaced by one picked with A and B given as
        // used. The first slot is never replaced, since the rarity test starts at index 1 and no
        // name is used yet.
        if ((index >= 1 && talents[index].Rarity == "超神级") || usedNames.contains(talents[index].Name)) {
            talents[index] = PickReplacementNormalTalent(game, usedNames);
        }
        // Added only once the slot has its final talent, so that a replaced talent's name does not
        // count as used.
        usedNames.insert(talents[index].Name);
    }
    selected.clear();
    for (const TalentOption& talent : talents) {
        selected.push_back(talent);
    }
}

/// True when the run lacked startup talents and was given them.
bool RestoreTalents(Game& game, const RunSaveData& save) {
    RestoreTalentList(game, save);
    const bool addedStartupTalents = EnsureEnteredRunHasStartupTalents(game);
    // Runs after missing talents were added, so the added ones obey the same rules.
    NormalizeSelectedTalentDraft(game);
    // More talents than the minimum count as proof that the extra pick was used, whatever the file
    // says. The mark is only set here, never taken back.
    if (game.character.selectedTalents.size() > static_cast<std::size_t>(MinimumStartupTalentCount)) {
        game.run.startupExtraTalentPickUsed = true;
    }
    game.run.talentPickedFloors.clear();
    for (const int floor : save.talentPickedFloors) {
        // A saved floor 4 is dropped and 5 is kept.
        if (floor > 4) {
            game.run.talentPickedFloors.insert(floor);
        }
    }
    game.character.disabledTalentNames.clear();
    for (const std::string& name : save.disabledTalents) {
        if (!name.empty()) {
            game.character.disabledTalentNames.insert(name);
        }
    }
    return addedStartupTalents;
}

void RestoreSkills(Game& game, const RunSaveData& save) {
    CharacterState& character = game.character;
    character.activatedPassives.clear();
    for (const std::string& passive : save.activatedPassives) {
        if (!passive.empty()) {
            character.activatedPassives.insert(passive);
        }
    }
    character.unlockedSkillNames.clear();
    // Added whatever the file says, so the basic skill is unlocked even when the saved list is
    // empty.
    character.unlockedSkillNames.insert(GetSkillNameByPosition(game, BasicSkillPosition));
    for (const std::string& text : save.unlockedSkills) {
        const SkillName name = SkillName::Find(text);
        // Names that are not known, and skills whose position in the restored game is below 1, are
        // left out.
        if (name && GetSkillPosition(game, name) >= 1) {
            character.unlockedSkillNames.insert(name);
        }
    }
    // Levels of skills that a promotion made the player forget stay, as the promotion itself keeps them.
    character.skillLevels.clear();
    for (const auto& [text, level] : DeserializeIntDictionary(save.skillLevels)) {
        if (const SkillName name = SkillName::Find(text)) {
            character.skillLevels[name] = std::clamp(level, 0, MaxSkillLevel);
        }
    }
    character.equippedSkills = {};
    // A short list leaves the remaining slots empty and a long one is cut: with four slots, six
    // saved names lose the last two.
    const std::size_t copied = std::min(save.equippedSkills.size(), character.equippedSkills.size());
    for (std::size_t slot = 0; slot < copied; ++slot) {
        character.equippedSkills[slot] = SkillName::Find(save.equippedSkills[slot]);
    }
    // Needs the unlocked skills, the levels and the slots to be in place, so it comes last.
    SanitizeEquippedSkills(game);
}

void RestoreBonuses(Game& game, const RunSaveData& save) {
    CharacterState& character = game.character;
    character.abilityPoints["hp"] = std::max(0, save.abilityHp);
    character.abilityPoints["atk"] = std::max(0, save.abilityAtk);
    character.abilityPoints["matk"] = std::max(0, save.abilityMatk);
    character.abilityPoints["def"] = std::max(0, save.abilityDef);
    character.abilityPoints["spd"] = std::max(0, save.abilitySpd);
    // Points not yet confirmed belong to the run that is being replaced, and the save has no field
    // for them.
    ClearPendingAbilityPoints(game);

    // ParseBig and not ParseAtLeastZero, so that a negative bonus survives the load.
    character.eventStatBonuses["hp"] = ParseBig(save.eventHpBig, save.eventHp);
    character.eventStatBonuses["atk"] = ParseBig(save.eventAtkBig, save.eventAtk);
    character.eventStatBonuses["matk"] = ParseBig(save.eventMatkBig, save.eventMatk);
    character.eventStatBonuses["def"] = ParseBig(save.eventDefBig, save.eventDef);
    character.eventStatBonuses["spd"] = save.eventSpd;
}

/// An empty preference keeps the one from the settings file; an absent list keeps the remembered choices.
void RestoreQuickSelect(Game& game, const RunSaveData& save) {
    QuickSelectState& quick = game.quickSelect;
    if (!save.quickEquipPreference.empty()) {
        quick.quickEquipPreference = NormalizeQuickPreference<QuickEquipPreference>(save.quickEquipPreference);
    }
    if (!save.quickShopPreference.empty()) {
        quick.quickShopPreference = NormalizeQuickPreference<QuickShopPreference>(save.quickShopPreference);
    }
    if (!save.quickMercenaryPreference.empty()) {
        quick.quickMercenaryPreference =
            NormalizeQuickPreference<QuickMercenaryPreference>(save.quickMercenaryPreference);
    }
    // An empty list is not the same as an absent one: it clears the remembered choices.
    if (save.quickEventChoices) {
        quick.quickEventChoiceIndices.clear();
        for (const auto& [eventId, index] : DeserializeIntDictionary(*save.quickEventChoices)) {
            quick.quickEventChoiceIndices[eventId] = std::max(0, index);
        }
    }
}

void RestoreBagAndParty(Game& game, const RunSaveData& save) {
    CharacterState& character = game.character;
    character.combatItemCounts.clear();
    for (const auto& [item, count] : DeserializeIntDictionary(save.itemCounts)) {
        character.combatItemCounts[item] = std::max(0, count);
    }
    // Counted from the items just restored, so it must follow them.
    character.runBagCount = GetTotalItemCount(game);
    character.hiredMercenaries = DeserializeMercenaries(save.mercenaries);
    character.mercenaryCount = Count(character.hiredMercenaries);
}

/// The floor's events are drawn anew; only the position in them is kept.
void RestoreFloor(Game& game) {
    RunState& run = game.run;
    if (game.character.HasClass()) {
        run.floorEvents = BuildDefaultFloorEvents(game);
        // With three events a saved 7 becomes 2. The inner maximum keeps the upper limit at 0 when
        // there are no events, because std::clamp must not get an upper limit below the lower one.
        run.currentEventIndex = std::clamp(run.currentEventIndex, 0, std::max(0, Count(run.floorEvents) - 1));
    }
    run.tavernPopupOpen = false;
    run.tavernRecruitCompleted = false;
    run.currentTavernRecruits.clear();
    game.shell.CloseOverlays();
    // Comes after the overlays are closed, so that the panel opened for the waiting drop stays
    // open.
    if (!game.character.pendingEquipmentDropId.empty()) {
        game.shell.activeFooterPanel = FooterFeaturePanel::Equipment;
    }
    run.explorationInitialized = true;
}

/// Older files did not hold the vitals, and a run without a class has none to keep.
void RestoreSavedVitals(Game& game, const RunSaveData& save) {
    CharacterState& character = game.character;
    // In both cases the vitals stay as ResetCombatState left them.
    if (save.saveVersion <= 1 || !character.HasClass()) {
        return;
    }
    // Limited by the maximum of the restored character, not by one from the file: 900 saved with a
    // maximum of 750 gives 750. The shield below has no upper limit.
    character.playerHp = Clamp(ParseBig(save.playerHpBig, save.playerHp), 0, character.playerMaxHp);
    character.playerMp = std::clamp(save.playerMp, 0, std::max(0, character.playerMaxMp));
    character.playerShield = ParseAtLeastZero(save.playerShieldBig, save.playerShield);
}

}  // namespace

void CheckRunSave(const RunSaveData& save) {
    // Refuses too high a floor or level instead of lowering it. ReadRunSave calls this before the
    // game is changed, so a refused file costs nothing.
    if (save.floor > MaxRestorableFloorOrLevel || save.level > MaxRestorableFloorOrLevel) {
        throw std::runtime_error(
            fmt::format("存档的楼层 {} 或等级 {} 超出上限 {}。", save.floor, save.level, MaxRestorableFloorOrLevel));
    }
}

bool RestoreRun(Game& game, const RunSaveData& save, bool hardcoreMode) {
    // Must come before the mode is stored, since it compares the old mode with the new one.
    ForgetPendingChoices(game, hardcoreMode);
    game.shell.currentRunHardcoreMode = hardcoreMode;
    if (hardcoreMode) {
        // Only ever set here; loading a normal run does not clear it. LoadRunStateFromDisk writes
        // it to disk.
        game.meta.metaHasEnteredHardcoreMode = true;
    }
    // The class goes first, since the skills and the floor's events are looked up for the restored
    // character.
    RestoreClass(game, save);
    RestoreProgress(game, save);
    const bool addedStartupTalents = RestoreTalents(game, save);
    RestoreSkills(game, save);
    RestoreBonuses(game, save);
    RestoreQuickSelect(game, save);
    RestoreBagAndParty(game, save);
    RestoreEquipment(game, save);
    RestoreFloor(game);
    ResetCombatState(game, false);
    // Follows the combat reset, so that the saved health, mana and shield have the last word.
    RestoreSavedVitals(game, save);
    return addedStartupTalents;
}

}  // namespace zuvazoved
