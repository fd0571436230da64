#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/asset_library.h"
#include "engine/element.h"
#include "ui/leaderboard/leaderboard_entry.h"
#include "ui/leaderboard/leaderboard_views.h"

namespace zuvazoved::ui {

/// The panel of this week's best floors, one tab per mode, with the player's own rank below the list. It works on
/// the panel of the page-root template, which outlives it; the rows are made afresh on every refresh.
class LeaderboardPanelController {
public:
    static constexpr int MaxEntries = 100;
    static constexpr std::string_view PanelName = "LeaderboardPanel";
    static constexpr std::string_view RowTemplateName = "rows/leaderboard_row";
    static constexpr std::string_view RowNamePrefix = "LeaderboardRow_";

    /// Finds its parts below `panel` and wires the close buttons and the tabs.
    LeaderboardPanelController(engine::Element& panel, engine::AssetLibrary& assets);
    /// Unwires the panel's buttons, which outlive it.
    ~LeaderboardPanelController();

    LeaderboardPanelController(const LeaderboardPanelController&) = delete;
    LeaderboardPanelController& operator=(const LeaderboardPanelController&) = delete;

    engine::Element* Panel() const { return panel.Get(); }

    void Initialize(const std::vector<LeaderboardEntryData>& source,
                    const std::vector<LeaderboardEntryData>& currentPlayers, std::string_view sourceLabel);
    void SetLoading(std::string_view sourceLabel);
    void SetError(std::string_view message);
    void SetEntries(const std::vector<LeaderboardEntryData>& source);
    void SetCurrentPlayers(const std::vector<LeaderboardEntryData>& source, bool refresh);
    void Close();

    const std::string& ActiveMode() const { return activeMode; }

private:
    void BindControls();
    void SelectMode(std::string_view modeKey);
    void RefreshRows();
    void ClearRows();
    bool MatchesActiveMode(const LeaderboardEntryData& entry) const;
    void UpdateTabs();
    int CountActiveModeEntries() const;
    void UpdateCount(int visibleCount, int totalCount);
    const LeaderboardEntryData* FindCurrentPlayer() const;
    void UpdateMyRank(const LeaderboardEntryData* current);
    void SetState(bool loading, bool empty, bool error, bool list);
    void SetText(const engine::ElementHandle& target, std::string_view value);

    engine::ElementHandle panel;
    const engine::Element* rowPrefab = nullptr;
    engine::ElementHandle contentRoot;
    engine::ElementHandle scrollRect;
    engine::ElementHandle overlayCloseButton;
    engine::ElementHandle closeButton;
    std::vector<LeaderboardTabView> tabs;
    engine::ElementHandle listState;
    engine::ElementHandle loadingState;
    engine::ElementHandle emptyState;
    engine::ElementHandle errorState;
    engine::ElementHandle errorText;
    engine::ElementHandle countText;
    engine::ElementHandle sourceText;
    engine::ElementHandle myRankPanel;
    engine::ElementHandle myRankText;
    engine::ElementHandle myBestFloorText;

    std::vector<LeaderboardEntryData> entries;
    std::vector<LeaderboardEntryData> currentPlayerEntries;
    std::vector<engine::ElementHandle> spawnedRows;
    std::string activeMode{LeaderboardEntryData::NormalMode};
};

}  // namespace zuvazoved::ui
