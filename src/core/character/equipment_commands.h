#pragma once

#include "state/game.h"

namespace zuvazoved {

/// Wears or discards the waiting piece, then leaves the event, saves and redraws. Nothing when no piece waits.
void ConfirmPendingEquipmentChoice(Game& game, bool equip);

}  // namespace zuvazoved
