#pragma once

#include <string_view>

#include "engine/asset_library.h"
#include "engine/element.h"

// Templates that a page copies into itself at run time: its cards, rows and popups.
namespace zuvazoved::ui {

/// Null when the template is missing or faulty; a faulty one is logged.
const engine::Element* ResolvePrefab(engine::AssetLibrary& assets, std::string_view templateName);

/// A fresh copy as the last child of `parent`, or null as for `ResolvePrefab`.
engine::Element* InstantiateRuntimePrefab(engine::AssetLibrary& assets, std::string_view templateName,
                                          engine::Element& parent);

}  // namespace zuvazoved::ui
