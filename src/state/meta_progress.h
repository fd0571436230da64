#pragma once

#include <string>

#include "base/collections.h"
#include "content/ids.h"

namespace zuvazoved {

inline constexpr int MaxTalentEnhanceLevel = 2;

/// What an account keeps from run to run.
struct MetaProgress {
    int metaBestFloor = 0;
    int metaBestClassIndex = -1;
    int metaTotalRuns = 0;
    int metaTalentPoints = 0;
    int metaTalentPityCounter = 0;

    int metaHardcoreBestFloor = 0;
    int metaHardcoreBestClassIndex = -1;
    int metaHardcoreTotalRuns = 0;
    bool metaHasEnteredHardcoreMode = false;

    IdArray<GrowthId, int> metaGrowthLevels;
    OrderedMap<std::string, int> metaTalentEnhanceLevels;  ///< By talent id.

    /// The file could be neither read nor moved aside. It may hold progress, so nothing is written over it.
    bool fileIsUnread = false;

    bool operator==(const MetaProgress&) const = default;
};

}  // namespace zuvazoved
