/*
 * Fills the leaderboard's tabs and rows. Both views look up their parts once, in the constructor,
 * and test each handle before using it. A tab turns its element's name into a mode key and passes
 * that key on when tapped; a row takes one entry at a time and rewrites its marks and texts from
 * it.
 */
#include "ui/leaderboard/leaderboard_views.h"

#include <algorithm>
#include <utility>

#include <fmt/core.h>

#include "base/text.h"
#include "ui/binding/lookup.h"

namespace zuvazoved::ui {

namespace {

void SetActive(const engine::ElementHandle& target, bool active) {
    if (target) {
        target->active = active;
    }
}

engine::Element* FindText(engine::Element& scope, std::string_view name) {
    engine::Element* found = FindDescendant(&scope, name);
    return found ? found->FindWith(&engine::ElementProperties::text) : nullptr;
}

// The range from '\n' to '\r' also takes in vertical tab and form feed. The test works on code
// points because the other three characters take several bytes each in UTF-8.
bool BreaksLine(char32_t codePoint) {
    return (codePoint >= U'\n' && codePoint <= U'\r') || codePoint == U'\u0085' || codePoint == U'\u2028' ||
           codePoint == U'\u2029';
}

/// Plain text on one line: markup shows as typed, a line break as a space, and a line that is too long ends in an
/// ellipsis.
void SetLiteralText(const engine::ElementHandle& target, std::string_view value) {
    if (!target) {
        return;
    }
    std::u32string codePoints = ToCodePoints(value);
    // Each code point is replaced by itself, so "a\r\nb" ends up with two spaces.
    std::ranges::replace_if(codePoints, BreaksLine, U' ');
    target->active = true;
    target->text->value = ToUtf8(codePoints);
    target->text->rich = false;
    target->text->wrap = false;
}

}  // namespace

LeaderboardTabView::LeaderboardTabView(engine::Element& tab)
    : button(tab.FindWith(&engine::ElementProperties::button)), selectedState(FindDescendant(&tab, "Selected")) {
    // A name without the prefix keeps the default key, the normal mode. The bare prefix gives an
    // empty key, not the default.
    if (tab.name.starts_with(NamePrefix)) {
        modeKey = tab.name.substr(NamePrefix.size());
    }
}

void LeaderboardTabView::Bind(std::function<void(std::string_view modeKey)> onSelected) {
    if (!button) {
        return;
    }
    // The listener holds its own copies of the key and the callback, so it does not need this view
    // to live on.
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

LeaderboardRowView::LeaderboardRowView(engine::Element& row)
    : selfHighlight(FindDescendant(&row, "SelfHighlight")),
      rankFirst(FindDescendant(&row, "RankFirst")),
      rankSecond(FindDescendant(&row, "RankSecond")),
      rankThird(FindDescendant(&row, "RankThird")),
      rankDefault(FindDescendant(&row, "RankDefault")),
      rankDefaultText(FindText(row, "RankDefaultText")),
      playerNameText(FindText(row, "PlayerNameText")),
      classNameText(FindText(row, "ClassNameText")),
      bestFloorText(FindText(row, "BestFloorText")),
      warriorIcon(FindDescendant(&row, "WarriorIcon")),
      mageIcon(FindDescendant(&row, "MageIcon")),
      rangerIcon(FindDescendant(&row, "RangerIcon")),
      priestIcon(FindDescendant(&row, "PriestIcon")),
      assassinIcon(FindDescendant(&row, "AssassinIcon")),
      vampireIcon(FindDescendant(&row, "VampireIcon")),
      unknownIcon(FindDescendant(&row, "UnknownIcon")) {}

void LeaderboardRowView::Bind(const LeaderboardEntryData& entry) {
    const int rank = entry.Rank();
    SetActive(selfHighlight, entry.IsCurrentPlayer());
    // Exactly one of the four rank marks is on: rank 2 lights RankSecond alone, while rank 7 and
    // an unranked 0 both light RankDefault, with "7" and a dash as their texts.
    SetActive(rankFirst, rank == 1);
    SetActive(rankSecond, rank == 2);
    SetActive(rankThird, rank == 3);
    SetActive(rankDefault, rank <= 0 || rank > 3);
    SetLiteralText(rankDefaultText, rank <= 0 ? "—" : fmt::format("{}", rank));
    SetLiteralText(playerNameText, entry.PlayerName());
    // A negative floor shows as 0.
    SetLiteralText(bestFloorText, fmt::format("{} 层", std::max(0, entry.BestFloor())));
    // The platform knows no classes.
    for (const engine::ElementHandle* hidden : {&classNameText, &warriorIcon, &mageIcon, &rangerIcon, &priestIcon,
                                                &assassinIcon, &vampireIcon, &unknownIcon}) {
        SetActive(*hidden, false);
    }
}

}  // namespace zuvazoved::ui
