/*
 * Copies a page template below the page root and names the copy, so that a page's binder can fill
 * it. A faulty template is logged and becomes null here, so binders deal with null rather than
 * with an asset error.
 */
#include "ui/pages/page_instance.h"

#include "base/log.h"
#include "engine/asset_error.h"
#include "ui/binding/fill.h"

namespace zuvazoved::ui {

engine::Element* InstantiatePagePrefab(PageContext& context, std::string_view assignedPrefab,
                                       std::string_view instanceName) {
    if (!context.usePagePrefabs) {
        return nullptr;
    }
    engine::Element* page = InstantiateRuntimePrefab(ResolvePrefab(context.assets, assignedPrefab), context.pageRoot);
    if (!page) {
        return nullptr;
    }
    page->name = instanceName;
    // Only this page overrides its template's placement, and it does so on the copy, which leaves
    // the template as it was.
    if (instanceName == "FloorEventPage") {
        ConfigureFloorEventPageTransform(page);
    }
    return page;
}

const engine::Element* ResolvePrefab(engine::AssetLibrary& assets, std::string_view assignedPrefab) {
    if (assignedPrefab.empty()) {
        return nullptr;
    }
    try {
        return assets.FindTemplate(assignedPrefab);
    } catch (const engine::AssetError& error) {
        LogError("{}", error.what());
        return nullptr;
    }
}

engine::Element* InstantiateRuntimePrefab(const engine::Element* prefab, engine::Element& parent) {
    return prefab ? &parent.AddCopy(*prefab) : nullptr;
}

void ConfigureFloorEventPageTransform(engine::Element* page) {
    if (!page) {
        return;
    }
    engine::Placement& placement = page->placement;
    // Anchors and pivot sit at the centre, so the offsets are half the screen each way: for 1080
    // by 2340, -540 to 540 and -1170 to 1170.
    placement.anchorMin = placement.anchorMax = {0.5f, 0.5f};
    placement.pivot = {0.5f, 0.5f};
    placement.offsetMin = {-ScreenSize.x / 2, -ScreenSize.y / 2};
    placement.offsetMax = {ScreenSize.x / 2, ScreenSize.y / 2};
    placement.scale = {1, 1};
}

}  // namespace zuvazoved::ui

namespace zuvazoved::ui {

void BindPageFooterMessage(const Game& game, engine::Element& page) {
    SetPrefabText(&page, "PageFooterMessage", game.shell.footerMessage);
}

}  // namespace zuvazoved::ui
