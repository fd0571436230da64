/*
 * Looks up a template by name and copies it below a parent element, turning an asset error into a
 * log line and a null result.
 */
#include "ui/pages/runtime_prefab.h"

#include "base/log.h"
#include "engine/asset_error.h"

namespace zuvazoved::ui {

const engine::Element* ResolvePrefab(engine::AssetLibrary& assets, std::string_view templateName) {
    try {
        return assets.FindTemplate(templateName);
    } catch (const engine::AssetError& error) {
        LogError("{}", error.what());
        return nullptr;
    }
}

engine::Element* InstantiateRuntimePrefab(engine::AssetLibrary& assets, std::string_view templateName,
                                          engine::Element& parent) {
    // Without a template nothing is added to `parent`.
    const engine::Element* prefab = ResolvePrefab(assets, templateName);
    return prefab ? &parent.AddCopy(*prefab) : nullptr;
}

}  // namespace zuvazoved::ui
