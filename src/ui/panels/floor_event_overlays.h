#pragma once

#include "ui/page_context.h"
#include "ui/panels/panel_templates.h"

// What the floor-event page shows of the footer and over itself. The page calls them on every render, in this
// order: the footer bar while it binds its own views, then the card of the open panel, then the tavern popup.
namespace zuvazoved::ui {

/// Binds the nine buttons under "FooterGrid" inside the page instance. Without that grid there is no footer bar.
void BindPrefabFooterButtons(PageContext& context, engine::Element& page);

/// The card of the open footer panel, above the page. Nothing unless a panel is open on the floor-event page.
void BuildFooterFeaturePanel(PageContext& context, const PanelTemplates& templates = DefaultPanelTemplates());

/// The tavern's offers, above the page and its card, while the popup is open on the floor-event page.
void BuildTavernRecruitPopup(PageContext& context, const PanelTemplates& templates = DefaultPanelTemplates());

}  // namespace zuvazoved::ui
