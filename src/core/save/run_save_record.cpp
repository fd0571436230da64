/*
 * Turns the run record into JSON and back with one field list for each record type. `VisitFields`
 * hands each key and a reference to its field to a visitor: `Encode` passes a `Writer`, `Decode` a
 * `Reader`. The static type of the field then picks the `operator()` overload, which decides how
 * lists, optional values and nulls are treated. Lists of records recurse through `Encode` or
 * `Decode`, from the run to its items and on to their lines. A new key therefore needs one `visit`
 * line and a field type that both visitors handle.
 */
#include "core/save/run_save_record.h"

#include <concepts>
#include <utility>

#include "core/save/save_rows.h"

namespace zuvazoved {
namespace {

// One list of keys serves both directions, so the writer and the reader cannot drift apart.

template <typename Record, typename Visitor>
requires std::same_as<std::remove_const_t<Record>, EquipStatLineSaveData>
void VisitFields(Record& line, Visitor&& visit) {
    // `Record` is deduced as const when encoding and as non-const when decoding, so this one body
    // gives `Writer` something to read and `Reader` something to assign. The constraint strips the
    // const in order to accept both.
    visit("statKey", line.statKey);
    visit("displayName", line.displayName);
    visit("value", line.value);
}

// Only the requires clauses tell the `VisitFields` overloads apart, since their parameter lists
// are alike. A new record type needs its own constraint.
template <typename Record, typename Visitor>
requires std::same_as<std::remove_const_t<Record>, EquipAffixLineSaveData>
void VisitFields(Record& line, Visitor&& visit) {
    visit("isMechanic", line.isMechanic);
    visit("statKey", line.statKey);
    visit("displayName", line.displayName);
    visit("value", line.value);
    visit("description", line.description);
}

template <typename Record, typename Visitor>
requires std::same_as<std::remove_const_t<Record>, EquipItemSaveData>
void VisitFields(Record& item, Visitor&& visit) {
    visit("id", item.id);
    visit("slot", item.slot);
    visit("rarity", item.rarity);
    visit("icon", item.icon);
    visit("name", item.name);
    visit("level", item.level);
    visit("enhanceLevel", item.enhanceLevel);
    visit("setId", item.setId);
    // This list and the next hold records, so each element is converted by its own `VisitFields`
    // overload and stands in the file as a nested object.
    visit("baseStats", item.baseStats);
    visit("affixes", item.affixes);
}

template <typename Record, typename Visitor>
requires std::same_as<std::remove_const_t<Record>, RunSaveData>
void VisitFields(Record& save, Visitor&& visit) {
    // The number is only carried here: neither direction compares it with `CurrentRunSaveVersion`.
    visit("saveVersion", save.saveVersion);
    visit("storageMode", save.storageMode);
    visit("hardcoreMode", save.hardcoreMode);
    visit("savedAtUtc", save.savedAtUtc);
    visit("floor", save.floor);
    visit("level", save.level);
    visit("exp", save.exp);
    visit("gold", save.gold);
    visit("skillPoints", save.skillPoints);
    visit("classIndex", save.classIndex);
    visit("promoted", save.promoted);
    visit("promotedClassId", save.promotedClassId);
    visit("playerHp", save.playerHp);
    // The plain field and its "Big" partner travel as two unrelated keys. Nothing here derives one
    // from the other, so the code that fills the record must set both.
    visit("playerHpBig", save.playerHpBig);
    visit("playerMp", save.playerMp);
    visit("playerShield", save.playerShield);
    visit("playerShieldBig", save.playerShieldBig);
    visit("combatReviveUsed", save.combatReviveUsed);
    visit("combatAdReviveCount", save.combatAdReviveCount);
    visit("startupExtraTalentPickUsed", save.startupExtraTalentPickUsed);
    visit("mercenaryCount", save.mercenaryCount);
    visit("extraMercSlots", save.extraMercSlots);
    visit("talentDivineHandHp", save.talentDivineHandHp);
    visit("talentArcaneEchoMatk", save.talentArcaneEchoMatk);
    visit("talentIronHeartDef", save.talentIronHeartDef);
    visit("talentIronHeartLastFloor", save.talentIronHeartLastFloor);
    visit("talentSoulHarvestAttack", save.talentSoulHarvestAttack);
    visit("talentDivineHandHpBig", save.talentDivineHandHpBig);
    visit("talentArcaneEchoMatkBig", save.talentArcaneEchoMatkBig);
    visit("talentIronHeartDefBig", save.talentIronHeartDefBig);
    visit("talentSoulHarvestAttackBig", save.talentSoulHarvestAttackBig);
    visit("talentDamageEscalateWins", save.talentDamageEscalateWins);
    visit("talentPhoenixUsed", save.talentPhoenixUsed);
    visit("eventIndex", save.eventIndex);
    visit("talentIds", save.talentIds);
    visit("talents", save.talents);
    // A list of int, read by the overload that drops nulls: [3, null, 7] becomes {3, 7}, so later
    // entries move forward.
    visit("talentPickedFloors", save.talentPickedFloors);
    visit("disabledTalents", save.disabledTalents);
    visit("activatedPassives", save.activatedPassives);
    visit("unlockedSkills", save.unlockedSkills);
    visit("skillLevels", save.skillLevels);
    visit("equippedSkills", save.equippedSkills);
    visit("equipmentInventory", save.equipmentInventory);
    visit("equipIdCounter", save.equipIdCounter);
    // An optional list: when it is unset the key is not written at all, and a missing key reads
    // back as unset. An empty list keeps its key and so stays distinct. `quickEventChoices` works
    // the same way.
    visit("equippedItems", save.equippedItems);
    visit("lockedEquipSlots", save.lockedEquipSlots);
    visit("pendingEquipmentDropId", save.pendingEquipmentDropId);
    visit("itemCounts", save.itemCounts);
    visit("abilityHp", save.abilityHp);
    visit("abilityAtk", save.abilityAtk);
    visit("abilityMatk", save.abilityMatk);
    visit("abilityDef", save.abilityDef);
    visit("abilitySpd", save.abilitySpd);
    visit("eventHp", save.eventHp);
    visit("eventAtk", save.eventAtk);
    visit("eventMatk", save.eventMatk);
    visit("eventDef", save.eventDef);
    visit("eventSpd", save.eventSpd);
    visit("eventHpBig", save.eventHpBig);
    visit("eventAtkBig", save.eventAtkBig);
    visit("eventMatkBig", save.eventMatkBig);
    visit("eventDefBig", save.eventDefBig);
    visit("quickEquipPreference", save.quickEquipPreference);
    visit("quickShopPreference", save.quickShopPreference);
    visit("quickMercenaryPreference", save.quickMercenaryPreference);
    visit("quickEventChoices", save.quickEventChoices);
    visit("mercenaries", save.mercenaries);
    // Unlike the other "Big" fields this one has no int beside it, so the string is the only copy
    // of the number. A file without the key leaves it empty.
    visit("eventShieldBig", save.eventShieldBig);
}

// True for a type that some `VisitFields` overload accepts. The lambda takes a field of whatever
// type and is never run. The concept sends a vector of records to the element-by-element
// overloads, while a vector of strings or ints fails it and goes elsewhere.
template <typename T>
concept Record = requires(T& record) {
    VisitFields(record, [](const char*, auto&) {});
};

// Declared ahead because `Writer` calls `Encode` for nested records while `Encode` itself needs
// `Writer`.
JsonObject Encode(const auto& record);

struct Writer {
    JsonObject& json;

