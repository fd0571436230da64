/*
 * Writes fixed values into a game's run, character and quick-select state. Most go straight into
 * the fields, while talents, the passive and the skill points go through helpers and a setter.
 * Several parts refer to one another by id or name, so an item's id or a skill's name has to
 * change in each place that uses it.
 */
#include "support/core/populated_run.h"

#include "content/mercenaries.h"
#include "support/state/test_game.h"

namespace zuvazoved::test {

void PopulateRun(Game& game) {
    RunState& run = game.run;
    CharacterState& character = game.character;
    run.runFloor = 12;
    run.runLevel = 9;
    run.runExp = 340;
    run.runGold = 777;
    run.currentEventIndex = 2;
    run.combatAdReviveCount = 1;
    run.talentPickedFloors = {5, 10};
    run.startupExtraTalentPickUsed = true;
    character.selectedClassIndex = 0;
    character.SetSkillPoints(4);
    GiveTalent(game, "thick_skin");
    GiveTalent(game, "gold_15pct");
    GiveTalent(game, "scavenger");
    character.disabledTalentNames.insert("旧天赋");
    // This replaces the whole struct: whatever the talent helpers above may have put there is
    // gone, and members not named here fall back to their defaults.
    character.accumulators = {.runExtraMercSlots = 1,
                              .runDivineHandHp = CombatNumber::Parse("98765432109876"),
                              .runArcaneEchoMatk = 3,
                              .runIronHeartDef = 40,
                              .runIronHeartLastFloor = 10,
                              .runSoulHarvestAttack = 8,
                              .runDamageEscalateWins = 6,
                              .runPhoenixUsed = true};
    GivePassive(game, "钢铁意志");
    character.unlockedSkillNames.insert("斩击");
    character.unlockedSkillNames.insert("盾击");
    character.skillLevels[SkillName("盾击")] = 2;
    character.equippedSkills[0] = "斩击";
    character.equippedSkills[1] = "盾击";
    character.abilityPoints["atk"] = 3;
    character.abilityPoints["spd"] = 1;
    // About 12 million million, far beyond a 32-bit integer, next to a negative bonus and a small
    // positive one.
    character.eventStatBonuses["hp"] = CombatNumber::Parse("12345678901234");
    character.eventStatBonuses["def"] = -5;
    character.eventStatBonuses["spd"] = 2;
    character.eventShield = 45;
    character.combatItemCounts["生命药水"] = 2;
    character.runBagCount = 2;
    // The purple sword is the one worn below and the green ring the one waiting. The ring leaves
    // its enhancement, set, stats and affixes at their defaults.
    character.equipmentInventory = {
        {.id = "eq_7",
         .slot = "weapon",
         .rarity = "purple",
         .icon = "🗡️",
         .name = "紫剑",
         .level = 3,
         .enhanceLevel = 1,
         .setId = "烈焰",
         .baseStats = {{.statKey = "atk", .displayName = "攻击", .value = 50}},
         .affixes = {EquipAffixLine::Stat("crit", "暴击", 4), EquipAffixLine::Mechanic("吸血", "回复生命")}},
        {.id = "eq_9", .slot = "ring", .rarity = "green", .icon = "💍", .name = "绿戒", .level = 2},
    };
    character.equippedItemBySlot["weapon"] = "eq_7";
    character.lockedEquipSlots["ring"] = true;
    character.lockedEquipSlots["weapon"] = true;
    character.pendingEquipmentDropId = "eq_9";
    // Stands above the numbers in both ids, 7 and 9.
    character.equipIdCounter = 10;
    character.hiredMercenaries = {
        {.classId = "mage",
         .className = "法师",
         .icon = std::string(GetMercClassIcon("mage")),
         .name = "莉娅",
         .quality = "blue",
         .level = 4,
         .alive = false,
         .exp = 15},
        {.classId = "priest",
         .className = "牧师",
         .icon = std::string(GetMercClassIcon("priest")),
         .name = "奥托",
         .quality = "orange",
         .level = 2,
         .exp = 3,
         .currentHp = 220},
    };
    // Set by hand, so it has to follow the length of the list above.
    character.mercenaryCount = 2;
    game.quickSelect.quickEquipPreference = QuickEquipPreference::Find("equip");
    game.quickSelect.quickEventChoiceIndices["fountain"] = 1;
}

}  // namespace zuvazoved::test
