#pragma once

#include <string_view>
#include <vector>

#include "base/color.h"
#include "content/base_stats.h"
#include "content/ids.h"
#include "content/skill_trees.h"

namespace zuvazoved {

struct ClassOption {
    std::string_view Name{};
    std::string_view Icon{};
    std::string_view Description{};
    std::string_view PlaystyleHint{};
    Color Accent{};
};

struct PromotionClassDef {
    zuvazoved::ClassId ClassId{};
    zuvazoved::ClassId BaseClassId{};
    ClassOption Option{};
    BaseStats Stats{};  ///< Replaces the stats of the base class.
    SkillEntry SkillA{};
    SkillEntry SkillB{};
    zuvazoved::PassiveName PassiveName{};
    std::string_view PassiveDesc{};
};

inline constexpr int BaseClassCount = 6;

/// The base classes by class index, which is also the `Index()` of their `ClassId`.
const std::vector<ClassOption>& ClassOptions();

/// Two for each base class, in class order.
const std::vector<PromotionClassDef>& GetPromotionClasses();

/// Null for a base class and for an unknown id.
const PromotionClassDef* TryGetPromotionClass(std::string_view classId);

}  // namespace zuvazoved