    template <typename T>
    void operator()(const char* key, const T& value) const {
        json.Set(key, value);
    }
    template <typename T>
    void operator()(const char* key, const std::optional<T>& value) const {
        // An unset value writes no key, rather than a null. A set one is dispatched again by its
        // inner type.
        if (value) {
            (*this)(key, *value);
        }
    }
    template <Record T>
    void operator()(const char* key, const std::vector<T>& records) const {
        // Each element is encoded into an object of its own first, and the whole list is then set
        // under the key. An empty vector still sets the key.
        std::vector<JsonObject> objects;
        objects.reserve(records.size());
        for (const T& record : records) {
            objects.push_back(Encode(record));
        }
        json.Set(key, objects);
    }
};

JsonObject Encode(const auto& record) {
    JsonObject json;
    // The visitor holds a reference to the local `json`, so it must not outlive this call.
    VisitFields(record, Writer{json});
    return json;
}

template <typename T>
T Decode(const JsonObject& json);

// A null element of a list is a damaged entry, not a damaged file: it is dropped like any entry that cannot be
// restored, and the rest of the list loads.

struct Reader {
    const JsonObject& json;

    template <typename T>
    void operator()(const char* key, T& value) const {
        json.ReadInto(key, value);
    }
    template <typename T>
    void operator()(const char* key, std::optional<T>& value) const {
        value = json.Find<T>(key);
    }
    // Not a template, so it wins over the general overload for a vector of strings. Going through
    // `FindRows` lets a null row arrive as an empty string. When the key is absent the field keeps
    // what it had.
    void operator()(const char* key, std::vector<std::string>& rows) const {
        if (auto found = FindRows(json, key)) {
            rows = std::move(*found);
        }
    }
    void operator()(const char* key, std::optional<std::vector<std::string>>& rows) const {
        rows = FindRows(json, key);
    }
    /// A null number is dropped.
    void operator()(const char* key, std::vector<int>& numbers) const {
        // Elements are read as optional so that a null can be told from a number and skipped. The
        // old contents are cleared only once a list has been found.
        if (const auto found = json.Find<std::vector<std::optional<int>>>(key)) {
            numbers.clear();
            for (const std::optional<int>& number : *found) {
                if (number) {
                    numbers.push_back(*number);
                }
            }
        }
    }
    template <Record T>
    void operator()(const char* key, std::vector<T>& records) const {
        // `value_or` returns the vector by value, which keeps it alive for the whole loop; under
        // C++20 rules, dereferencing the temporary optional here instead would leave the loop
        // reading a destroyed list. An absent key gives an empty list and no passes.
        for (const std::optional<JsonObject>& object : json.Find<std::vector<std::optional<JsonObject>>>(key).value_or(
                 std::vector<std::optional<JsonObject>>())) {
            if (object) {
                // Appends without clearing, which relies on the list being empty beforehand, as it
                // is in the fresh record that `Decode` makes. An exception from one element is not
                // caught here and ends the whole decode.
                records.push_back(Decode<T>(*object));
            }
        }
    }
};

template <typename T>
T Decode(const JsonObject& json) {
    // The member defaults (0, false, empty) set here are what a field keeps when its key is
    // missing, so a new field needs a default that suits older files.
    T record;
    VisitFields(record, Reader{json});
    return record;
}

}  // namespace

JsonObject EncodeRunSave(const RunSaveData& save) {
    return Encode(save);
}

// Checks only the kinds of the values, not their ranges; `CheckRunSave` is the separate step that
// refuses a file.
RunSaveData DecodeRunSave(const JsonObject& json) {
    return Decode<RunSaveData>(json);
}

}  // namespace zuvazoved
