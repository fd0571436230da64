/*
 * Supplies the unscaled stats of normal and elite enemies, and the groups in which normal enemies
 * appear. The two kinds of table are tied together by id text alone: a group lists template ids,
 * and `FindEnemyTemplate` turns such an id into its stats, so renaming a template means changing
 * the groups that use it too. Each table is a function-local static, built on the first call and
 * never changed afterwards. References and pointers into the tables therefore stay valid until the
 * program exits.
 */
#include "content/enemies.h"

#include "base/collections.h"

namespace zuvazoved {
namespace {

// clang-format off

const std::vector<EnemyComposition>& EarlyCompositions() {
    // An id that occurs twice stands for two separate enemies, so the group of three slimes starts
    // from 3 × 62 = 186 base HP. The groups here draw only on templates with a `BaseLv` of 1 or 2.
    static const std::vector<EnemyComposition> groups = {
        {"slime", "slime"},
        {"skeleton"},
        {"slime", "goblin"},
        {"goblin", "goblin"},
        {"slime", "slime", "slime"},
        {"bat_swarm", "slime"},
        {"fungus", "slime"},
        {"skeleton", "skeleton_archer"},
        {"bat_swarm", "goblin"},
        {"fungus", "fungus"},
    };
    return groups;
}

// Reached for the exact tier text "mid". Groups may mix old and new enemies: "skeleton", with a
// `BaseLv` of 1, stands beside "mage_mob", with 3.
const std::vector<EnemyComposition>& MidCompositions() {
    // The sturdy constructs "golem" and "gargoyle" may stand alone here, with 124 and 96 base HP.
    // No template with a `BaseLv` of 5 appears in this tier.
    static const std::vector<EnemyComposition> groups = {
        {"wolf", "wolf"},
        {"skeleton", "mage_mob"},
        {"golem"},
        {"wolf", "goblin", "goblin"},
        {"skeleton", "skeleton", "goblin"},
        {"fire_spirit", "frost_spirit"},
        {"bandit", "bandit", "skeleton_archer"},
        {"treant", "fungus"},
        {"imp", "imp"},
        {"ghoul", "skeleton_archer"},
        {"gargoyle"},
        {"gargoyle", "bandit"},
        {"mage_mob", "wolf", "goblin"},
    };
    return groups;
}

// Reached for the exact tier text "late". This is the only tier that uses "fire_demon",
// "bone_lord" and "spore_mother", the normal enemies with a `BaseLv` of 5.
const std::vector<EnemyComposition>& LateCompositions() {
    // Each group here has two or three members, with no lone enemy as in the earlier tiers. Elites
    // are absent from the groups of all three tiers.
    static const std::vector<EnemyComposition> groups = {
        {"golem", "mage_mob"},
        {"mage_mob", "mage_mob"},
        {"wolf", "wolf", "wolf"},
        {"golem", "skeleton", "goblin"},
        {"golem", "mage_mob", "wolf"},
        {"fire_demon", "imp", "imp"},
        {"bone_lord", "ghoul", "skeleton_archer"},
        {"spore_mother", "treant"},
        {"fire_spirit", "frost_spirit", "imp"},
        {"gargoyle", "mage_mob", "ghoul"},
        {"fire_demon", "frost_spirit"},
        {"bone_lord", "bone_lord"},
        {"spore_mother", "fungus", "fungus"},
    };
    return groups;
}

// clang-format on

}  // namespace

// clang-format off

const std::vector<EnemyTemplateDef>& GetEnemyTemplates() {
    // `Id` is the key, as icons repeat and names can mislead: "golem" is shown as 石像鬼 and
    // "gargoyle" as 石像怪. A `Skills` list replaces the default instead of adding to it, so an enemy
    // that can make the plain attack must list "e_attack" itself; "mage_mob", "elite_shaman" and
    // "elite_necro" leave it out. `IsElite` stays false unless set, so a new elite without it
    // would count as a normal enemy. No elite has a `BaseLv` below 3. The initializers must follow
    // the order in which the struct declares its members.
    static const std::vector<EnemyTemplateDef> templates = {
        {.Id = "slime", .Name = "史莱姆", .Icon = "🟢", .Tag = "beast", .BaseLv = 1,
         .Hp = 62, .Atk = 13, .Def = 3, .Spd = 4, .Skills = {"e_attack"}},
        {.Id = "skeleton", .Name = "骷髅战士", .Icon = "💀", .Tag = "undead", .BaseLv = 1,
         .Hp = 76, .Atk = 14, .Def = 7, .Spd = 6, .Skills = {"e_attack", "e_shield_bash"}},
        {.Id = "bat_swarm", .Name = "蝙蝠群", .Icon = "🦇", .Tag = "beast", .BaseLv = 1,
         .Hp = 44, .Atk = 14, .Def = 3, .Spd = 8, .Skills = {"e_attack", "e_bite"}},
        {.Id = "fungus", .Name = "毒蘑菇", .Icon = "🍄", .Tag = "plant", .BaseLv = 1,
         .Hp = 48, .Atk = 12, .Def = 5, .Spd = 3, .Skills = {"e_attack", "e_poison_dagger"}},
        {.Id = "goblin", .Name = "哥布林", .Icon = "👹", .Tag = "humanoid", .BaseLv = 2,
         .Hp = 58, .Atk = 18, .Def = 3, .Spd = 9, .Skills = {"e_attack", "e_poison_dagger"}},
        {.Id = "wolf", .Name = "暗狼", .Icon = "🐺", .Tag = "beast", .BaseLv = 2,
         .Hp = 66, .Atk = 20, .Def = 5, .Spd = 10, .Skills = {"e_attack", "e_bite"}},
        {.Id = "bandit", .Name = "盗贼", .Icon = "🗡️", .Tag = "humanoid", .BaseLv = 2,
         .Hp = 52, .Atk = 21, .Def = 4, .Spd = 10, .Skills = {"e_attack", "e_backstab"}},
        {.Id = "skeleton_archer", .Name = "骷髅弓手", .Icon = "🏹", .Tag = "undead", .BaseLv = 2,
         .Hp = 48, .Atk = 19, .Def = 3, .Spd = 8, .Skills = {"e_attack", "e_bite"}},
        {.Id = "mage_mob", .Name = "暗影法师", .Icon = "🧙", .Tag = "humanoid", .BaseLv = 3,
         .Hp = 62, .Atk = 17, .Def = 4, .Spd = 8, .Skills = {"e_shadow_bolt", "e_curse"}},
        {.Id = "treant", .Name = "树人", .Icon = "🌳", .Tag = "plant", .BaseLv = 3,
         .Hp = 104, .Atk = 14, .Def = 14, .Spd = 3, .Skills = {"e_attack", "e_thorns_aura", "e_heal_self"}},
        {.Id = "imp", .Name = "小恶魔", .Icon = "😈", .Tag = "demon", .BaseLv = 3,
         .Hp = 48, .Atk = 21, .Def = 3, .Spd = 11, .Skills = {"e_attack", "e_shadow_bolt", "e_curse"}},
        {.Id = "ghoul", .Name = "食尸鬼", .Icon = "🧟", .Tag = "undead", .BaseLv = 3,
         .Hp = 80, .Atk = 21, .Def = 7, .Spd = 7, .Skills = {"e_attack", "e_bite", "e_lifedrain"}},
        {.Id = "golem", .Name = "石像鬼", .Icon = "🗿", .Tag = "construct", .BaseLv = 4,
         .Hp = 124, .Atk = 19, .Def = 14, .Spd = 4, .Skills = {"e_attack", "e_slam", "e_mega_slam"}},
        {.Id = "fire_spirit", .Name = "火元素", .Icon = "🔥", .Tag = "elemental", .BaseLv = 4,
         .Hp = 62, .Atk = 20, .Def = 3, .Spd = 10, .Skills = {"e_attack", "e_fireball"}},
        {.Id = "frost_spirit", .Name = "冰元素", .Icon = "❄️", .Tag = "elemental", .BaseLv = 4,
         .Hp = 66, .Atk = 17, .Def = 7, .Spd = 8, .Skills = {"e_attack", "e_frost_nova"}},
        {.Id = "gargoyle", .Name = "石像怪", .Icon = "🦅", .Tag = "construct", .BaseLv = 4,
         .Hp = 96, .Atk = 18, .Def = 16, .Spd = 5, .Skills = {"e_attack", "e_shield_self", "e_slam"}},
        {.Id = "fire_demon", .Name = "炎魔", .Icon = "🔥", .Tag = "demon", .BaseLv = 5,
         .Hp = 76, .Atk = 26, .Def = 6, .Spd = 11, .Skills = {"e_attack", "e_fireball", "e_dragon_breath"}},
        {.Id = "bone_lord", .Name = "尸骨领主", .Icon = "💀", .Tag = "undead", .BaseLv = 5,
         .Hp = 96, .Atk = 22, .Def = 10, .Spd = 8, .Skills = {"e_attack", "e_multi_shot", "e_lifedrain"}},
        {.Id = "spore_mother", .Name = "孢子母体", .Icon = "🍄", .Tag = "plant", .BaseLv = 5,
         .Hp = 72, .Atk = 14, .Def = 7, .Spd = 3, .Skills = {"e_attack", "e_poison_cloud", "e_explode"}},
        {.Id = "elite_knight", .Name = "精英暗骑", .Icon = "⚔️", .Tag = "undead", .BaseLv = 3,
         .Hp = 156, .Atk = 22, .Def = 12, .Spd = 8, .Skills = {"e_attack", "e_shield_bash", "e_warcry"},
         .IsElite = true},
        {.Id = "elite_shaman", .Name = "精英萨满", .Icon = "🔮", .Tag = "humanoid", .BaseLv = 4,
         .Hp = 132, .Atk = 18, .Def = 7, .Spd = 9,
         .Skills = {"e_shadow_bolt", "e_heal_self", "e_curse", "e_dark_ritual"}, .IsElite = true},
        {.Id = "elite_berserker", .Name = "精英狂战士", .Icon = "🪓", .Tag = "humanoid", .BaseLv = 4,
         .Hp = 142, .Atk = 27, .Def = 7, .Spd = 10, .Skills = {"e_attack", "e_frenzy_strike", "e_warcry"},
         .IsElite = true},
        {.Id = "elite_necro", .Name = "精英死灵师", .Icon = "💀", .Tag = "undead", .BaseLv = 4,
         .Hp = 124, .Atk = 20, .Def = 7, .Spd = 8,
         .Skills = {"e_shadow_bolt", "e_lifedrain", "e_shadow_nova", "e_heal_self"}, .IsElite = true},
        {.Id = "elite_pyro", .Name = "精英烈焰师", .Icon = "🌋", .Tag = "elemental", .BaseLv = 5,
         .Hp = 114, .Atk = 26, .Def = 6, .Spd = 10, .Skills = {"e_fireball", "e_meteor", "e_attack"}, .IsElite = true},
        {.Id = "elite_guardian", .Name = "精英守卫", .Icon = "🏰", .Tag = "construct", .BaseLv = 5,
         .Hp = 190, .Atk = 20, .Def = 18, .Spd = 4,
         .Skills = {"e_attack", "e_shield_self", "e_iron_shell", "e_rally", "e_war_stomp"}, .IsElite = true},
        {.Id = "elite_assassin", .Name = "精英刺客", .Icon = "🥷", .Tag = "humanoid", .BaseLv = 5,
         .Hp = 100, .Atk = 29, .Def = 4, .Spd = 14,
         .Skills = {"e_attack", "e_backstab", "e_poison_dagger", "e_multi_shot"}, .IsElite = true},
    };
    return templates;
}

// clang-format on

const EnemyTemplateDef* FindEnemyTemplate(std::string_view id) {
    // The result points into the static table, so the caller must not free it, and has to test it
    // for null before reading stats when the id may be unknown. Bosses have their own table and
    // are not found here.
    return FindBy(GetEnemyTemplates(), &EnemyTemplateDef::Id, id);
}

// The comparison is exact and case-sensitive: "late" gives the late groups, while "Late" or an
// empty text falls through to the early ones. A misspelt tier therefore yields easier fights
// rather than an error.
const std::vector<EnemyComposition>& GetEnemyCompositions(std::string_view tier) {
    if (tier == "late") {
        return LateCompositions();
    }
    // "early" is never tested by name; it arrives here like any other text that is neither "late"
    // nor "mid". A new tier needs its own test before this line, or it would get the early groups.
    return tier == "mid" ? MidCompositions() : EarlyCompositions();
}

}  // namespace zuvazoved
