#pragma once

#include "ui/page_context.h"
#include "ui/panels/panel_templates.h"

// The six panels of the floor-event footer. Each fills a card copied from its template and keeps nothing: every
// button ends in a redraw, which builds the card again.
namespace zuvazoved::ui {

void BindBagPanelPrefab(PageContext& context, const PanelTemplates& templates, engine::Element& card);
void BindEquipmentPanelPrefab(PageContext& context, const PanelTemplates& templates, engine::Element& card);
void BindTalentPanelPrefab(PageContext& context, const PanelTemplates& templates, engine::Element& card);
void BindAbilityPanelPrefab(PageContext& context, const PanelTemplates& templates, engine::Element& card);
void BindStatsPanelPrefab(PageContext& context, const PanelTemplates& templates, engine::Element& card);
void BindMercenaryPanelPrefab(PageContext& context, const PanelTemplates& templates, engine::Element& card);

}  // namespace zuvazoved::ui
