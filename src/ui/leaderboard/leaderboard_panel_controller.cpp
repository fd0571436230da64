/*
 * Fills the leaderboard panel from entries of both modes held in memory, showing the rows of the
 * active mode. Initialize, SetEntries and a tab choice all end in RefreshRows, which destroys the
 * old rows, makes new ones and updates the state, the count and the player's own rank. SetLoading
 * and SetError replace the list with another state and also drop the separately held player
 * records. Parts are found by name once, in the constructor, and missing ones are skipped, except
 * that rows need both a template and a content root.
 */
#include "ui/leaderboard/leaderboard_panel_controller.h"

#include <algorithm>

#include <fmt/core.h>

#include "base/log.h"
#include "base/text.h"
#include "engine/asset_error.h"
#include "ui/binding/fill.h"
#include "ui/binding/lookup.h"

namespace zuvazoved::ui {

namespace {

void SetShown(const engine::ElementHandle& target, bool shown) {
    if (target) {
        target->active = shown;
    }
}

engine::Element* FindButton(engine::Element& panel, std::string_view name) {
    engine::Element* found = FindDescendant(&panel, name);
    return found ? found->FindWith(&engine::ElementProperties::button) : nullptr;
}

// Walks the tree depth first, parents before children. It also descends into elements that were
// themselves taken as tabs, so a matching name at any depth yields a tab.
void CollectTabs(const engine::Element& scope, std::vector<LeaderboardTabView>& tabs) {
    for (const auto& child : scope.Children()) {
        if (child->name.starts_with(LeaderboardTabView::NamePrefix)) {
            tabs.emplace_back(*child);
        }
        CollectTabs(*child, tabs);
    }
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return ToLowerAscii(a) == ToLowerAscii(b);
}

}  // namespace

LeaderboardPanelController::LeaderboardPanelController(engine::Element& panelElement, engine::AssetLibrary& assets)
    : panel(&panelElement),
      contentRoot(FindDescendant(&panelElement, "LeaderboardContent")),
      scrollRect(FindDescendant(&panelElement, "LeaderboardScroll")),
      overlayCloseButton(FindButton(panelElement, "LeaderboardOverlayClose")),
      closeButton(FindButton(panelElement, "LeaderboardClose")),
      listState(FindDescendant(&panelElement, "LeaderboardListState")),
      loadingState(FindDescendant(&panelElement, "LeaderboardLoadingState")),
      emptyState(FindDescendant(&panelElement, "LeaderboardEmptyState")),
      errorState(FindDescendant(&panelElement, "LeaderboardErrorState")),
      errorText(FindDescendant(&panelElement, "LeaderboardErrorText")),
      countText(FindDescendant(&panelElement, "LeaderboardCountText")),
      sourceText(FindDescendant(&panelElement, "LeaderboardSourceText")),
      myRankPanel(FindDescendant(&panelElement, "MyRankPanel")),
      myRankText(FindDescendant(&panelElement, "MyRankText")),
      myBestFloorText(FindDescendant(&panelElement, "MyBestFloorText")) {
    try {
        rowPrefab = assets.FindTemplate(RowTemplateName);
    } catch (const engine::AssetError& error) {
        // The row template stays null here, and the panel remains usable: RefreshRows checks for
        // it and shows the error state instead of making rows.
        LogError("{}", error.what());
    }
    CollectTabs(panelElement, tabs);
    // Room for the full cap in each of the two modes, 2 * 100 entries; only one mode has rows at a
    // time, so those need 100.
    entries.reserve(2 * MaxEntries);
    currentPlayerEntries.reserve(2);
    spawnedRows.reserve(MaxEntries);
    BindControls();
}

// The click handlers capture `this`, so they have to be dropped before the controller goes away.
LeaderboardPanelController::~LeaderboardPanelController() {
    for (const engine::ElementHandle* button : {&overlayCloseButton, &closeButton}) {
        if (*button) {
            (*button)->button->onClick = nullptr;
        }
    }
    for (LeaderboardTabView& tab : tabs) {
        tab.Bind(nullptr);
    }
}

// Runs in the constructor and again from Initialize. The close handlers are assigned, so a second
// run replaces them instead of adding more.
void LeaderboardPanelController::BindControls() {
    for (const engine::ElementHandle* button : {&overlayCloseButton, &closeButton}) {
        if (*button) {
            (*button)->button->onClick = [this] { Close(); };
        }
    }
    for (LeaderboardTabView& tab : tabs) {
        tab.Bind([this](std::string_view modeKey) { SelectMode(modeKey); });
    }
}

void LeaderboardPanelController::Initialize(const std::vector<LeaderboardEntryData>& source,
                                            const std::vector<LeaderboardEntryData>& currentPlayers,
                                            std::string_view sourceLabel) {
    BindControls();
    activeMode = LeaderboardEntryData::NormalMode;
    SetText(sourceText, sourceLabel);
    // No refresh yet, because the old entries are still in place; SetEntries ends in RefreshRows,
    // which updates the rank from the new data. The player records must be set first for that to
    // work.
    SetCurrentPlayers(currentPlayers, false);
    SetEntries(source);
}

void LeaderboardPanelController::SetCurrentPlayers(const std::vector<LeaderboardEntryData>& source, bool refresh) {
    currentPlayerEntries.clear();
    for (const LeaderboardEntryData& entry : source) {
        // Room for one record per mode. Only flagged entries count towards the two, so unflagged
        // ones before them do not use up a place.
        if (currentPlayerEntries.size() == 2) {
            break;
        }
        if (entry.IsCurrentPlayer()) {
            currentPlayerEntries.push_back(entry);
        }
    }
    if (refresh) {
        UpdateMyRank(FindCurrentPlayer());
    }
}

void LeaderboardPanelController::SetEntries(const std::vector<LeaderboardEntryData>& source) {
    entries.clear();
    int hardcore = 0;
    int normal = 0;
    for (const LeaderboardEntryData& entry : source) {
        // The reference picks the counter of the entry's mode, so a long list in one mode cannot
        // crowd out the other. With 150 normal and 30 hardcore entries, the first 100 normal and
        // all 30 hardcore are kept, in source order.
        int& taken = entry.ModeId() == LeaderboardEntryData::HardcoreMode ? hardcore : normal;
        if (taken < MaxEntries) {
            ++taken;
            entries.push_back(entry);
        }
    }
    RefreshRows();
}

void LeaderboardPanelController::SetLoading(std::string_view sourceLabel) {
    SetText(sourceText, sourceLabel);
    ClearRows();
    UpdateTabs();
    currentPlayerEntries.clear();
    SetState(true, false, false, false);
    UpdateCount(0, 0);
    SetShown(myRankPanel, false);
}

void LeaderboardPanelController::SetError(std::string_view message) {
    ClearRows();
    currentPlayerEntries.clear();
    SetText(errorText, IsBlank(message) ? "排行榜暂时不可用" : message);
    SetState(false, false, true, false);
    // The entries themselves are kept, so the total may be above zero: with 40 held for the active
    // mode it shows 0 of 40. For the same reason FindCurrentPlayer can still find the player among
    // them.
    UpdateCount(0, CountActiveModeEntries());
    UpdateMyRank(FindCurrentPlayer());
}

void LeaderboardPanelController::Close() {
    SetShown(panel, false);
}

void LeaderboardPanelController::SelectMode(std::string_view modeKey) {
    // Stores one of the two known names whatever key the tab passes; anything but exactly
    // "hardcore" selects normal.
    activeMode = modeKey == LeaderboardEntryData::HardcoreMode ? LeaderboardEntryData::HardcoreMode
                                                               : LeaderboardEntryData::NormalMode;
    RefreshRows();
}

void LeaderboardPanelController::RefreshRows() {
    ClearRows();
    UpdateTabs();
    if (!rowPrefab || !contentRoot) {
        // Ends the refresh here. SetError does not call RefreshRows, so this cannot recurse.
        SetError("排行榜条目模板未配置");
        return;
    }
    int made = 0;
    for (const LeaderboardEntryData& entry : entries) {
        if (!MatchesActiveMode(entry)) {
            continue;
        }
        engine::Element& row = contentRoot->AddCopy(*rowPrefab);
        // Numbers only the rows made, not positions in `entries`: the first match is
        // LeaderboardRow_000 even if entries of the other mode precede it.
        row.name = fmt::format("{}{:03}", RowNamePrefix, made++);
        row.active = true;
        LeaderboardRowView(row).Bind(entry);
        spawnedRows.emplace_back(&row);
    }
    SetState(false, made == 0, false, made > 0);
    UpdateCount(made, CountActiveModeEntries());
    UpdateMyRank(FindCurrentPlayer());
    if (panel && panel->IsActiveInHierarchy()) {
        // Done after the rows and texts are in place, so the layout takes them into account; a
        // panel that is not active in the hierarchy is left out.
        RebuildPrefabLayout(panel.Get());
    }
    if (scrollRect && scrollRect->scroll) {
        scrollRect->scroll->position = 1;
    }
}

// Removes the rows last to first, skipping handles that no longer hold an element, then forgets
// them all so that none is destroyed twice.
void LeaderboardPanelController::ClearRows() {
    for (auto row = spawnedRows.rbegin(); row != spawnedRows.rend(); ++row) {
        if (*row) {
            (*row)->Destroy();
        }
    }
    spawnedRows.clear();
}

bool LeaderboardPanelController::MatchesActiveMode(const LeaderboardEntryData& entry) const {
    return EqualsIgnoringCase(entry.ModeId(), activeMode);
}

void LeaderboardPanelController::UpdateTabs() {
    for (LeaderboardTabView& tab : tabs) {
        tab.SetSelected(EqualsIgnoringCase(tab.ModeKey(), activeMode));
    }
}

int LeaderboardPanelController::CountActiveModeEntries() const {
    return static_cast<int>(
        std::ranges::count_if(entries, [this](const auto& entry) { return MatchesActiveMode(entry); }));
}

void LeaderboardPanelController::UpdateCount(int visibleCount, int totalCount) {
    SetText(countText, fmt::format("{} / {}  ·  最多100名", visibleCount, std::min(totalCount, MaxEntries)));
}

// The separate player record wins over a flagged row, as it can exist for a player outside the
// list. The pointer leads into one of the two vectors and is valid only until that vector changes,
// so callers use it at once.
const LeaderboardEntryData* LeaderboardPanelController::FindCurrentPlayer() const {
    for (const LeaderboardEntryData& entry : currentPlayerEntries) {
        if (MatchesActiveMode(entry)) {
            return &entry;
        }
    }
    for (const LeaderboardEntryData& entry : entries) {
        if (entry.IsCurrentPlayer() && MatchesActiveMode(entry)) {
            return &entry;
        }
    }
    return nullptr;
}

void LeaderboardPanelController::UpdateMyRank(const LeaderboardEntryData* current) {
    SetShown(myRankPanel, current != nullptr);
    if (!current) {
        return;
    }
    // Ranks count from 1; 0 or less reads as not ranked. Both branches become a std::string that
    // lives until the call ends, long enough for the string_view parameter.
    SetText(myRankText, current->Rank() <= 0 ? "我的排名  未上榜" : fmt::format("我的排名  #{}", current->Rank()));
    SetText(myBestFloorText, fmt::format("最高 {} 层", std::max(0, current->BestFloor())));
}

// The flags are applied independently, so keeping exactly one state visible is up to the callers.
// RefreshRows does it by testing `made` for zero and for more than zero.
void LeaderboardPanelController::SetState(bool loading, bool empty, bool error, bool list) {
    SetShown(loadingState, loading);
    SetShown(emptyState, empty);
    SetShown(errorState, error);
    SetShown(listState, list);
}

void LeaderboardPanelController::SetText(const engine::ElementHandle& target, std::string_view value) {
    // The text may sit on another element than the named one, so it is looked up on each call.
    engine::Element* carrier = target ? target->FindWith(&engine::ElementProperties::text) : nullptr;
    if (carrier) {
        carrier->text->value = value;
    }
}

}  // namespace zuvazoved::ui
