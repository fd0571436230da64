#pragma once

#include <string>
#include <vector>

#include "state/game.h"

// The floors of the tower: the events of each, the start of floor play, and the way from event to event and from
// floor to floor. Nothing here saves or redraws unless it says so.
namespace zuvazoved {

inline constexpr int RunStartGold = 50;
inline constexpr int RunStartPotionCount = 2;
inline constexpr int FloorRewardExp = 5;
inline constexpr int FloorRewardGold = 20;

/// A new list for the run's floor: fights and pool events in turn, perhaps a shop and a tavern, and the boss last.
std::vector<TowerEventData> BuildDefaultFloorEvents(Game& game);

/// From the last event down, each swapped with one at or before it.
void ShuffleTowerEvents(Game& game, std::vector<TowerEventData>& events);

/// Anywhere from the front to the end.
void InsertTowerEventRandomly(Game& game, std::vector<TowerEventData>& events, TowerEventData event);

TowerEventData CreateTavernEvent();

/// With `forceReset`, a new run's floor play from its first floor; otherwise only once per run.
void InitializeFloorExploration(Game& game, bool forceReset);

void InitializeRunItems(Game& game);
void ApplyRunStartTalentRewards(Game& game);
/// What a talent gives once, when floor play starts or when it is picked on a floor.
void ApplyImmediateTalentReward(Game& game, const TalentOption& talent);

/// Leaves the current event, or the floor after its last one. While a result card is due, it only stores the
/// footer as the card's text; while a dropped piece waits, it only opens the equipment panel.
void AdvanceToNextEvent(Game& game);

/// The footer of the next-floor button of a finished floor.
std::string BuildNextFloorMessage(const Game& game);

/// The next-floor action of a finished floor. Saves and redraws.
void AdvanceToNextFloorFromCompletion(Game& game, const std::string& message);

/// The event position that a save records. While a result card waits, its reward is already paid, so the file
/// holds the event after it: a load must not offer that reward again.
int GetEventIndexToSave(const Game& game);

/// Starts the awakening of a fifth floor. False when none is due, or when no talent is left to offer.
bool TryBeginFloorTalentPick(Game& game);

}  // namespace zuvazoved
