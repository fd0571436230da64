#pragma once

#include <string_view>

#include "content/player_skills.h"
#include "state/game.h"

// What upgrade levels do to a skill. Promotion skills can be upgraded, but gain nothing by it.
namespace zuvazoved {

/// The changes of one tier, or the sum of the tiers up to a level.
struct SkillUpgrade {
    float damageCoeff = 0;
    int hits = 0;
    int buffTurns = 0;  ///< Of buffs and debuffs.
    float shieldCoeff = 0;
    float healCoeff = 0;
    int dotTurns = 0;
    float dotCoeff = 0;
    float stunChance = 0;
    int cost = 0;
    int cooldown = 0;
};

int GetSkillLevel(const Game& game, SkillName name);

SkillUpgrade GetSkillUpgradeAtLevel(SkillName name, int level);

/// At the skill's current level; negative for a reduction.
int GetSkillUpgradeCostDelta(const Game& game, SkillName name);
int GetSkillUpgradeCooldownDelta(const Game& game, SkillName name);

/// The card's text for a tier from 1 to 3. It is only shown, and in places differs from what the tier changes.
std::string_view GetSkillUpgradeDesc(SkillName name, int tier);

SkillEffect UpgradeSkillEffect(SkillName name, int level, SkillEffect effect);

/// Writes the upgrades, and the talents that change costs and cooldowns, into a freshly built `playerSkillBook`.
void ApplySkillUpgradesToBook(Game& game);

}  // namespace zuvazoved
