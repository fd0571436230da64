#pragma once

#include <functional>
#include <string_view>

#include "engine/asset_library.h"
#include "engine/element.h"
#include "state/game.h"

namespace zuvazoved::ui {

/// The template of each page, by its path below templates/. An empty one is not set, and its page cannot be built.
struct PagePrefabs {
    std::string_view mainCityPagePrefab = "pages/main_city";
    std::string_view growthPagePrefab = "pages/growth";
    std::string_view talentEnhancePagePrefab = "pages/talent_enhance";
    std::string_view talentSelectionPagePrefab = "pages/talent_selection";
    std::string_view talentConfirmPagePrefab = "pages/talent_confirm";
    std::string_view classSelectPagePrefab = "pages/class_select";
    std::string_view floorEventPagePrefab = "pages/floor_event";
    std::string_view reincarnateResultPagePrefab = "pages/reincarnate_result";
    std::string_view combatPagePrefab = "pages/combat";
    std::string_view skillTreeActivePagePrefab = "pages/skill_tree_active";
    std::string_view skillTreePassivePagePrefab = "pages/skill_tree_passive";
    std::string_view skillCardPrefab = "rows/skill_card";
    std::string_view quickSelectSettingsPanelPrefab = "popups/quick_select_settings";
    std::string_view quickSelectSectionPrefab = "rows/quick_select_section";
    std::string_view quickSelectEventCardPrefab = "rows/quick_select_event_card";
};

/// What a page binder is given on every render. The page is built under `pageRoot`, which is empty; a binder keeps
/// nothing, since the next render destroys what it made.
struct PageContext {
    Game& game;
    engine::AssetLibrary& assets;
    /// The instance of the page-root template, "PageRoot": the title screen and the leaderboard panel live in it.
    engine::Element& pageRootTemplateRoot;
    /// Its child "RuntimeGeneratedContent", emptied before each render.
    engine::Element& pageRoot;
    /// The title menu is bound only while this is on.
    bool usePageRootPrefab = true;
    /// Pages are made only while this is on; when off every page binder fails.
    bool usePagePrefabs = true;
    PagePrefabs prefabs{};
    /// Opens the leaderboard panel of the page-root template; empty where there is none.
    std::function<void()> openLeaderboardPanel{};
    /// Stores the two volumes of `game.shell` and hands them to the players, as a settings slider needs.
    std::function<void()> saveAndApplyAudioSettings{};
};

/// Builds one page. False only when no page could be made: its template, or a required child, is missing.
using PageBinder = bool (*)(PageContext& context);

}  // namespace zuvazoved::ui
