#pragma once

#include <string>
#include <string_view>

#include "state/game.h"

// Choosing an option of a floor event. Its gold is paid first, then its effect applies and the event ends on a
// result card, which the player acknowledges before the run moves on. A few options open something instead.
namespace zuvazoved {

/// The option button. An empty key does nothing, not even a redraw.
void HandleEventChoice(Game& game, std::string result);

/// The result card's continue button: advances, saves and redraws. Nothing while no result waits.
void ContinueFromEventResult(Game& game);

/// Takes the waiting result and advances, without saving or redrawing. False when no result waits.
bool AcknowledgePendingEventResult(Game& game);

/// Charges the cost of the current event's option with that key. False, with the reason in the footer, when the
/// gold does not cover it.
bool TrySpendCurrentEventOptionCost(Game& game, std::string_view result);
int GetCurrentEventOptionCost(const Game& game, std::string_view result);

/// The line under an option, with the floor's figures where an option has them.
std::string GetEventOptionDesc(const Game& game, const TowerEventData* eventData, const TowerEventOption* option);

/// Whether the key has an effect of its own; any other key only finishes the event.
bool IsKnownEventResult(std::string_view result);

}  // namespace zuvazoved
