#pragma once

#include <string_view>
#include <vector>

#include "content/ids.h"

namespace zuvazoved {

/// The card of an active skill. What the skill does is the `SkillDef` of the same name.
struct SkillEntry {
    SkillName Name{};
    bool Unlocked = false;  ///< True only for the basic skill, which counts as learned from the start.
    std::string_view Description{};
    std::string_view CostText{};
    std::string_view CooldownText{};
    std::string_view UpgradeText{};
};

struct PassiveSkillEntry {
    std::string_view Id{};
    std::string_view PassiveId{};
    PassiveName Name{};  ///< The key that rules test and saves hold.
    std::string_view Icon{};
    zuvazoved::ClassId ClassId{};
    int Tier = 0;
    int SpCost = 0;
    std::string_view Description{};
};

/// Seven cards each, in tree order, the basic skill first.
const std::vector<SkillEntry>& WarriorActiveSkills();
const std::vector<SkillEntry>& MageActiveSkills();
const std::vector<SkillEntry>& RangerActiveSkills();
const std::vector<SkillEntry>& PriestActiveSkills();

const std::vector<PassiveSkillEntry>& WarriorPassiveSkills();
const std::vector<PassiveSkillEntry>& MagePassiveSkills();
const std::vector<PassiveSkillEntry>& RangerPassiveSkills();
const std::vector<PassiveSkillEntry>& PriestPassiveSkills();
const std::vector<PassiveSkillEntry>& AssassinPassiveSkills();

}  // namespace zuvazoved
