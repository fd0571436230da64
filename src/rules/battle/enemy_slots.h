#pragma once

#include "content/enemies.h"
#include "state/game.h"

// The three places on the enemy side. Functions that change a slot need a valid index; the queries take any.
namespace zuvazoved {

/// Reads as an empty slot when the index names none.
const EnemySlot& GetEnemy(const Game& game, int enemyIndex);

inline bool HasEnemySlot(const Game& game, int enemyIndex) {
    const auto& enemies = game.battle.enemies;
    return IsValidIndex(enemies, enemyIndex) && enemies[enemyIndex].maxHp > 0 && !enemies[enemyIndex].name.empty();
}

inline bool IsEnemyAlive(const Game& game, int enemyIndex) {
    return HasEnemySlot(game, enemyIndex) && game.battle.enemies[enemyIndex].hp > 0;
}

/// -1 when none lives.
int GetFirstAliveEnemyIndex(const Game& game);
int GetAliveEnemyCount(const Game& game);

inline bool IsAnyEnemyAlive(const Game& game) {
    return GetFirstAliveEnemyIndex(game) >= 0;
}

/// The current event decides, whichever option started the fight.
enum class EncounterKind { Normal, Elite, Boss };
EncounterKind GetCurrentEncounterKind(const Game& game);

inline bool IsCurrentCombatBoss(const Game& game) {
    return GetCurrentEncounterKind(game) == EncounterKind::Boss;
}

/// Only slot 0 brings its boss mechanics along.
void ApplyEnemyRuntime(Game& game, const EnemyRuntimeDef& enemy, int slot);

void AddEnemyShield(Game& game, int enemyIndex, const CombatNumber& amount);
void HealEnemy(Game& game, int enemyIndex, const CombatNumber& amount);

/// The first step of every hit on an enemy: wears its shield down, reports that, and counts the whole hit for the
/// summary of a quick battle. Returns the damage that gets through.
CombatNumber AbsorbWithEnemyShield(Game& game, int enemyIndex, const CombatNumber& damage);

}  // namespace zuvazoved
