#pragma once

#include <string>
#include <string_view>

#include "ui/page_context.h"

// The main city: the hub between runs, with the records of the mode and what the permanent growth adds.
namespace zuvazoved::ui {

bool TryBuildMainCityPageFromPrefab(PageContext& context);

void BindMainCityPermanentGrowthPreview(const Game& game, engine::Element& root);
void BindMainCityGrowthLevelPreview(const Game& game, engine::Element& root);

float CalculateMainCityPermanentGrowthCardHeight(int visibleRowCount);
float CalculateMainCityGrowthLevelCardHeight(int visibleRowCount);
void ResizeMainCityPermanentGrowthCard(engine::Element* card, int visibleRowCount);
void ResizeMainCityGrowthLevelCard(engine::Element* card, int visibleRowCount);

/// "每级+30"; below 0 shows 0.
std::string FormatPermanentGrowthPreviewValue(int value);
/// "Lv.3/20"; a level below 0 shows 0.
std::string FormatGrowthLevelPreviewValue(int level, int maxLevel);

/// A button whose feature is not there yet: a tap only says so.
void BindMainCityPlaceholderButton(Game& game, engine::Element& root, std::string_view objectName,
                                   std::string_view label);

}  // namespace zuvazoved::ui
