/*
 * Fights a whole battle in one call by picking an action, resolving it and repeating until the
 * battle is marked as ended. The loadout is turned into actions once, before the first step, and
 * the same list serves every pick. The rounds are summed up in the battle's quick battle state
 * while the fight runs, and the log lines are written from there afterwards. That state is
 * therefore reset before the fight and again only after the summaries are logged.
 */
#include "rules/battle/quick_battle.h"

#include "base/saturating.h"
#include "base/scoped_value.h"
#include "rules/battle/battle_end.h"
#include "rules/battle/combat_log.h"
#include "rules/battle/round_summary.h"

namespace zuvazoved {
namespace {

struct QuickBattleOutcome {
    int steps = 0;
    bool forced = false;
};

// Counts a step before resolving it, so with the limit at 1500 that many actions are fought and
// the count of 1501 takes the forced exit. The mode is held for this function's scope, and the
// round code reads it to track rounds and to leave the footer alone.
QuickBattleOutcome FightToTheEnd(Game& game, const std::vector<CombatAction>& actions) {
    const ScopedValue quickBattleMode(game.battle.quickBattleMode, true);
    QuickBattleOutcome outcome;
    while (!game.battle.combatEnded) {
        ++outcome.steps;
        if (outcome.steps > MaxQuickBattleSteps) {
            // With no HP left in any slot, the regular end check settles the battle as it would
            // after a last blow. The break leaves the loop whatever that check returns.
            for (EnemySlot& enemy : game.battle.enemies) {
                enemy.hp = 0;
            }
            TryResolveCombatEnd(game);
            outcome.forced = true;
            break;
        }
        ResolveCombatAction(game, PickQuickBattleAction(game, actions));
    }
    return outcome;
}

std::string DescribeOutcome(const Game& game, const QuickBattleOutcome& outcome, int rounds) {
    const std::string prefix = outcome.forced ? "⚠️ 战斗僵持过久，强制判定胜利。 " : "";
    if (game.battle.IsWon()) {
        return fmt::format("{}⚡ 快速战斗完成！用时 {} 回合，共 {} 步。", prefix, rounds, outcome.steps);
    }
    if (game.battle.IsLost()) {
        return fmt::format("{}⚡ 快速战斗战败，累计坚持 {} 回合。", prefix, rounds);
    }
    return prefix + "⚡ 快速战斗异常中断，请手动继续。";
}

std::string DescribeFooter(const Game& game) {
    if (game.battle.IsWon()) {
        return "快速战斗完成！" + game.battle.combatRewardText;
    }
    return game.battle.IsLost() ? "快速战斗结束：你被击败了。" : "快速战斗异常中断，请手动继续。";
}

void LogSummaries(Game& game, const std::string& resultLine) {
    const auto& summaries = game.battle.quickBattle.quickBattleRoundSummaries;
    if (summaries.empty()) {
        AppendCombatLogLine(game, resultLine);
        return;
    }
    // The result shares a line with the last round instead of taking one of its own. Without a
    // closed round it stands alone, as handled above.
    for (std::size_t index = 0; index < summaries.size(); ++index) {
        std::string line = DescribeQuickBattleRound(summaries[index]);
        if (index + 1 == summaries.size()) {
            line += "  " + resultLine;
        }
        AppendCombatLogLine(game, std::move(line));
    }
}

}  // namespace

void RunQuickBattle(Game& game) {
    if (TryResolveCombatEnd(game)) {
        return;
    }
    // Read before the fight, because the turn counter moves on with each round.
    const int firstTurn = game.battle.combatTurn;
    const std::vector<CombatAction> actions = BuildCombatActionsFromLoadout(game, game.shell.combatActionSlotLimit);
    // The reset wipes the whole tracking state, the tracked turn included, so it has to come
    // before the call that sets that turn.
    ResetQuickBattleRoundTracking(game);
    BeginQuickBattleRoundTracking(game, firstTurn);

    const QuickBattleOutcome outcome = FightToTheEnd(game, actions);

    // Both ends count: a fight from turn 3 to turn 7 took 5 rounds.
    const int rounds = std::max(1, SaturatingAdd(SaturatingSubtract(game.battle.combatTurn, firstTurn), 1));
    const std::string resultLine = DescribeOutcome(game, outcome, rounds);
    game.shell.footerMessage = DescribeFooter(game);
    LogSummaries(game, resultLine);
    ResetQuickBattleRoundTracking(game);
}

// The result refers to an element of the given list or to the static idle action, so the list must
// outlive it.
const CombatAction& PickQuickBattleAction(const Game& game, const std::vector<CombatAction>& actions) {
    static const CombatAction IdleAction{std::string(IdleActionName), "魔法:0"};
    const BattleState& battle = game.battle;
    const CharacterState& character = game.character;
    const bool silenced = HasBuff(battle.playerBuffs, "silence");

    const CombatAction* idle = nullptr;
    const CombatAction* choice = nullptr;
    // Starts below zero so that a free skill, which scores 0, can still be chosen.
    int bestScore = -1;
    for (const CombatAction& action : actions) {
        if (action.Name == IdleActionName) {
            idle = idle ? idle : &action;
            continue;
        }
        const SkillName name = SkillName::Find(action.Name);
        const SkillDef* skill = name ? battle.playerSkillBook.find(name) : nullptr;
        // Silence rules out only skills with a cost; free ones stay usable.
        if (!skill || GetCooldown(game, skill->Name) > 0 || (silenced && skill->Cost > 0) ||
            character.playerMp < skill->Cost) {
            continue;
        }
        // A cost of 20 scores 30. Below half HP a free heal scores 50 and wins over it, while a
        // free shield below 65% scores 20 and loses.
        int score = skill->Cost > 0 ? SaturatingAdd(skill->Cost, 10) : 0;
        if (SkillHasEffect(*skill, "heal") && character.playerHp < character.playerMaxHp * 0.5f) {
            score = SaturatingAdd(score, 50);
        }
        if (SkillHasEffect(*skill, "shield") && character.playerHp < character.playerMaxHp * 0.65f) {
            score = SaturatingAdd(score, 20);
        }
        // On equal scores the earlier action in the list stays.
        if (score > bestScore) {
            bestScore = score;
            choice = &action;
        }
    }
    if (choice) {
        return *choice;
    }
    return idle ? *idle : IdleAction;
}

}  // namespace zuvazoved
