/*
 * Moves points between three places on the character: the unspent skill points, the pending points
 * per stat and the committed points per stat. Staging writes only the pending points, and paying
 * takes skill points and turns pending into committed. A refund gives the committed total back.
 * Each successful payment or refund ends with `ResetCombatState`, which must come after the new
 * values are stored.
 */
#include "rules/character/ability_points.h"

#include <algorithm>

#include <fmt/core.h>

#include "base/saturating.h"
#include "rules/battle/battle_setup.h"

namespace zuvazoved {
namespace {

int SumOverStats(const IdArray<StatKey, int>& points) {
    int total = 0;
    for (const StatKey key : StatKey::All()) {
        // A negative entry counts as 0, so it cannot hide points that are held by another stat.
        Increase(total, std::max(0, points[key]));
    }
    return total;
}

void SetSkillPoints(Game& game, int points) {
    game.character.SetSkillPoints(points);
}

}  // namespace

int GetAbilityPointValue(const Game& game, StatKey key) {
    return key ? std::max(0, game.character.abilityPoints[key]) : 0;
}

int GetPendingAbilityPointValue(const Game& game, StatKey key) {
    return key ? std::max(0, game.character.pendingAbilityPoints[key]) : 0;
}

int GetTotalAllocatedAbilityPoints(const Game& game) {
    return SumOverStats(game.character.abilityPoints);
}

int GetTotalPendingAbilityPoints(const Game& game) {
    return SumOverStats(game.character.pendingAbilityPoints);
}

int GetRemainingAbilityPointsForPending(const Game& game) {
    // Staged points are still part of the skill points, so they are subtracted here: 5 skill
    // points with 3 staged leave 2.
    return std::max(0, SaturatingSubtract(game.character.runSkillPoints, GetTotalPendingAbilityPoints(game)));
}

void ClearPendingAbilityPoints(Game& game) {
    game.character.pendingAbilityPoints = {};
}

void ClearAllocatedAbilityPoints(Game& game) {
    game.character.abilityPoints = {};
}

void TryAllocateAbilityPoints(Game& game, StatKey key, int requested) {
    // A request below 1 counts as 1, and the rest is cut to what remains: asking for 4 with 2 left
    // stages 2. With nothing left, the result is 0 and the check below rejects it.
    const int points = std::min(std::max(1, requested), GetRemainingAbilityPointsForPending(game));
    if (key && points >= 1) {
        Increase(game.character.pendingAbilityPoints[key], points);
    }
}

int PayStagedAbilityPoints(Game& game, StatKey key, std::string_view label) {
    CharacterState& character = game.character;
    const int staged = GetPendingAbilityPointValue(game, key);
    if (staged <= 0) {
        game.shell.footerMessage = fmt::format("当前【{}】没有可提交的能力加点。", label);
        return 0;
    }
    // Staging was limited by the skill points of that moment, so the balance is checked again
    // before anything changes.
    if (character.runSkillPoints < staged) {
        game.shell.footerMessage = fmt::format("可用技能点不足，无法提交【{}】加点。", label);
        return 0;
    }
    SetSkillPoints(game, character.runSkillPoints - staged);
    character.abilityPoints[key] = SaturatingAdd(GetAbilityPointValue(game, key), staged);
    character.pendingAbilityPoints[key] = 0;
    ResetCombatState(game, false);
    return staged;
}

int PayAllStagedAbilityPoints(Game& game) {
    CharacterState& character = game.character;
    const int staged = GetTotalPendingAbilityPoints(game);
    if (staged <= 0) {
        game.shell.footerMessage = "当前没有可提交的能力加点。";
        return 0;
    }
    if (character.runSkillPoints < staged) {
        game.shell.footerMessage = "可用技能点不足，无法提交全部能力加点。";
        return 0;
    }
    // All or nothing: the total was checked first. The loop reads the pending points, so they may
    // be cleared only after it.
    for (const StatKey key : StatKey::All()) {
        character.abilityPoints[key] =
            SaturatingAdd(GetAbilityPointValue(game, key), GetPendingAbilityPointValue(game, key));
    }
    SetSkillPoints(game, character.runSkillPoints - staged);
    ClearPendingAbilityPoints(game);
    ResetCombatState(game, false);
    return staged;
}

int RefundAbilityPoints(Game& game) {
    CharacterState& character = game.character;
    const int committed = GetTotalAllocatedAbilityPoints(game);
    if (committed > 0) {
        // Only committed points are paid back. With 7 committed and 2 staged, 7 return, because
        // the staged 2 were never deducted.
        SetSkillPoints(game, SaturatingAdd(character.runSkillPoints, committed));
        ClearAllocatedAbilityPoints(game);
        ClearPendingAbilityPoints(game);
        ResetCombatState(game, false);
        return committed;
    }
    // Dropping staged points moves no skill points, so this path still returns 0.
    if (GetTotalPendingAbilityPoints(game) > 0) {
        ClearPendingAbilityPoints(game);
        game.shell.footerMessage = "已清空未提交的能力加点选择。";
    } else {
        game.shell.footerMessage = "当前没有可重置的能力加点。";
    }
    return 0;
}

}  // namespace zuvazoved
