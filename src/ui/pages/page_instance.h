#pragma once

#include <string_view>

#include "ui/page_context.h"

// Turning a page template into the page on screen.
namespace zuvazoved::ui {

/// A fresh copy of the template under the page root, named `instanceName`. Null when pages are switched off or
/// the template is missing or faulty; the binder then returns false and the render reports the page.
engine::Element* InstantiatePagePrefab(PageContext& context, std::string_view templateName,
                                       std::string_view instanceName);

/// A centred page of the screen's size, whatever placement its template gives.
void ConfigureFloorEventPageTransform(engine::Element* page);

/// The screen in canvas units.
inline constexpr engine::Vec2 ScreenSize{1080, 2340};

}  // namespace zuvazoved::ui
