#pragma once

#include "base/collections.h"
#include "base/combat_number.h"
#include "content/ids.h"

namespace zuvazoved {

/// A buff, a debuff or damage over time.
struct BuffState {
    BuffId Id;
    int Turns = 0;
    int Stacks = 1;
    float DmgCoeff = 0;
    CombatNumber SourceStat;  ///< What the damage over time scales with, fixed when it was applied.

    bool operator==(const BuffState&) const = default;
};

/// Effects tick in the order in which they were applied.
using BuffMap = OrderedMap<BuffId, BuffState>;

inline bool HasBuff(const BuffMap& buffs, BuffId id) {
    return buffs.contains(id);
}

}  // namespace zuvazoved
