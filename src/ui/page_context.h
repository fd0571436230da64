#pragma once

#include <functional>

#include "engine/asset_library.h"
#include "engine/element.h"
#include "state/game.h"

namespace zuvazoved::ui {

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
    /// Opens the leaderboard panel of the page-root template; empty where there is none.
    std::function<void()> openLeaderboardPanel{};
};

/// Builds one page. False only when no page could be made: its template, or a required child, is missing.
using PageBinder = bool (*)(PageContext& context);

}  // namespace zuvazoved::ui
