#pragma once

#include <string>
#include <string_view>

#include "engine/asset_library.h"
#include "state/game.h"
#include "ui/page_context.h"
#include "ui/panels/panel_templates.h"

// The tavern's offers over the floor-event page. It is bound from its template, or built in code when there is
// none; both show the same texts and hire through the same command.
namespace zuvazoved::ui {

/// False when there is no template to bind, or no page root to put it under.
bool TryBuildTavernRecruitPopupFromPrefab(PageContext& context, const PanelTemplates& templates);

/// The popup made element by element, over the page root.
void BuildCodeBuiltTavernRecruitPopup(Game& game, engine::Element& pageRoot);

/// The class's icon for an offer card; null for the vampire, whose icon the card's template carries.
const engine::Sprite* GetMercenaryClassIconSprite(engine::AssetLibrary& assets, const PanelTemplates& templates,
                                                  std::string_view classId);

/// "编制: 2/5    💰 120".
std::string BuildTavernSummaryText(const Game& game);
/// "战士 | Lv.3 | 输出x65%".
std::string BuildTavernOfferMetaText(const MercRecruitOption& offer);
bool HasTavernRosterRoom(const Game& game);

/// Closes the popup and leaves the offers for the next visit.
void CloseTavernRecruitPopup(Game& game);

}  // namespace zuvazoved::ui
