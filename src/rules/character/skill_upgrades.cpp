/*
 * Holds what each skill gains per level and applies it to skills. GetSkillUpgradeAtLevel adds up
 * the tiers reached, and the cost delta, the cooldown delta and the effect changes all come from
 * that sum. ApplySkillUpgradesToBook rewrites the player's skill book with these gains and the
 * talents that alter cost or cooldown. It adds to the values that it finds, so the book must hold
 * the base values when it is called; a second run on the same book would count the upgrades twice.
 */
#include "rules/character/skill_upgrades.h"

#include <algorithm>
#include <array>
#include <vector>

#include "base/saturating.h"
#include "state/queries.h"

namespace zuvazoved {
namespace {

/// What each of the three tiers adds. A level holds the sum of its tiers.
struct SkillUpgradeRow {
    // The key of the row. Lookups go by this name, so a skill that is spelled differently
    // elsewhere gets no upgrades.
    SkillName name;
    // Index 0 is the step from level 0 to level 1. Each entry holds only its own gain, not the
    // running total.
    std::array<SkillUpgrade, MaxSkillLevel> tiers;
    // For display only; the calculations use the tiers.
    std::array<std::string_view, MaxSkillLevel> texts;
};

// clang-format off
constexpr std::array<std::string_view, MaxSkillLevel> BasicTexts{"伤害系数+0.15", "伤害系数+0.15", "伤害系数+0.2"};
// Shared by the four basic skills. The steps add up to 0.5 at level 3.
constexpr std::array<SkillUpgrade, MaxSkillLevel> BasicTiers{{{.damageCoeff = 0.15f}, {.damageCoeff = 0.15f},
                                                              {.damageCoeff = 0.2f}}};
constexpr std::array<std::string_view, MaxSkillLevel> DurationTexts{"持续+1回合", "消耗-5", "持续+1回合，消耗-5"};
constexpr std::array<std::string_view, MaxSkillLevel> ArmorTexts{"伤害系数+0.2", "伤害系数+0.2", "消耗-5，冷却-1"};

// A tier names only the members that it changes. Negative costs and cooldowns are reductions, and
// hits and turns are added to the skill's own. At level 3 the second row of 连射's kind of tiers
// sums to 0.2 damage per hit, one more hit and 4 less cost.
const SkillUpgradeRow SkillUpgradeRows[] = {
    {"射击", BasicTiers, BasicTexts},
    {"斩击", BasicTiers, BasicTexts},
    {"奥术弹", BasicTiers, BasicTexts},
    {"圣光弹", BasicTiers, BasicTexts},
    {"连射", {{{.damageCoeff = 0.1f}, {.hits = 1}, {.damageCoeff = 0.1f, .cost = -4}}},
     {"每段伤害系数+0.1", "多射1段", "每段+0.1，消耗-4"}},
    {"毒箭", {{{.dotCoeff = 0.1f}, {.dotTurns = 1}, {.damageCoeff = 0.3f, .dotCoeff = 0.1f}}},
     {"中毒系数+0.1", "中毒持续+1回合", "伤害系数+0.3，中毒系数+0.1"}},
    {"穿甲箭", {{{.damageCoeff = 0.2f}, {.damageCoeff = 0.2f}, {.cooldown = -1}}}, ArmorTexts},
    {"翻滚", {{{}, {.buffTurns = 1}, {.buffTurns = 1}}}, {"持续+1回合", "消耗-5", "持续+1回合，消耗-4"}},
    {"猎杀标记", {{{}, {.buffTurns = 1}, {.buffTurns = 1, .cost = -4}}}, {"持续+1回合", "消耗-5", "持续+1回合，消耗-4"}},
    {"风暴箭雨", {{{.damageCoeff = 0.15f}, {.hits = 1}, {.damageCoeff = 0.15f, .cost = -8}}},
     {"每段伤害系数+0.15", "多射1段", "消耗-8，每段+0.15"}},
    {"盾击", {{{.stunChance = 0.1f}, {.damageCoeff = 0.2f, .cost = -5}, {.stunChance = 0.15f, .cost = -5}}},
     {"眩晕概率+10%", "伤害系数+0.2", "眩晕概率+15%，消耗-5"}},
    {"嘲讽", {{{.shieldCoeff = 0.2f}, {.buffTurns = 1, .cost = -5}, {.shieldCoeff = 0.3f, .cost = -5}}},
     {"护盾系数+0.2", "持续+1回合", "护盾系数+0.3，消耗-5"}},
    {"反击姿态", {{{}, {.cost = -5}, {.buffTurns = 1, .cost = -5}}}, DurationTexts},
    {"破甲打击", {{{.damageCoeff = 0.2f}, {.damageCoeff = 0.2f, .cost = -5}, {.cost = -5, .cooldown = -1}}},
     ArmorTexts},
    {"战吼", {{{}, {.buffTurns = 1, .cost = -5}, {.buffTurns = 1, .cost = -5}}}, DurationTexts},
    {"不屈壁垒", {{{.shieldCoeff = 0.3f}, {.buffTurns = 1}, {.shieldCoeff = 0.4f, .cost = -8}}},
     {"护盾系数+0.3", "免控持续+1回合", "消耗-10，护盾系数+0.4"}},
    {"火球术", {{{.damageCoeff = 0.3f}, {.dotCoeff = 0.1f}, {.damageCoeff = 0.3f, .cost = -4}}},
     {"伤害系数+0.3", "灼烧系数+0.1", "伤害系数+0.3，消耗-4"}},
    {"冰霜新星", {{{.damageCoeff = 0.2f}, {.buffTurns = 1, .cost = -5}, {.damageCoeff = 0.2f, .cost = -5}}},
     {"伤害系数+0.2", "减速持续+1回合", "消耗-5，伤害系数+0.2"}},
    {"闪电链", {{{.damageCoeff = 0.1f}, {.hits = 1}, {.damageCoeff = 0.1f, .hits = 1}}},
     {"每段伤害系数+0.1", "多打1段", "每段+0.1，再多1段"}},
    {"法力护盾", {{{.shieldCoeff = 0.25f}, {.cost = -5}, {.shieldCoeff = 0.3f, .cost = -5}}},
     {"护盾系数+0.25", "消耗-5", "护盾系数+0.3，消耗-5"}},
    {"元素共鸣", {{{}, {.buffTurns = 1, .cost = -5}, {.buffTurns = 1, .cost = -5}}}, DurationTexts},
    {"陨星", {{{.damageCoeff = 0.4f}, {}, {.damageCoeff = 0.6f, .cost = -8}}}, {"伤害系数+0.4", "消耗-8", "伤害系数+0.6"}},
    {"治疗术", {{{.healCoeff = 0.25f}, {.cost = -5}, {.healCoeff = 0.3f, .cooldown = -1}}},
     {"治疗系数+0.25", "消耗-5", "治疗系数+0.3，冷却-1"}},
    {"群体祷言", {{{.healCoeff = 0.15f}, {.shieldCoeff = 0.1f}, {.healCoeff = 0.15f, .cost = -5}}},
     {"治疗系数+0.15", "护盾系数+0.1", "消耗-5，治疗系数+0.15"}},
    {"驱散", {{{.cost = -5}, {.cooldown = -1}, {.cost = -5, .cooldown = -1}}}, {"消耗-5", "冷却-1", "消耗-5，冷却-1"}},
    {"神圣惩击", {{{.damageCoeff = 0.25f}, {.damageCoeff = 0.25f}, {.damageCoeff = 0.3f, .cost = -5}}},
     {"伤害系数+0.25", "伤害系数+0.25", "消耗-5，伤害系数+0.3"}},
    {"祝福", {{{.buffTurns = 1}, {.cost = -5}, {.buffTurns = 1, .cost = -5}}}, DurationTexts},
    {"神迹", {{{.healCoeff = 0.3f}, {.buffTurns = 1}, {.healCoeff = 0.3f, .cost = -10}}},
     {"治疗系数+0.3", "减伤持续+1回合", "消耗-10，治疗系数+0.3"}},
};
// clang-format on

const SkillUpgradeRow* FindUpgradeRow(SkillName name) {
    // An empty name is not looked up. Null also stands for a skill without a row, which callers
    // treat as having no upgrades.
    return name ? FindBy(SkillUpgradeRows, &SkillUpgradeRow::name, name) : nullptr;
}

// A member added to SkillUpgrade needs a line here too, or its gains would be missing from every
// total.
void AddTier(SkillUpgrade& total, const SkillUpgrade& tier) {
    total.damageCoeff += tier.damageCoeff;
    total.hits += tier.hits;
    total.buffTurns += tier.buffTurns;
    total.shieldCoeff += tier.shieldCoeff;
    total.healCoeff += tier.healCoeff;
    total.dotTurns += tier.dotTurns;
    total.dotCoeff += tier.dotCoeff;
    total.stunChance += tier.stunChance;
    total.cost += tier.cost;
    total.cooldown += tier.cooldown;
}

}  // namespace

int GetSkillLevel(const Game& game, SkillName name) {
    // A skill without an entry is at level 0. The clamp keeps a stored level from reaching past
    // the tiers.
    return std::clamp(game.character.skillLevels.value_or(name, 0), 0, MaxSkillLevel);
}

SkillUpgrade GetSkillUpgradeAtLevel(SkillName name, int level) {
    SkillUpgrade total;
    if (const SkillUpgradeRow* row = FindUpgradeRow(name)) {
        // Level 2 adds the tiers at index 0 and 1. For 盾击 at level 3 the sum is 0.1 + 0.15 = 0.25
        // stun chance, 0.2 damage coefficient and -10 cost.
        for (int tier = 0; tier < std::clamp(level, 0, MaxSkillLevel); ++tier) {
            AddTier(total, row->tiers[tier]);
        }
    }
    return total;
}

// The change alone, usually negative or 0. The caller adds it to the base cost and sets the lower
// limit.
int GetSkillUpgradeCostDelta(const Game& game, SkillName name) {
    return GetSkillUpgradeAtLevel(name, GetSkillLevel(game, name)).cost;
}

int GetSkillUpgradeCooldownDelta(const Game& game, SkillName name) {
    return GetSkillUpgradeAtLevel(name, GetSkillLevel(game, name)).cooldown;
}

std::string_view GetSkillUpgradeDesc(SkillName name, int tier) {
    const SkillUpgradeRow* row = FindUpgradeRow(name);
    // Tiers count from 1 here and the texts from 0. A tier out of range or a skill without a row
    // gets the general word.
    return row && tier >= 1 && tier <= MaxSkillLevel ? row->texts[tier - 1] : "强化";
}

// Works on its own copy of the effect and returns it, so the caller's effect stays unchanged.
SkillEffect UpgradeSkillEffect(SkillName name, int level, SkillEffect effect) {
    const SkillUpgrade upgrade = GetSkillUpgradeAtLevel(name, level);
    // The effect's type picks which gains apply, because damage, shield and heal share the one
    // Coeff. A skill with a damage and a stun effect thus has each raised by its own numbers. A
    // type that is not listed comes back as it was.
    if (effect.Type == "damage") {
        effect.Coeff += upgrade.damageCoeff;
        effect.Hits = SaturatingAdd(effect.Hits, upgrade.hits);
    } else if (effect.Type == "shield") {
        effect.Coeff += upgrade.shieldCoeff;
    } else if (effect.Type == "heal") {
        effect.Coeff += upgrade.healCoeff;
    } else if (effect.Type == "buff" || effect.Type == "debuff") {
        effect.Turns = SaturatingAdd(effect.Turns, upgrade.buffTurns);
    } else if (effect.Type == "dot") {
        effect.Turns = SaturatingAdd(effect.Turns, upgrade.dotTurns);
        effect.DmgCoeff += upgrade.dotCoeff;
    } else if (effect.Type == "stun") {
        // A chance of 0.9 with a gain of 0.25 stops at 1.
        effect.Chance = std::min(1.0f, effect.Chance + upgrade.stunChance);
    }
    return effect;
}

void ApplySkillUpgradesToBook(Game& game) {
    OrderedMap<SkillName, SkillDef>& book = game.battle.playerSkillBook;
    std::vector<SkillName> names;
    // The loop below writes to the book, so it walks this list of names instead of the book
    // itself.
    for (const auto& [name, skill] : book) {
        names.push_back(name);
    }
    const bool archmage = HasSelectedTalentPassive(game, "archmage");
    const float archmageBoost = GetSelectedTalentBoostByPassive(game, "archmage");
    const bool meteorSpam = HasSelectedTalentPassive(game, "meteor_spam");
    for (const SkillName name : names) {
        // A copy, since the entry is replaced at the end of the pass while its old values are
        // still the source.
        const SkillDef skill = *book.find(name);
        const int level = GetSkillLevel(game, name);
        const SkillUpgrade upgrade = GetSkillUpgradeAtLevel(name, level);

        const int upgradedCost = SaturatingAdd(skill.Cost, upgrade.cost);
        int cost = std::max(0, upgradedCost);
        // The discount comes after the upgrade and skips skills that cost nothing by then. A cost
        // of 30 with -5 is 25; at a boost of 1 the share is 0.7, and 17.5 rounds down to 17. A
        // boost large enough to turn the share negative ends at 0.
        if (upgradedCost > 0 && archmage) {
            const float share = 1 - 0.3f * archmageBoost;
            cost = std::max(0, SaturatingFloorToInt(share * static_cast<float>(cost)));
        }
        int cooldown = std::max(0, SaturatingAdd(skill.Cooldown, upgrade.cooldown));
        // The talent overrides the cooldown outright, whatever the base value and the upgrades
        // gave.
        if (meteorSpam && name == "陨星") {
            cooldown = 0;
        }
        std::vector<SkillEffect> effects;
        for (const SkillEffect& effect : skill.Effects) {
            effects.push_back(UpgradeSkillEffect(name, level, effect));
        }
        // Targets carry over unchanged, and the effects keep their order.
        book[name] = SkillDef{name, cost, cooldown, skill.Targets, std::move(effects)};
    }
}

}  // namespace zuvazoved
