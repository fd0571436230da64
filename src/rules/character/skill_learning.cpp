/*
 * Turns skill points into learned skills, skill levels and passives. Each Try function checks its
 * conditions first and leaves with a footer message if one fails, so a refusal changes nothing
 * else. On success it changes the character, pays the points, reports and ends with
 * ResetCombatState, which comes last so that it sees the new state. The tree positions from the
 * skill lists decide what can be learned and what an upgrade costs.
 */
#include "rules/character/skill_learning.h"

#include <algorithm>

#include <fmt/core.h>

#include "base/saturating.h"
#include "rules/battle/battle_setup.h"
#include "rules/character/skill_lists.h"
#include "rules/character/skill_loadout.h"
#include "rules/character/skill_upgrades.h"
#include "state/queries.h"

namespace zuvazoved {
namespace {

// Does not check the balance; the callers compare the cost with the available points beforehand.
void SpendSkillPoints(Game& game, int points) {
    CharacterState& character = game.character;
    character.SetSkillPoints(SaturatingSubtract(character.availableSkillPoints, points));
}

void Report(Game& game, std::string message) {
    game.shell.footerMessage = std::move(message);
}

}  // namespace

// The basic skill counts as unlocked by its position, even if the set lacks its name.
bool IsSkillUnlocked(const Game& game, SkillName name) {
    return GetSkillPosition(game, name) == BasicSkillPosition || game.character.unlockedSkillNames.contains(name);
}

int GetLearnedActiveSkillCount(const Game& game) {
    const std::vector<SkillEntry>& skills = GetCurrentActiveSkills(game);
    return static_cast<int>(
        std::ranges::count_if(skills, [&](const SkillEntry& entry) { return IsSkillUnlocked(game, entry.Name); }));
}

bool CanLearnSkill(const Game& game, SkillName name) {
    if (IsSkillUnlocked(game, name) || game.character.availableSkillPoints <= 0) {
        return false;
    }
    const int position = GetSkillPosition(game, name);
    // Position 0 means that the skill is outside the current tree.
    if (position <= 0 || game.run.runLevel < GetSkillRequiredLevel(position)) {
        return false;
    }
    // Skills are learned in tree order: position 4 needs run level 5 and the skill at position 3.
    const SkillName previous = GetSkillNameByPosition(game, position - 1);
    return position <= 1 || !previous || IsSkillUnlocked(game, previous);
}

// The next level's number plus a surcharge for depth: position 5 at level 1 costs 1 + 1 + 1 = 3.
// The level cap is not checked here.
int GetSkillUpgradeCost(const Game& game, SkillName name) {
    const int position = GetSkillPosition(game, name);
    const int positionExtra = position >= 6 ? 2 : position >= 4 ? 1 : 0;
    return GetSkillLevel(game, name) + 1 + positionExtra;
}

int GetPassiveSkillCost(const Game& game, PassiveName name) {
    const std::vector<PassiveSkillEntry>& passives = GetCurrentPassiveSkills(game);
    const PassiveSkillEntry* entry = name ? FindBy(passives, &PassiveSkillEntry::Name, name) : nullptr;
    // An unknown passive costs 1, and a listed one never less than 1.
    return entry ? std::max(1, entry->SpCost) : 1;
}

bool TryLearnSkill(Game& game, SkillName name) {
    if (!CanLearnSkill(game, name)) {
        Report(game, fmt::format("暂时无法学习【{}】：等级、前置技能或技能点不足。", name));
        return false;
    }
    game.character.unlockedSkillNames.insert(name);
    SpendSkillPoints(game, 1);
    // Learning succeeds even when no slot is free; the result then is -1. Slots count from 0, the
    // message from 1.
    const int slot = TryAutoEquipLearnedSkill(game, name);
    Report(game, slot >= 0 ? fmt::format("已学习【{}】，并自动装备到槽位 {}。", name, slot + 1)
                           : fmt::format("已学习【{}】。当前没有空槽，可稍后手动装备。", name));
    ResetCombatState(game, true);
    return true;
}

bool TryUpgradeSkill(Game& game, SkillName name) {
    if (!IsSkillUnlocked(game, name)) {
        Report(game, fmt::format("请先学习【{}】。", name));
        return false;
    }
    const int level = GetSkillLevel(game, name);
    if (level >= MaxSkillLevel) {
        Report(game, fmt::format("【{}】已满级。", name));
        return false;
    }
    // Read before the level is raised, since the price grows with the level.
    const int cost = GetSkillUpgradeCost(game, name);
    if (cost > game.character.availableSkillPoints) {
        Report(game, fmt::format("技能点不足，强化【{}】需要 {} SP。", name, cost));
        return false;
    }
    game.character.skillLevels[name] = level + 1;
    SpendSkillPoints(game, cost);
    Report(game, fmt::format("已强化【{}】至 Lv.{}。", name, level + 1));
    ResetCombatState(game, true);
    return true;
}

bool TryActivatePassive(Game& game, PassiveName name) {
    if (HasPassive(game, name)) {
        Report(game, fmt::format("被动【{}】已经解锁，本局战斗会直接生效。", name));
        return false;
    }
    const int cost = GetPassiveSkillCost(game, name);
    if (cost > game.character.availableSkillPoints) {
        Report(game, fmt::format("技能点不足，激活【{}】需要 {} SP。", name, cost));
        return false;
    }
    game.character.activatedPassives.insert(std::string(name.Text()));
    SpendSkillPoints(game, cost);
    // The message shows the points left, so the payment has to come before it.
    Report(game, fmt::format("已解锁被动【{}】，剩余技能点 {}。", name, game.character.availableSkillPoints));
    ResetCombatState(game, true);
    return true;
}

}  // namespace zuvazoved
