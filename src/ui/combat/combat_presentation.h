#pragma once

#include <array>
#include <limits>
#include <optional>
#include <string>

#include "engine/element.h"
#include "state/game.h"

// Playing what the last action queued on the cards of the combat page. Each card has four slots of each sort; what
// finds no card, or no free slot, is dropped, and both queues are empty afterwards.
namespace zuvazoved::ui {

using engine::Element;

inline constexpr int CombatFloatingTextSlotsPerTarget = 4;
inline constexpr int CombatSkillEffectSlotsPerTarget = 4;

/// "CombatPlayerCard", "cb_enemy_1".."cb_enemy_3", or "CombatMercCard" and the mercenary's place among those who
/// fight. None for a mercenary who does not fight or an enemy slot that does not exist.
std::optional<std::string> GetCombatFloatingTextCardName(const Game& game, CombatTargetKey target);

/// The card's anchor of its texts or of its effects, only while the card is shown.
Element* FindCombatFloatingTextAnchor(const Game& game, const Element* root, CombatTargetKey target);
Element* FindCombatSkillEffectAnchor(const Game& game, const Element* root, CombatTargetKey target);

/// A row of a card's texts: the height of their slots' bottoms over the card's bottom, and the span across that
/// they share, from the card's left edge.
struct FloatingTextRow {
    float bottom = 0;
    float left = 0;
    float right = 0;
};

/// Stands a card's four texts two by two on the rows, the first two on the first row, each pair centred in its
/// span, in slots no wider than the template's.
void StandFloatingTextsInRows(const Element* card, float cardWidth, const std::array<FloatingTextRow, 2>& rows);

/// Stands a card's four texts `across` a row on the lowest two rows of their column, in slots no wider than
/// `maxSlotWidth`: a wide card shows a hit's texts low, where a narrow one has to stack them high.
void StandFloatingTextsSideBySide(const Element* card, int across,
                                  float maxSlotWidth = std::numeric_limits<float>::infinity());

/// Effects before texts: the page calls them in this order.
void BindCombatSkillEffectsPrefab(Game& game, const Element* root);
void BindCombatFloatingTextsPrefab(Game& game, const Element* root);

}  // namespace zuvazoved::ui
