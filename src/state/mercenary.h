#pragma once

#include <string>

#include "base/combat_number.h"
#include "state/buff.h"

namespace zuvazoved {

inline constexpr int MaxMercenaryRosterSlots = 5;
inline constexpr int MaxBattleMercenaries = 2;

/// One offer of a tavern.
struct MercRecruitOption {
    std::string classId;
    std::string className;
    std::string icon;
    std::string name;
    std::string quality;
    int cost = 0;
    int level = 1;
    float outputMul = 0;

    bool operator==(const MercRecruitOption&) const = default;
};

/// A hired mercenary. Its class and quality are texts, because a save may hold ones that no table knows.
struct MercenaryUnit {
    std::string classId;
    std::string className;
    std::string icon;
    std::string name;
    std::string quality;
    int level = 1;
    bool alive = true;
    int exp = 0;
    CombatNumber currentHp;
    CombatNumber currentShield;
    BuffMap buffs;

    bool operator==(const MercenaryUnit&) const = default;
};

}  // namespace zuvazoved
