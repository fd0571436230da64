#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/element.h"
#include "ui/leaderboard/leaderboard_entry.h"

// The parts of the leaderboard panel: its mode tabs and its rows. Each works on an element of the panel by the names
// of its children; a child that is missing is skipped.
namespace zuvazoved::ui {

/// A tab named "LeaderboardTab_" followed by its mode key: "LeaderboardTab_hardcore".
class LeaderboardTabView {
public:
    static constexpr std::string_view NamePrefix = "LeaderboardTab_";

    explicit LeaderboardTabView(engine::Element& tab);

    const std::string& ModeKey() const { return modeKey; }

    /// A tap hands the tab's mode key to `onSelected`; binding again replaces the earlier listener.
    void Bind(std::function<void(std::string_view modeKey)> onSelected);

    /// Shows the child "Selected".
    void SetSelected(bool selected);

private:
    std::string modeKey{LeaderboardEntryData::NormalMode};
    engine::ElementHandle button;
    engine::ElementHandle selectedState;
};

/// One row, made from the row template. Names come from other people: they are shown as they are, never as markup,
/// and cut to the row.
class LeaderboardRowView {
public:
    explicit LeaderboardRowView(engine::Element& row);

    void Bind(const LeaderboardEntryData& entry);

private:
    engine::ElementHandle selfHighlight;
    engine::ElementHandle rankFirst;
    engine::ElementHandle rankSecond;
    engine::ElementHandle rankThird;
    engine::ElementHandle rankDefault;
    engine::ElementHandle rankDefaultText;
    engine::ElementHandle playerNameText;
    engine::ElementHandle classNameText;
    engine::ElementHandle bestFloorText;
    engine::ElementHandle warriorIcon;
    engine::ElementHandle mageIcon;
    engine::ElementHandle rangerIcon;
    engine::ElementHandle priestIcon;
    engine::ElementHandle assassinIcon;
    engine::ElementHandle vampireIcon;
    engine::ElementHandle unknownIcon;
};

}  // namespace zuvazoved::ui
