#pragma once

#include <span>
#include <string>
#include <string_view>

#include "state/game.h"

// One button that handles the current event by the stored preferences: the option of each event, what to buy from
// the merchant, what to do in the tavern, and a fight to its end.
namespace zuvazoved {

/// One choice of a preference row in the settings popup.
struct QuickSettingOption {
    std::string_view Value;
    std::string_view Label;
};
std::span<const QuickSettingOption> QuickEquipSettingOptions();
std::span<const QuickSettingOption> QuickMercenarySettingOptions();

QuickEquipPreference NormalizeQuickEquipPreference(std::string_view value);
QuickShopPreference NormalizeQuickShopPreference(std::string_view value);
QuickMercenaryPreference NormalizeQuickMercenaryPreference(std::string_view value);

/// Stores the option that the settings popup's card of the event offers at `optionIndex`. For the merchant the
/// stored index counts the stock, the stock's size meaning leave; the card of a merchant who is not here shows
/// browse and leave, and leave is stored as that size. Saves the settings.
void ChooseQuickEventOption(Game& game, const TowerEventData& eventData, int optionIndex);

/// The quick-select button: handles one event, or moves on to the next floor. Redraws.
void ExecuteQuickSelect(Game& game);

std::string BuildQuickSelectButtonLabel(Game& game, const TowerEventData* eventData);

/// The stored option of the event, or the first free one when the gold does not cover it. Null when none.
const TowerEventOption* TryResolveQuickEventOption(const Game& game, const TowerEventData* eventData);
bool IsCombatQuickOption(const TowerEventOption& option);

/// 0 and 1 buy that stock entry; the stock's size leaves.
int GetSelectedQuickItemShopChoiceIndex(Game& game);
std::string GetSelectedQuickItemShopChoiceLabel(Game& game);
/// Buys at most one item, then leaves the merchant. Saves and redraws.
void ExecuteSelectedQuickItemShopChoice(Game& game);

void ExecuteQuickTavernChoice(Game& game);
/// Revives whom the gold allows, hires the best affordable offer, and leaves. Saves and redraws.
void ExecuteQuickTavernAutoRecruit(Game& game);
bool TryReviveMercenaryForQuickSelect(Game& game, int index);
/// The affordable offer of the highest quality, then level; -1 when none is affordable.
int FindBestQuickRecruitIndex(const Game& game);

}  // namespace zuvazoved
