/*
 * Collects what each side dealt in a round of a quick battle and turns it into one line of text.
 * Starting a round clears the figures, hits add to them, and closing the round packs them with the
 * enemies' state into a stored summary. The text is built later from that summary alone, except
 * for the ending, which is chosen when the round is closed. The turn number ties the steps
 * together and keeps a round from being stored twice.
 */
#include "rules/battle/round_summary.h"

#include "base/text.h"
#include "rules/battle/combat_log.h"
#include "rules/battle/enemy_slots.h"

namespace zuvazoved {
namespace {

// An empty list stands for a beaten enemy side, and the text for the enemies relies on that. While
// at least one enemy lives, the fallen ones are listed too, with their HP raised to zero if it
// went below.
std::vector<QuickBattleRoundSummary::Enemy> RecordEnemies(const Game& game) {
    std::vector<QuickBattleRoundSummary::Enemy> enemies;
    if (!IsAnyEnemyAlive(game)) {
        return enemies;
    }
    for (int index = 0; index < MaxEnemySlots; ++index) {
        if (HasEnemySlot(game, index)) {
            const EnemySlot& enemy = GetEnemy(game, index);
            enemies.push_back({enemy.name, Max(0, enemy.hp), Max(0, enemy.maxHp), enemy.shield});
        }
    }
    return enemies;
}

// Victory is tested first, so a won battle reads as won even if the player is at zero HP. The
// views point to literals and stay valid after the return.
std::string_view DescribeOutcome(const Game& game) {
    if (game.battle.combatVictory) {
        return "，敌方已被击败。";
    }
    return game.character.playerHp <= 0 ? "，你已倒下。" : "，战斗结束。";
}

// The absorbed part is already within the total: 30 damage with 12 absorbed reads as 30 with a
// note of 12, not as 42.
std::string BuildQuickBattleDamageText(const CombatNumber& total, const CombatNumber& shieldAbsorbed,
                                       std::string_view shieldLabel) {
    return shieldAbsorbed > 0 ? fmt::format("{}（{} {}）", total, shieldLabel, shieldAbsorbed)
                              : total.ToCompactString();
}

std::string BuildQuickBattleEnemyStateSummary(const QuickBattleRoundSummary& round) {
    if (round.enemies.empty()) {
        return "（敌方全灭）";
    }
    std::vector<std::string> states;
    for (const QuickBattleRoundSummary::Enemy& enemy : round.enemies) {
        // An enemy without a shield shows only its HP, such as 40/100; one with 15 shield gets "
        // +盾15" after it.
        const std::string shield = enemy.shield > 0 ? fmt::format(" +盾{}", enemy.shield) : "";
        states.push_back(fmt::format("{} {}/{}{}", enemy.name, enemy.hp, enemy.maxHp, shield));
    }
    return fmt::format("（{}）", Join(states, "；"));
}

}  // namespace

void ResetQuickBattleRoundTracking(Game& game) {
    game.battle.quickBattle = {};
}

// Leaves the stored summaries and the last closed turn alone; only the figures of the round start
// over.
void BeginQuickBattleRoundTracking(Game& game, int turn) {
    QuickBattleState& tracked = game.battle.quickBattle;
    tracked.quickBattlePlayerDamageThisRound = tracked.quickBattleEnemyShieldAbsorbThisRound = 0;
    tracked.quickBattleEnemyDamageThisRound = tracked.quickBattlePlayerShieldAbsorbThisRound = 0;
    // At least 1, because closing a round takes a turn of zero or less to mean that nothing is
    // tracked.
    tracked.quickBattleSummaryTurn = std::max(1, turn);
}

void NoteQuickBattlePlayerDamage(Game& game, const CombatNumber& total, const CombatNumber& shieldAbsorbed) {
    // A hit without damage is left out together with its absorbed amount, and a negative absorbed
    // amount counts as zero.
    if (game.battle.quickBattleMode && total > 0) {
        game.battle.quickBattle.quickBattlePlayerDamageThisRound += total;
        game.battle.quickBattle.quickBattleEnemyShieldAbsorbThisRound += Max(0, shieldAbsorbed);
    }
}

void NoteQuickBattleEnemyDamage(Game& game, const CombatNumber& total, const CombatNumber& shieldAbsorbed) {
    if (game.battle.quickBattleMode && total > 0) {
        game.battle.quickBattle.quickBattleEnemyDamageThisRound += total;
        game.battle.quickBattle.quickBattlePlayerShieldAbsorbThisRound += Max(0, shieldAbsorbed);
    }
}

void FlushQuickBattleRoundSummary(Game& game, bool combatEndedThisTurn) {
    QuickBattleState& tracked = game.battle.quickBattle;
    // Equal turns mean that this round is already stored. That way the end of the battle and the
    // start of the next round may both ask to close it, and only the first request counts.
    if (!game.battle.quickBattleMode || tracked.quickBattleSummaryTurn <= 0 ||
        tracked.quickBattleSummaryTurn == tracked.quickBattleLastFlushedTurn) {
        return;
    }
    AppendKeepingLast(tracked.quickBattleRoundSummaries,
                      {
                          .turn = tracked.quickBattleSummaryTurn,
                          .playerDamage = tracked.quickBattlePlayerDamageThisRound,
                          .enemyShieldAbsorb = tracked.quickBattleEnemyShieldAbsorbThisRound,
                          .enemyDamage = tracked.quickBattleEnemyDamageThisRound,
                          .playerShieldAbsorb = tracked.quickBattlePlayerShieldAbsorbThisRound,
                          .enemies = RecordEnemies(game),
                          .ending = combatEndedThisTurn ? DescribeOutcome(game) : "。",
                      },
                      MaxCombatLogLines);
    // Records the closed turn; the check at the top depends on it.
    tracked.quickBattleLastFlushedTurn = tracked.quickBattleSummaryTurn;
}

std::string DescribeQuickBattleRound(const QuickBattleRoundSummary& round) {
    return fmt::format("⚡ 第 {} 回合：你造成 {} 伤害，敌方造成 {} 伤害{}{}", round.turn,
                       BuildQuickBattleDamageText(round.playerDamage, round.enemyShieldAbsorb, "其中护盾吸收"),
                       BuildQuickBattleDamageText(round.enemyDamage, round.playerShieldAbsorb, "其中你的护盾吸收"),
                       BuildQuickBattleEnemyStateSummary(round), round.ending);
}

}  // namespace zuvazoved
