#pragma once

#include <string_view>

#include "ui/page_context.h"

// Turning a page template into the page on screen.
namespace zuvazoved::ui {

/// A fresh copy of the template under the page root, named `instanceName`. Null when pages are switched off or
/// the template is not set, missing or faulty; the binder then returns false and the render reports the page.
/// `assignedPrefab` is one of `context.prefabs`.
engine::Element* InstantiatePagePrefab(PageContext& context, std::string_view assignedPrefab,
                                       std::string_view instanceName);

/// The template of that name; null when the name is empty or names no template. A faulty one is logged.
const engine::Element* ResolvePrefab(engine::AssetLibrary& assets, std::string_view assignedPrefab);

/// A copy of the template as the last child of `parent`, placed within it; null without a template.
engine::Element* InstantiateRuntimePrefab(const engine::Element* prefab, engine::Element& parent);

/// A centred page of the screen's size, whatever placement its template gives.
void ConfigureFloorEventPageTransform(engine::Element* page);

/// The screen in canvas units.
inline constexpr engine::Vec2 ScreenSize{1080, 2340};

}  // namespace zuvazoved::ui

namespace zuvazoved::ui {

/// Shows the player's feedback line in the page's "PageFooterMessage", when it has one.
void BindPageFooterMessage(const Game& game, engine::Element& page);

}  // namespace zuvazoved::ui
