/*
 * Decides whether a battle is over and settles it. TryResolveCombatEnd first brings HP and shields
 * within bounds, then gives a fallen player the revives of talents, and only then declares defeat
 * or victory. The flag combatEnded ties it together: once set, later calls return at once and pay
 * nothing again. ApplyAdRevive is the way back, clearing that flag so that the same battle can be
 * judged anew.
 */
#include "rules/battle/battle_end.h"

#include <algorithm>

#include "base/saturating.h"
#include "rules/battle/buffs.h"
#include "rules/battle/combat_log.h"
#include "rules/battle/enemy_slots.h"
#include "rules/battle/presentation_queues.h"
#include "rules/battle/round.h"
#include "rules/battle/round_summary.h"
#include "rules/battle/victory_rewards.h"
#include "state/queries.h"

namespace zuvazoved {
namespace {

/// Within [0, max(0, maximum)]. Asked after every step, so it copies nothing that is already in bounds.
void ClampHp(CombatNumber& hp, const CombatNumber& maxHp) {
    if (hp > maxHp) {
        // The maximum itself may be negative: HP 5 with a maximum of -3 becomes 0.
        hp = Max(0, maxHp);
    } else if (hp < 0) {
        hp = 0;
    }
}

/// HP within its bounds, and no shield on an enemy that has fallen or an empty slot.
void ClampCombatants(Game& game) {
    ClampHp(game.character.playerHp, game.character.playerMaxHp);
    for (int index = 0; index < MaxEnemySlots; ++index) {
        EnemySlot& enemy = game.battle.enemies[index];
        // Slot 0 is clamped whether or not it counts as filled; the other empty slots are set to 0
        // HP instead.
        if (index == 0 || HasEnemySlot(game, index)) {
            ClampHp(enemy.hp, enemy.maxHp);
        } else if (!enemy.hp.IsZero()) {
            enemy.hp = 0;
        }
        // A living enemy loses just a negative shield, while a fallen one loses whatever it had.
        if ((enemy.shield < 0 || !IsEnemyAlive(game, index)) && !enemy.shield.IsZero()) {
            enemy.shield = 0;
        }
    }
}

/// A share of the maximum HP, and never less than 1.
CombatNumber GetReviveHp(const Game& game, float share) {
    // The floor of 1 keeps a revived player from counting as fallen again at the next check. A
    // maximum of 300 with a share of 0.5 gives 150, and a share above 1 gives the full 300.
    return Max(1, game.character.playerMaxHp * std::clamp(share, 0.0f, 1.0f));
}

// Works once a battle, since its flag lives in the counters that ClearBattleMemory resets. A boost
// of 1 restores half the maximum HP, and a boost of 2 or more all of it.
bool TryReviveFromUndying(Game& game) {
    if (!HasSelectedTalentPassive(game, "undying") || game.battle.counters.combatUndyingUsed) {
        return false;
    }
    game.battle.counters.combatUndyingUsed = true;
    game.character.playerHp = GetReviveHp(game, GetSelectedTalentBoostByPassive(game, "undying") * 0.5f);
    ApplyBuff(game, game.battle.playerBuffs, "cc_immune", 3);
    ApplyBuff(game, game.battle.playerBuffs, "strengthen", 3);
    AddCombatLog(game, "🛡️ 永不倒下触发，恢复 {} 生命并获得免控/强化。",
                 game.character.playerHp);
    QueueCombatFloatingText(game, PlayerTargetKey, "永不倒下!", "heal");
    return true;
}

bool TryReviveFromPhoenix(Game& game) {
    // Kept with the character rather than the battle counters, so ClearBattleMemory does not renew
    // this revive.
    bool& used = game.character.accumulators.runPhoenixUsed;
    if (!HasSelectedTalentPassive(game, "phoenix") || used) {
        return false;
    }
    used = true;
    game.character.playerHp = GetReviveHp(game, GetSelectedTalentBoostByPassive(game, "phoenix") * 0.3f);
    AddCombatLog(game, "🔥 浴火重生触发，恢复 {} 生命。", game.character.playerHp);
    QueueCombatFloatingText(game, PlayerTargetKey, "浴火重生!", "heal");
    return true;
}

/// The revives of talents leave the shield, energy, buffs and cooldowns as they are, and the caller carries on.
bool TryRevivePlayerFromTalent(Game& game) {
    // The order matters: the revive that comes back with the next battle is spent first, and one
    // fall uses up at most one of the two. A second fall in the same battle can still reach the
    // other.
    return TryReviveFromUndying(game) || TryReviveFromPhoenix(game);
}

void DeclareDefeat(Game& game) {
    BattleState& battle = game.battle;
    game.character.playerHp = 0;
    battle.combatEnded = true;
    battle.combatVictory = false;
    // The same condition as in CanReviveFromAd, so the text offers the revive exactly when it can
    // be had.
    if (game.run.combatAdReviveCount <= 0) {
        battle.combatRewardText = "本次挑战失败。可以看广告复活继续。";
        SetCombatFooter(game, "你被击败了。");
    } else {
        battle.combatRewardText = "本局已使用过广告复活，请返回主城结算本轮奖励。";
        SetCombatFooter(game, "复活机会已用完。");
    }
    AddCombatLog(game, "💀 你被击败了...");
    game.host.PlaySfx(SfxCue::Defeat);
}

void DeclareVictory(Game& game) {
    BattleState& battle = game.battle;
    for (EnemySlot& enemy : battle.enemies) {
        enemy.hp = Max(0, enemy.hp);
    }
    // Set before the rewards are paid, so a call to TryResolveCombatEnd from within them would
    // return early.
    battle.combatEnded = true;
    battle.combatVictory = true;
    battle.combatRewardText = ApplyCombatVictoryRewards(game);
    SetCombatFooter(game, "战斗胜利！{}", battle.combatRewardText);
    AddCombatLog(game, "🎉 胜利！所有敌人被击败！");
    AddCombatLog(game, "奖励: {}", battle.combatRewardText);
    game.host.PlaySfx(SfxCue::Victory);
}

}  // namespace

// True means that the caller must stop the battle flow, false that the fight goes on.
bool TryResolveCombatEnd(Game& game) {
    if (game.battle.combatEnded) {
        return true;
    }
    ClampCombatants(game);
    if (game.character.playerHp <= 0) {
        if (TryRevivePlayerFromTalent(game)) {
            // A revived player gets false even with no enemy left standing; a later call then
            // finds the victory.
            return false;
        }
        DeclareDefeat(game);
    } else if (IsAnyEnemyAlive(game)) {
        return false;
    } else {
        DeclareVictory(game);
    }
    // Reached only by the call that has just settled the battle, after its closing lines are
    // logged.
    FlushQuickBattleRoundSummary(game, true);
    return true;
}

void AnnounceEnemiesDefeated(Game& game) {
    AddCombatLog(game, "☠ 敌方阵列已被击败");
    TryResolveCombatEnd(game);
}

bool CanReviveFromAd(const Game& game) {
    return game.battle.IsLost() && game.run.combatAdReviveCount <= 0;
}

// Does not test CanReviveFromAd itself, so callers must do so first. Enemies, cooldowns and battle
// counters stay as they were, including a spent undying revive.
void ApplyAdRevive(Game& game) {
    BattleState& battle = game.battle;
    CharacterState& character = game.character;
    Increase(game.run.combatAdReviveCount);
    // While this stays set, TryResolveCombatEnd would report the battle as over at once.
    battle.combatEnded = false;
    battle.combatVictory = false;
    battle.combatRewardText.clear();
    character.playerHp = character.playerMaxHp;
    character.playerMp = character.playerMaxMp;
    // Replaces any old shield: a maximum of 500 HP gives 50.
    character.playerShield = character.playerMaxHp * 0.1f;
    battle.playerBuffs.clear();
    battle.remainingPlayerActions = GetPlayerActionsPerRound(game);
    AddCombatLog(game, "✨ 广告复活！你恢复满生命值。");
    QueueCombatFloatingText(game, PlayerTargetKey, "复活!", "heal");
    QueueShieldGainFloatingText(game, PlayerTargetKey, character.playerShield);
    SetCombatFooter(game, "已复活，继续战斗。");
}

}  // namespace zuvazoved
