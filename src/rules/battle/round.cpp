/*
 * Carries a battle from the player's last action through the mercenaries and the enemies, and
 * opens the next round. The number of actions left links the two ends: opening a round sets it,
 * each completed action lowers it, and zero starts the other side's part. Checks for the end of
 * the battle stand between the phases, so a decided battle gets no further attacks, regeneration
 * or actions. During a quick battle the turn of the round also closes one summary and starts
 * another.
 */
#include "rules/battle/round.h"

#include <climits>

#include "base/saturating.h"
#include "rules/battle/ally_support.h"
#include "rules/battle/battle_end.h"
#include "rules/battle/buffs.h"
#include "rules/battle/combat_log.h"
#include "rules/battle/enemy_slots.h"
#include "rules/battle/enemy_turn.h"
#include "rules/battle/energy.h"
#include "rules/battle/mercenary_turn.h"
#include "rules/battle/presentation_queues.h"
#include "rules/battle/round_summary.h"
#include "rules/character/stat_bonuses.h"
#include "state/queries.h"

namespace zuvazoved {
namespace {

void TickPlayerCooldowns(Game& game) {
    for (int& cooldown : game.battle.playerCooldowns.values) {
        if (cooldown > 0) {
            --cooldown;
        }
    }
}

// The passives are checked one by one, so a character with several gets each of them.
void ApplyPlayerTalentTurnStartEffects(Game& game) {
    const CombatNumber& maxHp = game.character.playerMaxHp;
    if (HasSelectedTalentPassive(game, "regen_1pct")) {
        HealPlayerFromTalent(game, (maxHp * 0.01f) * GetSelectedTalentBoostByPassive(game, "regen_1pct"), "生命汲取");
    }
    if (HasSelectedTalentPassive(game, "regen_2pct")) {
        HealPlayerFromTalent(game, (maxHp * 0.02f) * GetSelectedTalentBoostByPassive(game, "regen_2pct"), "续航");
    }
    if (HasSelectedTalentPassive(game, "battle_will")) {
        // Rounded down: a boost of 1.9 adds 1 attack, and one of 0.9 adds nothing and logs
        // nothing. The gain goes into the battle's attack value and so adds up over the rounds.
        const int gain = SaturatingFloorToInt(GetSelectedTalentBoostByPassive(game, "battle_will"));
        if (gain >= 1) {
            game.battle.playerAtk += gain;
            AddCombatLog(game, "⚔️ 战意生效，本场攻击 +{}。", gain);
        }
    }
}

/// The regeneration that passives and buffs give at the start of a round, before the regular energy.
void ApplyRoundStartRegeneration(Game& game) {
    CharacterState& character = game.character;
    if (HasPassive(game, "法力涌动")) {
        AddPlayerEnergyWithTalentOverflow(game, 5);
        AddCombatLog(game, "🌀 法力涌动生效，回复 5 能量。");
    }
    if (HasPassive(game, "坚韧不拔")) {
        // At least 1, which matters at low maximum HP: 3% of 20 would be only 0.6.
        const CombatNumber heal = Max(1, character.playerMaxHp * 0.03f);
        const CombatNumber before = character.playerHp;
        character.playerHp = Min(character.playerMaxHp, character.playerHp + heal);
        AddCombatLog(game, "🏔️ 坚韧不拔生效，回复 {} 生命。", heal);
        // The floating text gets what was really gained. A heal of 9 at 295 of 300 HP shows 5.
        QueueHealFloatingText(game, PlayerTargetKey, character.playerHp - before);
    }
    if (HasBuff(game.battle.playerBuffs, "haste")) {
        AddPlayerEnergyWithTalentOverflow(game, 3);
        AddCombatLog(game, "⚡ 加速生效，额外回复 3 能量。");
    }
    AddPlayerEnergyWithTalentOverflow(game, game.battle.playerEnergyRegen);
}

}  // namespace

int GetPlayerActionsPerRound(const Game& game) {
    return GetPlayerActionsPerRound(GetExtraActionsPerTurn(game));
}

int GetPlayerActionsPerRound(int extraActionPerTurn) {
    // Two extra actions make 3 per round, and zero or a negative number makes 1. INT_MAX is kept
    // out because adding 1 to it would overflow.
    return extraActionPerTurn >= 1 && extraActionPerTurn < INT_MAX ? 1 + extraActionPerTurn : 1;
}

void CompletePlayerAction(Game& game) {
    int& remaining = game.battle.remainingPlayerActions;
    // Held at zero, so a call with no actions left still moves on to the mercenaries and enemies.
    remaining = std::max(0, remaining - 1);
    if (remaining == 0) {
        RunAlliedMercenaryTurnsThenEnemyTurn(game);
        return;
    }
    AddCombatLog(game, "💨 疾风之息生效，本回合还可行动 {} 次。", remaining);
    if (!game.battle.quickBattleMode) {
        // Added to the footer, so the text already there stays readable.
        game.shell.footerMessage += fmt::format(" 疾风之息：本回合还可行动 {} 次。", remaining);
    }
}

void RunAlliedMercenaryTurnsThenEnemyTurn(Game& game) {
    // The player's action may have decided the battle, and the mercenaries' attacks may do so too,
    // hence the same check after them.
    if (TryResolveCombatEnd(game)) {
        return;
    }
    RunActiveMercenaryTurns(game);
    if (TryResolveCombatEnd(game)) {
        return;
    }
    if (IsAnyEnemyAlive(game)) {
        RunEnemyTurn(game);
        return;
    }
    SetCombatFooter(game, "佣兵协同攻击击败了敌方阵列。");
    AnnounceEnemiesDefeated(game);
}

void AdvanceRound(Game& game) {
    BattleState& battle = game.battle;
    // Must come before tracking starts for the new turn, which sets the round's damage figures to
    // zero. Whatever the buff ticks below record then belongs to the new round.
    FlushQuickBattleRoundSummary(game, false);
    Increase(battle.combatTurn);
    if (battle.quickBattleMode) {
        BeginQuickBattleRoundTracking(game, battle.combatTurn);
    }

    TickPlayerBuffs(game);
    TickMercenaryBuffsForAllActive(game);
    if (TryResolveCombatEnd(game)) {
        return;
    }
    TickEnemyBuffs(game);
    if (TryResolveCombatEnd(game)) {
        return;
    }

    TickPlayerCooldowns(game);
    ApplyPlayerTalentTurnStartEffects(game);
    // Set only once the ticks have left the battle undecided.
    battle.remainingPlayerActions = GetPlayerActionsPerRound(game);
    ApplyRoundStartRegeneration(game);
    AddCombatLog(game, "➜ 第 {} 回合", battle.combatTurn);
    // Comes last, so the prediction sees the buffs, attack and HP with which the round really
    // opens.
    battle.enemyIntentText = PredictEnemyIntent(game);
}

}  // namespace zuvazoved
