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

/// Between two texts side by side.
inline constexpr float FloatingTextGap = 16;

/// Where one of a card's texts stands: the span across that its slot fills, from the card's left edge, and the
/// height of the slot's bottom over the card's bottom. A place may lie beyond the card, over the bare page.
struct FloatingTextPlace {
    float left = 0;
    float right = 0;
    float bottom = 0;
};

/// Stands a card's four texts in the places, the first text in the first.
void StandFloatingTexts(const Element* card, float cardWidth,
                        const std::array<FloatingTextPlace, CombatFloatingTextSlotsPerTarget>& places);

/// Stands a card's four texts `across` a row on the lowest two rows of their column, in slots no wider than
/// `maxSlotWidth`: a wide card shows a hit's texts low, where a narrow one has to stack them high.
void StandFloatingTextsSideBySide(const Element* card, int across,
                                  float maxSlotWidth = std::numeric_limits<float>::infinity());

/// Effects before texts: the page calls them in this order.
void BindCombatSkillEffectsPrefab(Game& game, const Element* root);
void BindCombatFloatingTextsPrefab(Game& game, const Element* root);

}  // namespace zuvazoved::ui
