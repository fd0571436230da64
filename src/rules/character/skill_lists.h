#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "content/classes.h"
#include "state/game.h"

// The skill tree of the current class. Positions in it count from 1.
namespace zuvazoved {

inline constexpr int BasicSkillPosition = 1;

const std::vector<SkillEntry>& GetBaseActiveSkills(ClassId classId);
/// The promotion's two skills take positions 3 and 4.
const std::vector<SkillEntry>& GetPromotedActiveSkills(const PromotionClassDef& promotion);
const std::vector<SkillEntry>& GetCurrentActiveSkills(const Game& game);

/// A promotion does not change them.
const std::vector<PassiveSkillEntry>& GetCurrentPassiveSkills(const Game& game);

/// 0 for a skill outside the tree, and no name for a position outside it.
int GetSkillPosition(const Game& game, SkillName name);
SkillName GetSkillNameByPosition(const Game& game, int position);

int GetSkillRequiredLevel(int position);

/// The number that all digits of the text form; 0 without digits or when it is too large.
int ParseCost(std::string_view text);
int ParseSkillCooldown(const std::vector<SkillEntry>& skills, SkillName name);

/// The cost that a button shows: upgrades count, talents do not.
std::string FindSkillCost(const Game& game, const std::vector<SkillEntry>& skills, SkillName name);

}  // namespace zuvazoved
