#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/color.h"
#include "base/combat_number.h"
#include "content/classes.h"
#include "engine/element.h"
#include "state/game.h"
#include "ui/page_context.h"

// The combat page: enemy cards, the title line, the party's cards, the log, the controls, and what the last action
// queued to animate. Rebuilt from its template on every render, after the battle rules have settled the end.
namespace zuvazoved::ui {

using engine::Element;
using engine::Vec2;

/// The size at which a party card's body is authored, and the ally grid's cells when two mercenaries fight.
inline constexpr Vec2 CombatAllyGridBaseCellSize{330, 290};
/// The cell of a player who fights alone, where the body reads twice as large.
inline constexpr Vec2 CombatLoneAllyCellSize{660, 580};

bool TryBuildCombatPageFromPrefab(PageContext& context);

/// Moves the children of the deepest nested "CombatPage" that holds the three panels up into the root, and
/// destroys what wrapped them.
void NormalizeCombatPagePrefabInstance(Element& root);

void BindCombatEnemyCardPrefab(const Game& game, const Element* root, int enemyIndex, std::string_view cardName);

/// "⚔️atk  🛡️def  ✦spd" of the slot; all 0 for a slot that does not exist.
std::string BuildCombatEnemyStatsText(const Game& game, int enemyIndex);

/// Sets the text only when the named element carries one itself.
Element* EnsureCombatCardText(const Element* scope, std::string_view name, std::string_view value, Color color,
                              engine::Alignment anchor);

std::string BuildComboBarText(const Game& game);
std::string BuildCombatResultTitleText(const Game& game);

void BindCombatPartyPrefab(Game& game, const Element* root, const ClassOption& classOption);

/// True only when the card has all three of its stat texts.
bool BindCombatSplitStatTexts(const Element* card, const CombatNumber& atk, const CombatNumber& matk,
                              const CombatNumber& def);

void BindCombatMercenaryCardPrefab(const Game& game, Element* card, const MercenaryUnit* mercenary);

Vec2 GetCombatAllyGridCellSize(int activeMercenaryCount);
void SetCombatAllyGridCellSize(const Element* root, Vec2 cellSize);
void ResetCombatAllyCardScale(Element* card);

bool IsCombatMercenaryActiveByRosterIndex(const Game& game, int rosterIndex);

}  // namespace zuvazoved::ui
