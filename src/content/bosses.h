#pragma once

#include <string_view>
#include <vector>

#include "content/ids.h"

namespace zuvazoved {

/// One scripted behaviour of a boss. The `Pct` fields are fractions.
struct BossMechanicDef {
    BossMechanicType Type{};
    float TriggerHpPct = 0;  ///< Acts only while the boss's share of HP is at or below this.
    float ShieldPct = 0;
    int Interval = 0;  ///< Acts only on turns that are a multiple of this.
    std::string_view SummonId{};
    int Count = 0;
    float DmgPct = 0;
    float HealPct = 0;  ///< Of the drained amount.
    int Turns = 0;
    float DmgCoeff = 0;
    float SpdMult = 0;

    float GetTriggerHpPct(float fallback) const { return TriggerHpPct > 0 ? TriggerHpPct : fallback; }
    float GetShieldPct(float fallback) const { return ShieldPct > 0 ? ShieldPct : fallback; }
    float GetDmgPct(float fallback) const { return DmgPct > 0 ? DmgPct : fallback; }
    float GetHealPct(float fallback) const { return HealPct > 0 ? HealPct : fallback; }
    int GetTurns(int fallback) const { return Turns > 0 ? Turns : fallback; }
    float GetDmgCoeff(float fallback) const { return DmgCoeff > 0 ? DmgCoeff : fallback; }
    float GetSpdMult(float fallback) const { return SpdMult > 0 ? SpdMult : fallback; }
};

/// A boss before it is scaled to a floor.
struct BossTemplateDef {
    std::string_view Id{};
    std::string_view Name{};
    std::string_view Icon{};
    CreatureTag Tag{};
    int Floor = 0;  ///< The first floor that it guards.
    int Hp = 0;
    int Atk = 0;
    int Def = 0;
    int Spd = 0;
    std::vector<EnemySkillId> Skills{EnemySkillId::Find("e_attack")};
    std::vector<BossMechanicDef> Mechanics{};  ///< Evaluated in order.
};

/// In ascending order of `Floor`.
const std::vector<BossTemplateDef>& GetBossTemplates();

}  // namespace zuvazoved
