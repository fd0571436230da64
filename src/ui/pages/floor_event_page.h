#pragma once

#include <string_view>

#include "ui/page_context.h"

// The page on which a run is played between fights: the player's block, the floor's current event with its
// options or the merchant's shop, the card that reports an outcome, and the popups drawn over it all.
namespace zuvazoved::ui {

bool TryBuildFloorEventPageFromPrefab(PageContext& context);

/// Shows the outcome card with `message`, or the event card and its options. A failed save stays in sight either
/// way, so that the card never hides it.
void BindFloorEventResultState(Game& game, const engine::Element* root, bool show, std::string_view message);

}  // namespace zuvazoved::ui
