#pragma once

#include <string>
#include <string_view>

#include "base/checked_id.h"

namespace zuvazoved {

struct FloatingTextKindTable {
    static constexpr std::string_view Names[] = {"damage", "crit", "heal", "shield", "dodge"};
};
using FloatingTextKind = CheckedId<FloatingTextKindTable>;

struct SkillEffectKindTable {
    static constexpr std::string_view Names[] = {
        "slash",     "arrow", "pierce", "impact", "magic",  "fire", "poison", "frost",
        "lightning", "holy",  "shadow", "blood",  "shield", "buff", "stun",
    };
};
/// No kind means that nothing is shown.
using SkillEffectKind = CheckedId<SkillEffectKindTable>;

/// The unit that something happened to.
struct CombatTargetKey {
    enum class Side { Player, Enemy, Mercenary };

    Side side = Side::Player;
    /// The enemy slot or the roster index. Not the mercenary's place on screen, which shifts when another dies.
    int index = 0;

    bool operator==(const CombatTargetKey&) const = default;
};

struct CombatFloatingTextEvent {
    CombatTargetKey TargetKey;
    std::string Value;
    FloatingTextKind Kind;

    bool operator==(const CombatFloatingTextEvent&) const = default;
};

struct CombatSkillEffectEvent {
    CombatTargetKey TargetKey;
    SkillEffectKind Kind;

    bool operator==(const CombatSkillEffectEvent&) const = default;
};

}  // namespace zuvazoved
