#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "state/game.h"

// Which talents a round of awakening offers, and how rare they tend to be.
namespace zuvazoved {

/// The candidates drawn for a floor pick are keyed apart from the startup rounds.
inline constexpr int FloorTalentRoundKeyBase = 1000;
inline constexpr int StartupHiddenTalentCandidateCount = 3;
/// A rarer tier gains this much weight once the pity counter reaches its threshold.
inline constexpr int TalentPityWeightBonus = 50;

/// 4 with the talent that adds a round, else 3.
int GetRequiredStartupTalentCount(const Game& game);
int GetTalentCandidateCount(const Game& game);

/// The candidates of the current round. They are drawn once per round and kept in the run until the round ends.
const std::vector<TalentOption>& GetCurrentTalentOptions(Game& game);

/// Draws up to `count` different talents of `source`, by weight, leaving out the selected and the barred ones.
std::vector<TalentOption> BuildWeightedTalentCandidates(Game& game, const std::vector<TalentOption>& source, int count);

bool IsTalentAlreadySelected(const Game& game, std::string_view name);
bool IsTalentAllowedForCurrentClass(const Game& game, const TalentOption& talent);

int GetMythicPityThreshold(const Game& game);
/// `pityTargetRarity` is none while the counter is below its threshold.
int GetTalentRollWeight(const Game& game, TalentRarity rarity, TalentRarity pityTargetRarity);
bool HasEligibleUnselectedMythicTalent(const Game& game);

/// Call once for every talent picked, after it has joined the selection. Saves the meta progress when it changes.
void UpdatePermanentTalentPityAfterSelection(Game& game, const TalentOption& talent);

bool ShouldPickFloorTalent(const Game& game, int floor);
bool CanUseStartupExtraTalentPick(const Game& game);

/// Selects the first talent of `source` whose name is not in `used` and that the class may have.
bool TryAddFirstUnusedStartupTalent(Game& game, const std::vector<TalentOption>& source,
                                    std::set<std::string_view>& used);

/// A random eligible talent of the normal pool, or its first talent when none is eligible.
TalentOption PickReplacementNormalTalent(Game& game, const std::set<std::string_view>& used);

}  // namespace zuvazoved
