#pragma once

#include "state/game.h"

// Changes to the roster. An index outside it does nothing.
namespace zuvazoved {

int GetMercenaryRosterCapacity(const Game& game);
bool IsMercenaryRosterFull(const Game& game);

/// The recruit joins at full health and for free, whatever the capacity.
void AddMercenaryToRoster(Game& game, const MercRecruitOption& recruit);

/// A talent's gift. A full roster grows by one slot for it.
void AddInitialOrangeMercenary(Game& game);

int GetMercenaryReviveCost(const MercenaryUnit& mercenary);

/// Pays for a dead mercenary to come back at half health. It writes no message.
bool TryReviveMercenary(Game& game, int index);
/// The same, and a success is reported in the footer.
void ReviveMercenary(Game& game, int index);

/// Swaps the two.
void MoveMercenaryOrder(Game& game, int from, int to);
void RemoveMercenaryAt(Game& game, int index);

}  // namespace zuvazoved
