/*
 * Decides which skills form the current tree and answers questions about them by position. A
 * promotion's list is the base list with two skills inserted, built on first use and then kept;
 * without a promotion the archetype picks the list. Positions are looked up in the current list on
 * each call, so a promotion moves the skill at position 3 to position 5, and its required level
 * with it. The rest reads numbers out of the cost and cooldown texts.
 */
#include "rules/character/skill_lists.h"

#include <array>
#include <optional>

#include <fmt/core.h>

#include "base/text.h"
#include "rules/character/class_stats.h"
#include "rules/character/skill_upgrades.h"

namespace zuvazoved {
namespace {

std::vector<SkillEntry> BuildPromotedActiveSkills(const PromotionClassDef& promotion) {
    // The nighthexer builds on the mage's list whatever its base class is.
    const std::vector<SkillEntry>& base =
        promotion.ClassId == "nighthexer" ? MageActiveSkills() : GetBaseActiveSkills(promotion.BaseClassId);
    std::vector<SkillEntry> skills;
    for (int position = 0; position < Count(base); ++position) {
        // Index 2 is position 3: a base list A, B, C, D becomes A, B, SkillA, SkillB, C, D.
        if (position == 2) {
            skills.push_back(promotion.SkillA);
            skills.push_back(promotion.SkillB);
        }
        skills.push_back(base[position]);
    }
    // A list of fewer than three skills never reaches index 2 above, so the two are appended here.
    if (Count(base) < 3) {
        skills.push_back(promotion.SkillA);
        skills.push_back(promotion.SkillB);
    }
    return skills;
}

const SkillEntry* FindSkillEntry(const std::vector<SkillEntry>& skills, SkillName name) {
    return FindBy(skills, &SkillEntry::Name, name);
}

}  // namespace

// The vampire shares the warrior's list, and an id that is not tested here gets the ranger's.
const std::vector<SkillEntry>& GetBaseActiveSkills(ClassId classId) {
    if (classId == "warrior" || classId == "vampire") {
        return WarriorActiveSkills();
    }
    if (classId == "priest") {
        return PriestActiveSkills();
    }
    if (classId == "mage") {
        return MageActiveSkills();
    }
    return RangerActiveSkills();
}

const std::vector<SkillEntry>& GetPromotedActiveSkills(const PromotionClassDef& promotion) {
    // The catalogue never changes, so each promotion's list is put together once.
    static std::array<std::optional<std::vector<SkillEntry>>, ClassId::Count> lists;
    // One entry for each class index. It is filled once and not changed afterwards, so the
    // returned reference stays valid.
    std::optional<std::vector<SkillEntry>>& list = lists[promotion.ClassId.Index()];
    if (!list) {
        list = BuildPromotedActiveSkills(promotion);
    }
    return *list;
}

const std::vector<SkillEntry>& GetCurrentActiveSkills(const Game& game) {
    // Has to come before the archetype tests, which would return the list without the promotion's
    // skills.
    if (const PromotionClassDef* promotion = GetCurrentPromotion(game)) {
        return GetPromotedActiveSkills(*promotion);
    }
    if (IsWarriorArchetype(game)) {
        return WarriorActiveSkills();
    }
    if (IsPriestArchetype(game)) {
        return PriestActiveSkills();
    }
    if (IsMageArchetype(game)) {
        return MageActiveSkills();
    }
    return RangerActiveSkills();
}

const std::vector<PassiveSkillEntry>& GetCurrentPassiveSkills(const Game& game) {
    switch (game.character.selectedClassIndex) {
        case 1:
            return MagePassiveSkills();
        case 2:
            return RangerPassiveSkills();
        case 3:
            return PriestPassiveSkills();
        case 4:
            return AssassinPassiveSkills();
        default:
            // A negative index gives the ranger's passives; 0 and anything above 4 give the
            // warrior's.
            return game.character.selectedClassIndex < 0 ? RangerPassiveSkills() : WarriorPassiveSkills();
    }
}

int GetSkillPosition(const Game& game, SkillName name) {
    const std::vector<SkillEntry>& skills = GetCurrentActiveSkills(game);
    const SkillEntry* entry = name ? FindSkillEntry(skills, name) : nullptr;
    // The entry points into the vector itself, so its distance from the start is its index: the
    // third entry gives 2 + 1 = 3.
    return entry ? static_cast<int>(entry - skills.data()) + 1 : 0;
}

SkillName GetSkillNameByPosition(const Game& game, int position) {
    const std::vector<SkillEntry>& skills = GetCurrentActiveSkills(game);
    return IsValidIndex(skills, position - 1) ? skills[position - 1].Name : SkillName();
}

// From position 3 on, each step adds two levels up to 9 at position 6. Any other position needs
// 12.
int GetSkillRequiredLevel(int position) {
    switch (position) {
        case 1:
        case 2:
            return 1;
        case 3:
            return 3;
        case 4:
            return 5;
        case 5:
            return 7;
        case 6:
            return 9;
        default:
            return 12;
    }
}

// Everything but digits is dropped, signs and separators too, so "12-3" reads as 123 and the
// result is never negative.
int ParseCost(std::string_view text) {
    std::string digits;
    for (const char character : text) {
        if (IsAsciiDigit(character)) {
            digits.push_back(character);
        }
    }
    return digits.empty() ? 0 : TryParseInt(digits).value_or(0);
}

int ParseSkillCooldown(const std::vector<SkillEntry>& skills, SkillName name) {
    for (const SkillEntry& entry : skills) {
        // An entry without a cooldown text is passed over and the search goes on.
        if (entry.Name == name && !entry.CooldownText.empty()) {
            return ParseCost(entry.CooldownText);
        }
    }
    return 0;
}

std::string FindSkillCost(const Game& game, const std::vector<SkillEntry>& skills, SkillName name) {
    const SkillEntry* entry = FindSkillEntry(skills, name);
    if (!entry) {
        return "魔法:0";
    }
    // The delta is negative where upgrades make the skill cheaper: a text cost of 25 and a delta
    // of -4 show 21. It stops at 0.
    return fmt::format("魔法:{}", std::max(0, ParseCost(entry->CostText) + GetSkillUpgradeCostDelta(game, name)));
}

}  // namespace zuvazoved
