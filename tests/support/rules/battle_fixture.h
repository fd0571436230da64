/*
 * Sets up a battle by writing straight into the game's state, so that a test knows the numbers it
 * starts from. The constructor chooses the combat page, a class and a player with 1000 hit points;
 * enemies, the current event and mercenaries are added by the test.
 */
#pragma once

#include <string>
#include <string_view>

#include "support/state/test_game.h"

namespace zuvazoved::test {

/// A battle laid out by hand: enemies, player and mercenaries have exactly the values that a test gives.
template <typename RandomSource>
struct BasicBattleGame : BasicTestGame<RandomSource> {
    using BasicTestGame<RandomSource>::game;

    BasicBattleGame() {
        game.shell.currentPage = ScreenPage::Combat;
        game.character.selectedClassIndex = 0;
        SetPlayer(1000, 1000);
        // `Hire` hands out references, which must outlast the next hire.
        game.character.hiredMercenaries.reserve(MaxMercenaryRosterSlots);
    }

    void SetPlayer(int hp, int maxHp) {
        game.character.playerHp = hp;
        game.character.playerMaxHp = maxHp;
        // MP, attack and defence are put back at each call too, so a test that wants other values
        // sets them afterwards.
        game.character.playerMp = game.character.playerMaxMp = 100;
        game.battle.playerAtk = 50;
        game.battle.playerDef = 10;
    }

    EnemySlot& SetEnemy(int slot, std::string name, const CombatNumber& hp, const CombatNumber& atk = 10,
                        const CombatNumber& def = 0) {
        EnemySlot& enemy = game.battle.enemies[slot];
        // The whole slot is assigned, so fields not named here lose what an earlier enemy left in
        // them.
        enemy = {.name = std::move(name),
                 .maxHp = hp,
                 .hp = hp,
                 .atk = atk,
                 .def = def,
                 .skillIds = {EnemySkillId("e_attack")}};
        return enemy;
    }

    void EnterEvent(std::string id, std::string type) {
        game.run.floorEvents = {{.Id = std::move(id), .Type = std::move(type)}};
        game.run.currentEventIndex = 0;
    }

    MercenaryUnit& Hire(std::string_view classId, std::string name, const CombatNumber& hp = 100) {
        // The reference holds only while the roster stays within the slots reserved by the
        // constructor.
        MercenaryUnit& mercenary = game.character.hiredMercenaries.emplace_back();
        mercenary.classId = classId;
        mercenary.name = std::move(name);
        mercenary.quality = "white";
        mercenary.currentHp = hp;
        return mercenary;
    }

    /// The lines of the log that contain the fragment.
    int CountLogLines(std::string_view fragment) const {
        int count = 0;
        for (const std::string& line : game.battle.combatLog) {
            // A line counts once, however often the fragment occurs in it.
            count += line.find(fragment) != std::string::npos ? 1 : 0;
        }
        return count;
    }
};

using BattleGame = BasicBattleGame<ScriptedRandom>;

}  // namespace zuvazoved::test
