#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "base/color.h"
#include "content/ids.h"

namespace zuvazoved {

struct MercQualityDef {
    Quality id{};
    std::string_view displayName{};
    Color color{};
    float outputMul = 0;      ///< Multiplies the mercenary's attack and magic attack.
    int recruitCostBase = 0;  ///< Also the base of the cost of a revival.
    std::string_view bonusText{};
    int hpBonus = 0;
    int atkBonus = 0;
    int matkBonus = 0;
    int defBonus = 0;
    int spdBonus = 0;
    int critBonus = 0;
};

/// In the order of `Quality`.
const std::vector<MercQualityDef>& MercQualityDefs();

/// The "white" row for an unknown quality.
const MercQualityDef& GetMercQualityDef(std::string_view quality);

/// The chance in percent of each quality in the tier "mid" or "late"; the early chances for any other text.
const IdArray<Quality, int>& MercQualityWeightsByTier(std::string_view tier);

/// The classes that a mercenary can have: the six base classes.
std::span<const ClassId> MercClassOrder();

/// "佣兵", a dagger and no names for a class that no mercenary has.
std::string_view GetMercClassName(std::string_view classId);
std::string_view GetMercClassIcon(std::string_view classId);
std::span<const std::string_view> GetMercNamePool(std::string_view classId);

}  // namespace zuvazoved
