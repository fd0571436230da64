#pragma once

#include <string_view>
#include <vector>

#include "content/growth.h"
#include "state/game.h"

// Talent points spent on the permanent growth tree and on enhancing talents. A hardcore run uses neither, and its
// pages refuse both. Each command reports in the footer and redraws.
namespace zuvazoved {

/// The points that the level after `currentLevel` costs.
int GetGrowthCost(int baseCost, int currentLevel);
int GetTotalGrowthRefund(const Game& game);
/// An id that the tree lacks does nothing at all.
void UpgradeGrowth(Game& game, std::string_view growthId);
void ResetAllGrowthLevels(Game& game);

/// 1 for the commonest rarity up to 6 for the hidden talents; 1 for any other text.
int GetTalentRarityRank(std::string_view rarity);
/// 0 at the highest level.
int GetTalentEnhanceCost(const Game& game, const TalentOption& talent);
/// The hidden talents, then the normal ones, of one rarity, or all of them for an empty rarity.
std::vector<TalentOption> GetTalentEnhanceEntries(std::string_view rarity);
void AddTalentEnhanceEntries(std::vector<TalentOption>& entries, const std::vector<TalentOption>& source,
                             std::string_view rarity);
int GetTotalTalentEnhanceRefund(const Game& game);
void EnhanceTalent(Game& game, const TalentOption& talent);
void ResetAllTalentEnhances(Game& game);

}  // namespace zuvazoved
