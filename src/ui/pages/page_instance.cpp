#include "ui/pages/page_instance.h"

#include "base/log.h"
#include "engine/asset_error.h"

namespace zuvazoved::ui {

engine::Element* InstantiatePagePrefab(PageContext& context, std::string_view templateName,
                                       std::string_view instanceName) {
    if (!context.usePagePrefabs) {
        return nullptr;
    }
    const engine::Element* pageTemplate = nullptr;
    try {
        pageTemplate = context.assets.FindTemplate(templateName);
    } catch (const engine::AssetError& error) {
        LogError("{}", error.what());
        return nullptr;
    }
    if (!pageTemplate) {
        return nullptr;
    }
    engine::Element& page = context.pageRoot.AddCopy(*pageTemplate);
    page.name = instanceName;
    if (instanceName == "FloorEventPage") {
        ConfigureFloorEventPageTransform(&page);
    }
    return &page;
}

void ConfigureFloorEventPageTransform(engine::Element* page) {
    if (!page) {
        return;
    }
    engine::Placement& placement = page->placement;
    placement.anchorMin = placement.anchorMax = {0.5f, 0.5f};
    placement.pivot = {0.5f, 0.5f};
    placement.offsetMin = {-ScreenSize.x / 2, -ScreenSize.y / 2};
    placement.offsetMax = {ScreenSize.x / 2, ScreenSize.y / 2};
    placement.scale = {1, 1};
}

}  // namespace zuvazoved::ui
