#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/json.h"

// The run save as it stands in the file: one field for each key, in file order. Numbers of unlimited size are held
// twice, saturated in the plain field and in full in the field whose name ends in "Big", which readers prefer.
namespace zuvazoved {

inline constexpr int CurrentRunSaveVersion = 5;

struct EquipStatLineSaveData {
    std::string statKey;
    std::string displayName;
    int value = 0;
};

struct EquipAffixLineSaveData {
    bool isMechanic = false;
    std::string statKey;
    std::string displayName;
    int value = 0;
    std::string description;
};

struct EquipItemSaveData {
    std::string id;
    std::string slot;
    std::string rarity;
    std::string icon;
    std::string name;
    int level = 0;
    int enhanceLevel = 0;
    std::string setId;
    std::vector<EquipStatLineSaveData> baseStats;
    std::vector<EquipAffixLineSaveData> affixes;
};

/// A missing key leaves its field empty. The two lists that are optional tell an absent list from an empty one.
struct RunSaveData {
    int saveVersion = 0;
    std::string storageMode;
    bool hardcoreMode = false;
    std::string savedAtUtc;
    int floor = 0;
    int level = 0;
    int exp = 0;
    int gold = 0;
    int skillPoints = 0;
    int classIndex = 0;
    bool promoted = false;
    std::string promotedClassId;
    int playerHp = 0;
    std::string playerHpBig;
    int playerMp = 0;
    int playerShield = 0;
    std::string playerShieldBig;
    bool combatReviveUsed = false;
    int combatAdReviveCount = 0;
    bool startupExtraTalentPickUsed = false;
    int mercenaryCount = 0;
    int extraMercSlots = 0;
    int talentDivineHandHp = 0;
    int talentArcaneEchoMatk = 0;
    int talentIronHeartDef = 0;
    int talentIronHeartLastFloor = 0;
    int talentSoulHarvestAttack = 0;
    std::string talentDivineHandHpBig;
    std::string talentArcaneEchoMatkBig;
    std::string talentIronHeartDefBig;
    std::string talentSoulHarvestAttackBig;
    int talentDamageEscalateWins = 0;
    bool talentPhoenixUsed = false;
    int eventIndex = 0;
    std::vector<std::string> talentIds;
    std::vector<std::string> talents;
    std::vector<int> talentPickedFloors;
    std::vector<std::string> disabledTalents;
    std::vector<std::string> activatedPassives;
    std::vector<std::string> unlockedSkills;
    std::vector<std::string> skillLevels;
    std::vector<std::string> equippedSkills;
    std::vector<EquipItemSaveData> equipmentInventory;
    int equipIdCounter = 0;
    std::optional<std::vector<std::string>> equippedItems;
    std::vector<std::string> lockedEquipSlots;
    std::string pendingEquipmentDropId;
    std::vector<std::string> itemCounts;
    int abilityHp = 0;
    int abilityAtk = 0;
    int abilityMatk = 0;
    int abilityDef = 0;
    int abilitySpd = 0;
    int eventHp = 0;
    int eventAtk = 0;
    int eventMatk = 0;
    int eventDef = 0;
    int eventSpd = 0;
    std::string eventHpBig;
    std::string eventAtkBig;
    std::string eventMatkBig;
    std::string eventDefBig;
    std::string quickEquipPreference;
    std::string quickShopPreference;
    std::string quickMercenaryPreference;
    std::optional<std::vector<std::string>> quickEventChoices;
    std::vector<std::string> mercenaries;
    std::string eventShieldBig;  ///< The shield that events granted for the next battle. Newer than the rest.
};

JsonObject EncodeRunSave(const RunSaveData& save);

/// Throws `JsonError` for a value of the wrong kind.
RunSaveData DecodeRunSave(const JsonObject& json);

}  // namespace zuvazoved
