/*
 * Answers questions about the enemy slots and makes the basic changes to them: filling, shielding,
 * healing and absorbing damage. Other battle code asks here who is alive and what kind of
 * encounter is running. The changing functions write straight into game.battle and queue the
 * matching display text, but do not check whether the enemy lives.
 */
#include "rules/battle/enemy_slots.h"

#include "rules/battle/combat_log.h"
#include "rules/battle/presentation_queues.h"
#include "rules/battle/round_summary.h"
#include "state/queries.h"

namespace zuvazoved {

const EnemySlot& GetEnemy(const Game& game, int enemyIndex) {
    if (IsValidIndex(game.battle.enemies, enemyIndex)) {
        return game.battle.enemies[enemyIndex];
    }
    // Static, so the returned reference stays valid after the call.
    static const EnemySlot Empty;
    return Empty;
}

// The lowest slot wins, which makes slot order the targeting order for hits that name no slot.
int GetFirstAliveEnemyIndex(const Game& game) {
    for (int index = 0; index < MaxEnemySlots; ++index) {
        if (IsEnemyAlive(game, index)) {
            return index;
        }
    }
    return -1;
}

int GetAliveEnemyCount(const Game& game) {
    int count = 0;
    for (int index = 0; index < MaxEnemySlots; ++index) {
        count += IsEnemyAlive(game, index) ? 1 : 0;
    }
    return count;
}

EncounterKind GetCurrentEncounterKind(const Game& game) {
    using namespace std::string_view_literals;
    const TowerEventData* event = GetCurrentTowerEvent(game);
    // A boss is known by its event type, an elite by one event id. Without a current event the
    // fight counts as normal.
    if (event && event->Type == "boss"sv) {
        return EncounterKind::Boss;
    }
    return event && event->Id == "evt_combat_elite"sv ? EncounterKind::Elite : EncounterKind::Normal;
}

void ApplyEnemyRuntime(Game& game, const EnemyRuntimeDef& enemy, int slot) {
    // The whole slot is replaced. Fields not listed, such as the shield, return to their defaults,
    // so nothing passes on from the previous occupant.
    game.battle.enemies[slot] = {
        .name = enemy.Name,
        .icon = std::string(enemy.Icon),
        .tag = enemy.Tag,
        .maxHp = enemy.Hp,
        .hp = enemy.Hp,
        .atk = enemy.Atk,
        .def = enemy.Def,
        .spd = enemy.Spd,
        .skillIds = enemy.Skills,
    };
    // An enemy placed in a later slot during a boss fight leaves the active mechanics alone.
    if (slot == 0) {
        game.battle.activeBossMechanics = enemy.Mechanics;
    }
}

void AddEnemyShield(Game& game, int enemyIndex, const CombatNumber& amount) {
    game.battle.enemies[enemyIndex].shield += Max(0, amount);
    QueueShieldGainFloatingText(game, GetEnemyTargetKey(enemyIndex), amount);
}

void HealEnemy(Game& game, int enemyIndex, const CombatNumber& amount) {
    EnemySlot& enemy = game.battle.enemies[enemyIndex];
    const CombatNumber before = enemy.hp;
    // The cap makes the floating number show the real gain: healing 30 at 90 of 100 shows 10. A
    // fallen enemy would rise again, so callers must check life first.
    enemy.hp = Min(enemy.maxHp, enemy.hp + Max(0, amount));
    QueueHealFloatingText(game, GetEnemyTargetKey(enemyIndex), enemy.hp - before);
}

CombatNumber AbsorbWithEnemyShield(Game& game, int enemyIndex, const CombatNumber& damage) {
    EnemySlot& enemy = game.battle.enemies[enemyIndex];
    if (enemy.shield <= 0) {
        NoteQuickBattlePlayerDamage(game, damage, 0);
        return damage;
    }
    // A shield of 30 against 100 damage absorbs 30 and lets 70 through. The damage must be
    // positive, which HitEnemySlot checks beforehand.
    const CombatNumber absorbed = Min(enemy.shield, damage);
    enemy.shield -= absorbed;
    AddCombatLog(game, "{} 的护盾 吸收了 {} 伤害。", enemy.name, absorbed);
    QueueFloatingText(game, GetEnemyTargetKey(enemyIndex), "shield", "盾 {}", absorbed);
    NoteQuickBattlePlayerDamage(game, damage, absorbed);
    return damage - absorbed;
}

}  // namespace zuvazoved
