/*
 * Sets up a small battle whose numbers are known beforehand, so that tests can state exact damage,
 * heals and log lines. The constructor fills the player's stats and puts one enemy in slot 0; the
 * helpers then change that state in place, and the query helpers read the combat log and the
 * floating texts back out of it. The helpers write the game state directly and run no battle
 * rules, so a test calls the rule it wants to check itself.
 */
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "base/text.h"
#include "rules/character/equipment_tables.h"
#include "support/state/test_game.h"

namespace zuvazoved::test {

/// A battle in progress against one enemy, with every value set by hand. Draws that a test does not queue fail
/// every chance and give the spread its top.
struct BattleWorld : TestGame {
    BattleWorld() {
        random.defaultValue = 0.99f;
        BattleState& battle = game.battle;
        battle.playerAtk = 100;
        battle.playerMatk = 80;
        battle.playerDef = 20;
        battle.playerCritDmg = 50;
        game.character.playerMaxHp = 1000;
        game.character.playerHp = 1000;
        game.character.playerMp = 0;
        game.shell.currentPage = ScreenPage::Combat;
        SetEnemy(0, "史莱姆", 1000, 50);
    }

    EnemySlot& SetEnemy(int slot, std::string name, const CombatNumber& hp, const CombatNumber& def,
                        CreatureTag tag = "beast") {
        // The whole slot is replaced, so a shield or any other value left from an earlier enemy is
        // gone. The reference points into the battle and shows later changes.
        EnemySlot& enemy = game.battle.enemies[slot];
        enemy = {.name = std::move(name), .tag = tag, .maxHp = hp, .hp = hp, .atk = 30, .def = def};
        return enemy;
    }

    void EnterFight(std::string type, std::string id = "evt_combat") {
        // The list is replaced by this one event, which is why index 0 is the current one.
        game.run.floorEvents = {{.Id = std::move(id), .Type = std::move(type)}};
        game.run.currentEventIndex = 0;
    }

    /// Wears a piece in `slot` that carries the mechanic affixes and belongs to the set.
    void Wear(EquipSlot slot, std::vector<EquipMechanic> mechanics, std::string setId = "") {
        // The id is built from the slot, so each slot should be worn once per test; a second piece
        // would share the id.
        EquipItem item{.id = fmt::format("test_{}", slot),
                       .slot = std::string(slot.Text()),
                       .rarity = "white",
                       .name = "测试装备",
                       .setId = std::move(setId)};
        for (const EquipMechanic mechanic : mechanics) {
            item.affixes.push_back(EquipAffixLine::Mechanic(mechanic.Text(), ""));
        }
        // The inventory gets a copy, which leaves the id readable for the next line. The slot
        // refers to the piece by id.
        game.character.equipmentInventory.push_back(item);
        game.character.equippedItemBySlot[slot] = item.id;
    }

    /// Returns the roster index.
    int Hire(std::string name, std::string classId = "warrior", const CombatNumber& hp = 100) {
        // `hp` is the current HP only; the maximum is worked out elsewhere from the mercenary.
        game.character.hiredMercenaries.push_back(
            {.classId = std::move(classId), .name = std::move(name), .quality = "white", .currentHp = hp});
        return Count(game.character.hiredMercenaries) - 1;
    }

    int CountLogLines(std::string_view fragment) const {
        // Counts lines, not hits: a line that holds the fragment twice counts once.
        return static_cast<int>(std::ranges::count_if(
            game.battle.combatLog, [&](const std::string& line) { return Contains(line, fragment); }));
    }
    bool Logged(std::string_view fragment) const { return CountLogLines(fragment) > 0; }

    static void Put(BuffMap& buffs, BuffId id, int turns = 2, int stacks = 1) {
        // Overwrites an entry of the same id, without adding stacks or writing a log line.
        buffs[id] = {.Id = id, .Turns = turns, .Stacks = stacks};
    }

    std::vector<std::string> FloatingTexts(CombatTargetKey target) const {
        std::vector<std::string> texts;
        for (const CombatFloatingTextEvent& event : game.battle.pendingCombatFloatingTexts) {
            if (event.TargetKey == target) {
                texts.push_back(event.Value);
            }
        }
        return texts;
    }
};

// GoogleTest builds a new fixture object for every test, so each one starts from the constructor's
// values.
struct BattleActionsTest : testing::Test, BattleWorld {};

}  // namespace zuvazoved::test
