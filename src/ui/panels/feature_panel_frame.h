#pragma once

#include <string_view>

#include "ui/page_context.h"
#include "ui/panels/panel_templates.h"

// The card in which every footer panel is shown: it is copied from the open panel's template, given its close
// button and title, and handed to that panel's binder.
namespace zuvazoved::ui {

/// False when no card could be made: panels switched off, no template, or a faulty one.
bool TryBuildFooterFeaturePanelFromPrefab(PageContext& context, const PanelTemplates& templates);

/// Empty for `None`.
std::string_view ResolveFeaturePanelPrefab(FooterFeaturePanel panel, const PanelTemplates& templates);
std::string_view GetFeaturePanelTitle(FooterFeaturePanel panel);
/// "Bag", "Equipment" and so on.
std::string_view GetFeaturePanelName(FooterFeaturePanel panel);

/// Hands the card to the open panel's binder. False for `None`.
bool BindFooterFeaturePanelPrefab(PageContext& context, const PanelTemplates& templates, engine::Element& card);

/// A list container lays its rows out one below the other, full width, and grows with them.
void EnsureFeatureBodyLayout(engine::Element& content);

}  // namespace zuvazoved::ui
