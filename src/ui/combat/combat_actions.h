#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/color.h"
#include "engine/element.h"
#include "rules/battle/player_action.h"
#include "rules/character/bag.h"
#include "state/game.h"

// The controls low on the combat page: quick battle, a slot per equipped skill and a button per usable consumable
// while the fight runs; once it has ended, the same children offer to continue, go home or revive.
namespace zuvazoved::ui {

using engine::Element;

void BindCombatActionsPrefab(Game& game, const Element* root);

/// The direct children "Action" or "Action" and a digit of the first "ActionRow", in child order.
std::vector<Element*> GetCombatActionSlots(const Element* root);

void BindCombatActionButtonLabel(const Game& game, Element* buttonRect, const CombatAction& action);

/// "CD:" and the rounds left while the skill cools down, else its cost.
std::string BuildActionBottomText(const Game& game, const CombatAction& action);

/// The consumables that the bag holds and a battle allows, in the catalogue's order.
std::vector<CombatItem> BuildAvailableCombatItems(const Game& game);

void BindCombatItemButtonLabel(const Game& game, Element* buttonRect, const CombatItem& item);

void BindCombatResultPrefab(Game& game, const Element* root);

/// Turns an action slot into a card that shows a result and runs `onClick`.
void BindCombatResultActionButton(Element* card, std::string_view title, std::string_view desc,
                                  std::function<void()> onClick, bool interactable, Color color);

}  // namespace zuvazoved::ui
