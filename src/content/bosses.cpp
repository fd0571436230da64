/*
 * Defines the ten bosses as one constant table, one for each floor from 1 to 10 and in that order.
 * An entry joins base stats and skill ids with a list of mechanics, each a `Type` string plus the
 * parameters that go with it. Health grows with every floor, from 140 to 624, while attack,
 * defence and speed go up and down to set the bosses apart. Nothing here runs a mechanic or checks
 * an id, so a misspelt `Type`, skill or `SummonId` still compiles.
 */
#include "content/bosses.h"

namespace zuvazoved {

// clang-format off

const std::vector<BossTemplateDef>& GetBossTemplates() {
    // Shares are fractions, not percentages: on the listed 140 health of the first boss, 0.7f is
    // 98 and 0.3f is 42. Burns, drains and poison clouds set an `Interval` but no `TriggerHpPct`,
    // which leaves that field at its default. A `Type` may occur twice in one boss:
    // "boss_necro_king" summons at 0.7f and again at 0.35f, so `Type` does not identify a
    // mechanic. Where "enrage" is present, it comes last and has the lowest threshold of its boss.
    // Fields must follow their order of declaration, or the table does not compile.
    static const std::vector<BossTemplateDef> bosses = {
        {.Id = "boss_crypt_guard", .Name = "墓穴守卫", .Icon = "👹", .Tag = "undead", .Floor = 1,
         .Hp = 140, .Atk = 11, .Def = 8, .Spd = 6,
         .Skills = {"e_attack", "e_shield_bash", "e_slam", "e_shield_self"},
         .Mechanics = {{.Type = "shield_phase", .TriggerHpPct = 0.7f, .ShieldPct = 0.2f, .Interval = 3},
                       {.Type = "enrage", .TriggerHpPct = 0.3f}}},

        {.Id = "boss_spider_queen", .Name = "蛛后·亚拉克涅", .Icon = "🕷️", .Tag = "beast", .Floor = 2,
         .Hp = 192, .Atk = 14, .Def = 6, .Spd = 10,
         .Skills = {"e_attack", "e_poison_dagger", "e_bite"},
         .Mechanics = {{.Type = "summon", .TriggerHpPct = 0.5f, .SummonId = "slime", .Count = 2},
                       {.Type = "enrage", .TriggerHpPct = 0.25f}}},

        {.Id = "boss_lich", .Name = "巫妖·瓦尔图斯", .Icon = "💀", .Tag = "undead", .Floor = 3,
         .Hp = 240, .Atk = 17, .Def = 7, .Spd = 8,
         .Skills = {"e_shadow_bolt", "e_curse", "e_heal_self"},
         .Mechanics = {{.Type = "shield_phase", .TriggerHpPct = 0.6f, .ShieldPct = 0.15f, .Interval = 4},
                       {.Type = "silence", .TriggerHpPct = 0.4f, .Interval = 5, .Turns = 1},
                       {.Type = "enrage", .TriggerHpPct = 0.2f}}},

        {.Id = "boss_venom_drake", .Name = "毒龙·希多拉", .Icon = "🐲", .Tag = "dragon", .Floor = 4,
         .Hp = 288, .Atk = 15, .Def = 8, .Spd = 9,
         .Skills = {"e_attack", "e_bite", "e_poison_cloud", "e_devour"},
         .Mechanics = {{.Type = "poison_cloud", .Interval = 3, .Turns = 3, .DmgCoeff = 0.35f},
                       {.Type = "summon", .TriggerHpPct = 0.4f, .SummonId = "fungus", .Count = 2},
                       {.Type = "frenzy", .TriggerHpPct = 0.25f, .SpdMult = 1.6f}}},

        {.Id = "boss_dragon", .Name = "炎龙·伊格尼斯", .Icon = "🐉", .Tag = "dragon", .Floor = 5,
         .Hp = 344, .Atk = 21, .Def = 10, .Spd = 10,
         .Skills = {"e_attack", "e_bite", "e_dragon_breath", "e_mega_slam"},
         .Mechanics = {{.Type = "aoe_burn", .Interval = 3, .DmgPct = 0.08f},
                       {.Type = "enrage", .TriggerHpPct = 0.25f}}},

        {.Id = "boss_lava_giant", .Name = "熔岩巨人·洛坎", .Icon = "🌋", .Tag = "elemental", .Floor = 6,
         .Hp = 416, .Atk = 19, .Def = 15, .Spd = 5,
         .Skills = {"e_attack", "e_slam", "e_fireball", "e_thorns_aura", "e_iron_shell"},
         .Mechanics = {{.Type = "aoe_burn", .Interval = 3, .DmgPct = 0.1f},
                       {.Type = "shield_phase", .TriggerHpPct = 0.5f, .ShieldPct = 0.25f, .Interval = 4},
                       {.Type = "enrage", .TriggerHpPct = 0.2f}}},

        {.Id = "boss_shadow_lord", .Name = "暗影领主·莫甘", .Icon = "👿", .Tag = "demon", .Floor = 7,
         .Hp = 448, .Atk = 24, .Def = 12, .Spd = 11,
         .Skills = {"e_shadow_bolt", "e_curse", "e_shadow_nova", "e_soul_harvest"},
         .Mechanics = {{.Type = "summon", .TriggerHpPct = 0.6f, .SummonId = "skeleton", .Count = 2},
                       {.Type = "shield_phase", .TriggerHpPct = 0.4f, .ShieldPct = 0.25f, .Interval = 3},
                       {.Type = "drain_life", .Interval = 4, .DmgPct = 0.06f, .HealPct = 0.5f},
                       {.Type = "enrage", .TriggerHpPct = 0.2f}}},

        {.Id = "boss_necro_king", .Name = "死灵之王·艾尔文", .Icon = "☠️", .Tag = "undead", .Floor = 8,
         .Hp = 520, .Atk = 22, .Def = 11, .Spd = 10,
         .Skills = {"e_shadow_bolt", "e_lifedrain", "e_soul_harvest", "e_dark_ritual", "e_heal_self"},
         .Mechanics = {{.Type = "summon", .TriggerHpPct = 0.7f, .SummonId = "ghoul", .Count = 2},
                       {.Type = "summon", .TriggerHpPct = 0.35f, .SummonId = "skeleton", .Count = 3},
                       {.Type = "drain_life", .Interval = 3, .DmgPct = 0.07f, .HealPct = 0.6f},
                       {.Type = "silence", .TriggerHpPct = 0.3f, .Interval = 4, .Turns = 2},
                       {.Type = "enrage", .TriggerHpPct = 0.15f}}},

        {.Id = "boss_abyss_lord", .Name = "深渊领主·巴尔", .Icon = "👹", .Tag = "demon", .Floor = 9,
         .Hp = 584, .Atk = 26, .Def = 14, .Spd = 12,
         .Skills = {"e_attack", "e_dragon_breath", "e_soul_harvest", "e_war_stomp", "e_death_coil"},
         .Mechanics = {{.Type = "aoe_burn", .Interval = 2, .DmgPct = 0.08f},
                       {.Type = "summon", .TriggerHpPct = 0.5f, .SummonId = "imp", .Count = 3},
                       {.Type = "frenzy", .TriggerHpPct = 0.3f, .SpdMult = 1.5f},
                       {.Type = "enrage", .TriggerHpPct = 0.15f}}},

        {.Id = "boss_titan", .Name = "远古泰坦·奥罗斯", .Icon = "🏔️", .Tag = "construct", .Floor = 10,
         .Hp = 624, .Atk = 28, .Def = 18, .Spd = 6,
         .Skills = {"e_attack", "e_slam", "e_warcry", "e_war_stomp", "e_titan_smash"},
         .Mechanics = {{.Type = "shield_phase", .TriggerHpPct = 0.7f, .ShieldPct = 0.3f, .Interval = 3},
                       {.Type = "aoe_burn", .Interval = 4, .DmgPct = 0.1f},
                       {.Type = "frenzy", .TriggerHpPct = 0.2f, .SpdMult = 1.4f},
                       {.Type = "enrage", .TriggerHpPct = 0.15f}}},
    };
    // Built on the first call and constant afterwards, so references to single bosses stay valid
    // as long as the table does. `Id` and `Floor` are unique in it, but `Icon` and `Tag` are not:
    // the bosses of floors 1 and 9 share an icon, and three bosses are tagged "undead".
    return bosses;
}

// clang-format on

}  // namespace zuvazoved
