/*
 * Defines the numbers behind each enemy skill and finds a skill by its id. The book is a static
 * vector in id order, so `GetEnemySkill` reaches an entry by position without searching. That
 * makes the order of the entries part of the contract with `EnemySkillId`: a skill added or moved
 * in one place must be added or moved in the other.
 */
#include "content/enemy_skills.h"

namespace zuvazoved {

// clang-format off

const std::vector<EnemySkillDef>& EnemySkillBook() {
    // Fields left out keep their defaults: self-targeted skills have a `Coeff` of 0, and attacks
    // without `Hits` strike once. `Coeff` counts per hit, so with 100 attack "e_frenzy_strike"
    // makes three hits of 75, or 225 in all before other effects, against 155 for the single hit
    // of "e_slam". An attack with `StunChance` or `Debuff` must also set `BuffTurns`, since that
    // is their duration; "e_shield_bash" sets 1 for its stun. Damage over time has its own
    // `DotTurns`, so "e_fireball" needs no `BuffTurns`.
    static const std::vector<EnemySkillDef> book = {
        {.Id = "e_attack", .Name = "攻击", .Coeff = 1},
        {.Id = "e_shield_bash", .Name = "盾击", .Coeff = 1.15f, .BuffTurns = 1, .StunChance = 0.2f},
        {.Id = "e_bite", .Name = "撕咬", .Coeff = 1.25f},
        {.Id = "e_backstab", .Name = "背刺", .Coeff = 1.45f},
        {.Id = "e_shadow_bolt", .Name = "暗影箭", .Coeff = 1.4f},
        {.Id = "e_curse", .Name = "诅咒", .Coeff = 0.5f, .BuffTurns = 2, .Debuff = "weaken"},
        {.Id = "e_heal_self", .Name = "自愈", .SelfTarget = true, .HealPct = 0.15f},
        {.Id = "e_warcry", .Name = "战吼", .SelfTarget = true, .Buff = "strengthen", .BuffTurns = 2},
        {.Id = "e_poison_dagger", .Name = "毒刃", .Coeff = 0.8f, .DotId = "poison", .DotTurns = 2, .DotCoeff = 0.22f},
        {.Id = "e_shield_self", .Name = "结晶护甲", .SelfTarget = true, .ShieldPct = 0.25f},
        {.Id = "e_slam", .Name = "重击", .Coeff = 1.55f, .BuffTurns = 1, .StunChance = 0.12f},
        {.Id = "e_mega_slam", .Name = "毁灭重击", .Coeff = 2, .BuffTurns = 1, .StunChance = 0.25f},
        {.Id = "e_fireball", .Name = "火球", .Coeff = 1.35f, .DotId = "burn", .DotTurns = 2, .DotCoeff = 0.25f},
        {.Id = "e_dragon_breath", .Name = "龙息", .Coeff = 1.65f, .DotId = "burn", .DotTurns = 3, .DotCoeff = 0.3f},
        {.Id = "e_frost_nova", .Name = "冰霜新星", .Coeff = 1.05f, .BuffTurns = 2, .Debuff = "slow"},
        {.Id = "e_lifedrain", .Name = "生命汲取", .Coeff = 1.15f, .LifestealPct = 0.6f},
        {.Id = "e_poison_cloud", .Name = "毒云", .Coeff = 0.75f, .DotId = "poison", .DotTurns = 3, .DotCoeff = 0.3f},
        {.Id = "e_explode", .Name = "孢子爆裂", .Coeff = 1.85f, .DotId = "poison", .DotTurns = 2, .DotCoeff = 0.2f},
        {.Id = "e_dark_ritual", .Name = "黑暗仪式", .SelfTarget = true, .HealPct = 0.12f, .Buff = "strengthen",
         .BuffTurns = 2},
        {.Id = "e_frenzy_strike", .Name = "狂怒连斩", .Coeff = 0.75f, .Hits = 3},
        {.Id = "e_shadow_nova", .Name = "暗影新星", .Coeff = 0.85f, .BuffTurns = 2, .Debuff = "weaken", .Hits = 2},
        {.Id = "e_meteor", .Name = "陨石", .Coeff = 2.2f, .DotId = "burn", .DotTurns = 2, .DotCoeff = 0.35f},
        {.Id = "e_multi_shot", .Name = "连射", .Coeff = 0.65f, .Hits = 3},
        {.Id = "e_iron_shell", .Name = "铁壳", .SelfTarget = true, .ShieldPct = 0.35f, .Buff = "fortify",
         .BuffTurns = 2},
        {.Id = "e_rally", .Name = "集结", .SelfTarget = true, .Buff = "strengthen", .BuffTurns = 3},
        {.Id = "e_war_stomp", .Name = "战争践踏", .Coeff = 1.3f, .BuffTurns = 1, .StunChance = 0.35f},
        {.Id = "e_thorns_aura", .Name = "荆棘外壳", .SelfTarget = true, .ShieldPct = 0.2f, .Buff = "fortify",
         .BuffTurns = 3},
        {.Id = "e_devour", .Name = "吞噬", .Coeff = 1.8f, .LifestealPct = 0.8f},
        {.Id = "e_soul_harvest", .Name = "灵魂收割", .Coeff = 1.55f, .BuffTurns = 2, .Debuff = "weaken",
         .LifestealPct = 0.45f},
        {.Id = "e_death_coil", .Name = "死亡缠绕", .Coeff = 1.7f, .DotId = "poison", .DotTurns = 2, .DotCoeff = 0.22f,
         .LifestealPct = 0.35f},
        {.Id = "e_titan_smash", .Name = "泰坦粉碎", .Coeff = 2.35f, .BuffTurns = 1, .StunChance = 0.45f},
    };
    return book;
}

// clang-format on

const EnemySkillDef& GetEnemySkill(EnemySkillId id) {
    // A none id is replaced before `Index()` is taken, so an empty skill slot acts as the plain
    // attack. The subscript does no range check and relies on the book having an entry for each
    // id: "e_bite" is the third entry, so its index must be 2.
    return EnemySkillBook()[(id ? id : EnemySkillId("e_attack")).Index()];
}

}  // namespace zuvazoved
