#include "ui/leaderboard/leaderboard_views.h"

#include <algorithm>
#include <array>
#include <utility>

#include <fmt/core.h>

#include "ui/binding/lookup.h"

namespace zuvazoved::ui {

namespace {

constexpr auto ClassIconNames = std::to_array<std::string_view>(
    {"WarriorIcon", "MageIcon", "RangerIcon", "PriestIcon", "AssassinIcon", "VampireIcon", "UnknownIcon"});

void SetActive(const engine::Element& scope, std::string_view name, bool active) {
    if (engine::Element* found = FindDescendant(&scope, name)) {
        found->active = active;
    }
}

/// Plain text on one line: markup shows as typed, and a line that is too long ends in an ellipsis.
void SetLiteralText(const engine::Element& scope, std::string_view name, std::string_view value) {
    engine::Element* found = FindDescendant(&scope, name);
    engine::Element* carrier = found ? found->FindWith(&engine::ElementProperties::text) : nullptr;
    if (!carrier) {
        return;
    }
    carrier->active = true;
    carrier->text->value = value;
    carrier->text->rich = false;
    carrier->text->wrap = false;
}

}  // namespace

LeaderboardTabView::LeaderboardTabView(engine::Element& tab)
    : button(tab.FindWith(&engine::ElementProperties::button)), selectedState(FindDescendant(&tab, "Selected")) {
    if (tab.name.starts_with(NamePrefix)) {
        modeKey = tab.name.substr(NamePrefix.size());
    }
}

void LeaderboardTabView::Bind(std::function<void(std::string_view modeKey)> onSelected) {
    if (!button) {
        return;
    }
    button->button->onClick = [key = modeKey, onSelected = std::move(onSelected)] {
        if (onSelected) {
            onSelected(key);
        }
    };
}

void LeaderboardTabView::SetSelected(bool selected) {
    if (selectedState) {
        selectedState->active = selected;
    }
}

void BindLeaderboardRow(engine::Element& row, const LeaderboardEntryData& entry) {
    const int rank = entry.Rank();
    SetActive(row, "SelfHighlight", entry.IsCurrentPlayer());
    SetActive(row, "RankFirst", rank == 1);
    SetActive(row, "RankSecond", rank == 2);
    SetActive(row, "RankThird", rank == 3);
    SetActive(row, "RankDefault", rank <= 0 || rank > 3);
    SetLiteralText(row, "RankDefaultText", rank <= 0 ? "—" : fmt::format("{}", rank));
    SetLiteralText(row, "PlayerNameText", entry.PlayerName());
    SetLiteralText(row, "BestFloorText", fmt::format("{} 层", std::max(0, entry.BestFloor())));
    SetActive(row, "ClassNameText", false);
    for (const std::string_view icon : ClassIconNames) {
        SetActive(row, icon, false);
    }
}

}  // namespace zuvazoved::ui
