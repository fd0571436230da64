#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "state/game.h"

namespace zuvazoved {

/// The action that casts nothing and regains some energy.
inline constexpr std::string_view IdleActionName = "待命";

/// One button of the action bar.
struct CombatAction {
    std::string Name{};
    std::string CostText{};

    bool operator==(const CombatAction&) const = default;
};

/// The equipped skills in slot order, at most `maxActionCount` of them.
std::vector<CombatAction> BuildCombatActionsFromLoadout(Game& game, int maxActionCount);

/// Plays one action of the player and, when it was the last of the round, the rest of the round.
/// A refusal is told in the footer and spends no action.
void ResolveCombatAction(Game& game, const CombatAction& action);

/// The rounds that the skill still has to wait; 0 when it is ready.
int GetCooldown(const Game& game, SkillName skillName);

bool SkillUsesMagic(const SkillDef& skill);
bool SkillHasEffect(const SkillDef& skill, SkillEffectType type);

inline bool SkillHasDamage(const SkillDef& skill) {
    return SkillHasEffect(skill, "damage");
}

}  // namespace zuvazoved
