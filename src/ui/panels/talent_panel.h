#pragma once

#include <string_view>

#include "engine/asset_library.h"
#include "state/game.h"
#include "ui/panels/panel_templates.h"

// The lookups of a talent's rarity that the talent panel and the stats panel's tags share.
namespace zuvazoved::ui {

/// "⚪" for "普通" and for any rarity that is not known.
std::string_view GetRarityIcon(std::string_view rarity);

/// The rarity's quality sprite, the first for an unknown rarity; null when it is unassigned or missing.
const engine::Sprite* GetTalentQualitySprite(engine::AssetLibrary& assets, const PanelTemplates& templates,
                                             std::string_view rarity);

/// The stats panel's way to the talent panel: it opens it and redraws, even while a dropped piece waits.
void OpenTalentPanelFromStatsDetail(Game& game);

}  // namespace zuvazoved::ui
