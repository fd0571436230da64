#pragma once

#include <string_view>
#include <vector>

#include "content/ids.h"

namespace zuvazoved {

struct GrowthEntry {
    GrowthId Id{};
    std::string_view Name{};
    std::string_view Description{};
    int BaseCost = 0;  ///< Level n costs BaseCost × n × (n + 1) / 2 talent points.
    int MaxLevel = 0;
};

/// A main-city row that shows the bonus bought so far.
struct PermanentGrowthPreviewEntry {
    zuvazoved::GrowthId GrowthId{};
    std::string_view RowName{};
    std::string_view Label{};
    int ValuePerLevel = 0;
};

/// A main-city row that shows the level bought so far.
struct GrowthLevelPreviewEntry {
    zuvazoved::GrowthId GrowthId{};
    std::string_view RowName{};
    std::string_view Label{};
    int MaxLevel = 0;
};

/// A retired growth item, whose stored levels are refunded on load.
inline constexpr std::string_view LegacyMercenaryRosterGrowthId = "g_merc_slot";
inline constexpr int LegacyMercenaryRosterGrowthBaseCost = 100;
inline constexpr int LegacyMercenaryRosterGrowthMaxLevel = 3;

/// In the order of `GrowthId`.
const std::vector<GrowthEntry>& GrowthTree();

/// Null when the tree has no such item.
const GrowthEntry* FindGrowthEntry(std::string_view id);

const std::vector<PermanentGrowthPreviewEntry>& PermanentGrowthPreviewEntries();
const std::vector<GrowthLevelPreviewEntry>& GrowthLevelPreviewEntries();

// The layout of the two preview cards.
inline constexpr float MainCityPermanentGrowthCardTopPadding = 92;
inline constexpr float MainCityPermanentGrowthCardBottomPadding = 24;
inline constexpr float MainCityPermanentGrowthEmptyHeight = 68;
inline constexpr float MainCityPermanentGrowthRowsTopSpacerHeight = 24.75f;
inline constexpr float MainCityPermanentGrowthRowsBottomSpacerHeight = 15.75f;
inline constexpr float MainCityPermanentGrowthRowHeight = 100;
inline constexpr float MainCityPermanentGrowthRowSpacing = 7.25f;
inline constexpr float MainCityGrowthLevelCardTopPadding = 101;
inline constexpr float MainCityGrowthLevelCardBottomPadding = 39;
inline constexpr float MainCityGrowthLevelRowHeight = 80;
inline constexpr float MainCityGrowthLevelRowSpacing = 1;

}  // namespace zuvazoved
