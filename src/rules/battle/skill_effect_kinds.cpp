/*
 * Chooses the kind of burst for a skill from its data, and from its name or id where the data does
 * not settle it. A player's skill is judged one effect at a time by the effect's type, and types
 * without a case of their own go to the name rules. An enemy's skill is judged as a whole:
 * self-targeted first, then damage over time, then the name and id rules, then a default. The
 * order of the tests is part of the result, since a skill can fit several kinds.
 */
#include "rules/battle/skill_effect_kinds.h"

#include <algorithm>
#include <array>

#include "base/text.h"

namespace zuvazoved {
namespace {

/// Parts of a name or of an id. Unused places stay empty.
using Fragments = std::array<std::string_view, 5>;

// Shared by both tables and by the player's heals, so a change here shifts all three.
constexpr Fragments BloodFragments = {"血", "吸", "汲取", "吞噬"};

// A rule matches when either list has a hit. A list left out matches nothing.
struct KindRule {
    SkillEffectKind Kind;
    Fragments InName{};
    Fragments InId{};
};

// In both tables the first rule that matches decides.
constexpr KindRule PlayerDamageRules[] = {
    {.Kind = "fire", .InName = {"火", "炎", "陨星", "炼狱"}},
    {.Kind = "poison", .InName = {"毒", "瘟疫"}},
    {.Kind = "blood", .InName = BloodFragments},
    {.Kind = "holy", .InName = {"圣", "神圣", "审判", "治疗", "祝福"}},
    {.Kind = "frost", .InName = {"冰", "霜"}},
    {.Kind = "lightning", .InName = {"雷", "闪电"}},
    {.Kind = "stun", .InName = {"时间", "锁定"}},
    {.Kind = "shadow", .InName = {"夜幕", "暗影", "诅咒", "灵魂", "死亡"}},
    {.Kind = "magic", .InName = {"奥术", "法力"}},
    {.Kind = "arrow", .InName = {"箭", "射"}},
    {.Kind = "pierce", .InName = {"穿甲", "破甲", "破"}},
    {.Kind = "impact", .InName = {"盾击", "重击", "践踏", "粉碎", "震"}},
};

// An id with both "death" and "smash" gives "impact", because that rule stands before "shadow". In
// the table above, a name with both 毒 and 箭 gives "poison", not "arrow", for the same reason.
constexpr KindRule EnemyAttackRules[] = {
    {.Kind = "fire", .InId = {"fire", "meteor", "dragon"}},
    {.Kind = "poison", .InId = {"poison"}},
    {.Kind = "frost", .InName = {"冰", "霜"}, .InId = {"frost"}},
    {.Kind = "arrow", .InName = {"箭", "射"}, .InId = {"multi_shot"}},
    {.Kind = "impact", .InName = {"重击", "践踏", "粉碎"}, .InId = {"bash", "slam", "stomp", "smash"}},
    {.Kind = "blood", .InName = BloodFragments, .InId = {"bite", "devour", "lifedrain"}},
    {.Kind = "shadow", .InId = {"shadow", "soul", "death", "curse"}},
};

bool ContainsAny(std::string_view text, const Fragments& fragments) {
    // A substring search finds an empty fragment in any text. Without the test for empty ones, the
    // unused places would make the first rule match everything.
    return std::ranges::any_of(
        fragments, [&](std::string_view fragment) { return !fragment.empty() && Contains(text, fragment); });
}

/// No kind when no rule matches.
SkillEffectKind MatchRules(const auto& rules, std::string_view name, std::string_view id) {
    for (const KindRule& rule : rules) {
        if (ContainsAny(name, rule.InName) || ContainsAny(id, rule.InId)) {
            return rule.Kind;
        }
    }
    return {};
}

// Any debuff not named here shows as "shadow".
SkillEffectKind ResolveDebuffKind(BuffId id) {
    if (id == "hunted" || id == "armor_break") {
        return "pierce";
    }
    return id == "slow" ? SkillEffectKind("frost") : "shadow";
}

SkillEffectKind ResolveBuffKind(BuffId id) {
    return id == "fortify" || id == "cc_immune" || id == "taunt" ? SkillEffectKind("shield") : "buff";
}

// Healing goes before shielding: a skill that does both shows "holy", and one that does neither
// shows "buff".
SkillEffectKind ResolveEnemySelfSkillKind(const EnemySkillDef& skill) {
    if (skill.HealPct > 0) {
        return "holy";
    }
    return skill.ShieldPct > 0 ? SkillEffectKind("shield") : "buff";
}

}  // namespace

SkillEffectKind ResolvePlayerSkillEffectKind(const SkillDef& skill, const SkillEffect& effect) {
    // The case labels need constant values, so each type name is turned into its index at compile
    // time.
    switch (effect.Type.Index()) {
        case SkillEffectType("debuff").Index():
            return ResolveDebuffKind(effect.BuffId);
        case SkillEffectType("energy").Index():
            // No kind makes the effect queue nothing.
            return {};
        case SkillEffectType("shield").Index():
            return "shield";
        case SkillEffectType("heal").Index():
            // A heal whose name speaks of draining, such as one with 汲取, shows "blood".
            return ContainsAny(skill.Name.Text(), BloodFragments) ? SkillEffectKind("blood") : "holy";
        case SkillEffectType("buff").Index():
            return ResolveBuffKind(effect.BuffId);
        case SkillEffectType("dot").Index():
            return ResolveDotSkillEffectKind(effect.BuffId);
        case SkillEffectType("stun").Index():
            return "stun";
        default:
            // Reached by damage and by any type without a case; the stat decides only if no name
            // rule matches.
            return ResolveNamedDamageSkillEffectKind(skill.Name.Text(), effect.StatKey);
    }
}

SkillEffectKind ResolveEnemySkillEffectKind(const EnemySkillDef& skill) {
    if (skill.SelfTarget) {
        return ResolveEnemySelfSkillKind(skill);
    }
    // Comes before the name rules, so a skill with "fire" in its id that leaves poison shows
    // "poison".
    if (skill.DotId) {
        return ResolveDotSkillEffectKind(skill.DotId);
    }
    if (const SkillEffectKind kind = MatchRules(EnemyAttackRules, skill.Name, skill.Id.Text())) {
        return kind;
    }
    // A slowing attack that no rule matched shows "stun" here, whereas a player's slow debuff
    // shows "frost".
    return skill.StunChance > 0 || skill.Debuff == "slow" ? SkillEffectKind("stun") : "slash";
}

SkillEffectKind ResolveDotSkillEffectKind(BuffId buffId) {
    if (buffId == "burn") {
        return "fire";
    }
    return buffId == "poison" ? SkillEffectKind("poison") : "magic";
}

SkillEffectKind ResolveNamedDamageSkillEffectKind(std::string_view skillName, StatKey statKey) {
    // Players' skills are matched by name only, so the id is passed empty.
    if (const SkillEffectKind kind = MatchRules(PlayerDamageRules, skillName, {})) {
        return kind;
    }
    return statKey == "matk" ? SkillEffectKind("magic") : "slash";
}

}  // namespace zuvazoved
