#include "rules/character/ability_points.h"

#include <algorithm>

#include "base/saturating.h"

namespace zuvazoved {
namespace {

int SumOverStats(const IdArray<StatKey, int>& points) {
    int total = 0;
    for (const StatKey key : StatKey::All()) {
        Increase(total, std::max(0, points[key]));
    }
    return total;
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
    return std::max(0, SaturatingSubtract(game.character.runSkillPoints, GetTotalPendingAbilityPoints(game)));
}

void ClearPendingAbilityPoints(Game& game) {
    game.character.pendingAbilityPoints = {};
}

void ClearAllocatedAbilityPoints(Game& game) {
    game.character.abilityPoints = {};
}

void TryAllocateAbilityPoints(Game& game, StatKey key, int requested) {
    const int points = std::min(std::max(1, requested), GetRemainingAbilityPointsForPending(game));
    if (key && points >= 1) {
        Increase(game.character.pendingAbilityPoints[key], points);
    }
}

}  // namespace zuvazoved
