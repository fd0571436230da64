#pragma once

#include <functional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "content/events.h"
#include "core/quick_select.h"
#include "ui/page_context.h"

// Where the player sets what quick select does: with a new piece of equipment, in the tavern, and for each event
// the option to take. Every choice is stored at once and repaints only its own row.
namespace zuvazoved::ui {

/// Builds the popup over the floor-event page while it is open.
void BuildQuickSelectSettingsPopup(PageContext& context);

/// The pool's events, the merchant, the two fights and the floor's boss, each event once.
std::vector<TowerEventData> BuildQuickSelectConfigurableEvents(Game& game);

/// The merchant's card: the open shop's stock, or else browsing and leaving.
TowerEventData CreateQuickSelectItemShopEvent(Game& game);

/// The option that a card shows as chosen.
int GetQuickSelectEventSelectedIndex(const Game& game, const TowerEventData& eventData);

/// The fill, states, caption, outline and "SelectedImg" of a chosen or an unchosen button.
void SetQuickSelectButtonVisual(engine::Element* button, bool selected);

/// The height of a card's grid of `optionCount` buttons, written as its preferred height.
void ResizeQuickSelectEventGrid(engine::Element* grid, int optionCount);

}  // namespace zuvazoved::ui
