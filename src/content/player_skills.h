#pragma once

#include <vector>

#include "content/ids.h"

namespace zuvazoved {

struct SkillEffect {
    SkillEffectType Type{};
    float Coeff = 0;  ///< Multiplies the source stat of damage, a heal or a shield.
    zuvazoved::StatKey StatKey = zuvazoved::StatKey::Find("atk");
    int Hits = 1;
    zuvazoved::BuffId BuffId{};
    int Turns = 0;
    int Stacks = 1;
    float Chance = 0;    ///< Of a stun.
    float DmgCoeff = 0;  ///< Of damage over time.
    int Amount = 0;      ///< Energy gained, or debuffs removed.
    CreatureTag BonusTag{};
    float BonusMul = 1;  ///< Multiplies the damage against `BonusTag`.
};

struct SkillDef {
    SkillName Name{};
    int Cost = 0;
    int Cooldown = 0;
    SkillTarget Targets{};
    std::vector<SkillEffect> Effects{};  ///< Run in order.
};

/// The seven skills of an archetype before any upgrade, the basic skill first.
const std::vector<SkillDef>& WarriorSkillSet();
const std::vector<SkillDef>& MageSkillSet();
const std::vector<SkillDef>& RangerSkillSet();
const std::vector<SkillDef>& PriestSkillSet();

/// The skills of all promotions. A player's book holds them all, whatever the class.
const std::vector<SkillDef>& PromotionSkillSet();

}  // namespace zuvazoved
