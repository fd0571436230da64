#pragma once

#include <array>
#include <string_view>

#include "base/color.h"
#include "content/ids.h"
#include "ui/page_context.h"

// The two pages where talent points buy permanent upgrades: the growth tree, and the talent enhancement of each
// rarity.
namespace zuvazoved::ui {

bool TryBuildGrowthPageFromPrefab(PageContext& context);
bool TryBuildTalentEnhancePageFromPrefab(PageContext& context);

/// Shows the row's highlight and colours its caption by whether the upgrade can be bought.
void BindGrowthUpgradeVisualState(engine::Element& row, std::string_view label, bool canUpgrade);

void BindTalentEnhanceRarityToggles(Game& game, engine::Element& root);

/// The six rarities in tab order, hidden talents last.
std::array<TalentRarity, 6> GetTalentEnhanceRarities();

Color GetTalentEnhanceTabLabelColor(std::string_view rarity, bool selected);
void SetTalentEnhanceTabLabelColor(engine::Element* toggle, std::string_view rarity, bool selected);

}  // namespace zuvazoved::ui
