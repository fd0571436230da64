#include "ui/binding/held_choices.h"

#include <algorithm>
#include <string>

#include <fmt/core.h>

namespace zuvazoved::ui {

namespace {

/// Differences of times carry rounding: a tap a whole second after the last must count as one.
constexpr double TimeTolerance = 1e-6;

/// The player has seen the choice once it has stood for its first half second and taps have paused since it opened.
bool HasBeenSeen(const HeldChoice& held, double now, std::optional<double> lastTapAt) {
    const double quietSince = std::max(held.shownAt, lastTapAt.value_or(held.shownAt));
    return now - held.shownAt >= HeldChoiceFirstSeconds - TimeTolerance &&
           now - quietSince >= HeldChoiceQuietSeconds - TimeTolerance;
}

HeldChoice* FindHeldChoice(Game& game, std::string_view view) {
    std::vector<HeldChoice>& held = game.shell.heldChoices;
    const auto found = std::ranges::find(held, view, &HeldChoice::view);
    return found == held.end() ? nullptr : &*found;
}

/// Whether a tap on a control of the choice goes through; a held tap counts as one of the taps that keep coming.
bool TakeTapOnHeldChoice(Game& game, std::string_view view) {
    HeldChoice* held = FindHeldChoice(game, view);
    if (!held) {
        return false;  // A control of a choice no longer shown.
    }
    if (held->seen) {
        return true;
    }
    const double now = game.clock.RealtimeSinceStartup();
    held->seen = HasBeenSeen(*held, now, game.shell.lastTapAt);
    game.shell.lastTapAt = now;
    return held->seen;
}

}  // namespace

void GuardTaps(Element* control, std::function<bool()> takesTap) {
    if (!control || !control->button || !control->button->onClick) {
        return;
    }
    control->button->onClick = [takesTap = std::move(takesTap), tap = std::move(control->button->onClick)] {
        if (takesTap()) {
            tap();
        }
    };
}

void HoldChoiceUntilSeen(Game& game, std::string_view view, std::span<Element* const> controls) {
    HeldChoice* held = FindHeldChoice(game, view);
    if (!held) {
        held = &game.shell.heldChoices.emplace_back(
            HeldChoice{.view = std::string(view), .shownAt = game.clock.RealtimeSinceStartup()});
    }
    held->drawn = true;
    if (held->seen) {
        return;
    }
    for (Element* control : controls) {
        GuardTaps(control, [&game, view = std::string(view)] { return TakeTapOnHeldChoice(game, view); });
    }
}

std::string GetEventChoiceView(const Game& game) {
    return fmt::format("event {} {}", game.run.runFloor, game.run.currentEventIndex);
}

void HoldWhatTheTapOpens(Game& game, std::string_view tappedOn) {
    game.shell.choiceTappedOn = std::string(tappedOn);
}

void HoldTheNextEventChoice(Game& game) {
    HoldWhatTheTapOpens(game, GetEventChoiceView(game));
}

void HoldChoiceIfJustOpened(Game& game, std::string_view view, std::span<Element* const> controls) {
    const std::optional<std::string>& tappedOn = game.shell.choiceTappedOn;
    if ((tappedOn && *tappedOn != view) || FindHeldChoice(game, view)) {
        HoldChoiceUntilSeen(game, view, controls);
    }
}

void BeginHeldChoiceRender(Game& game) {
    for (HeldChoice& held : game.shell.heldChoices) {
        held.drawn = false;
    }
}

void EndHeldChoiceRender(Game& game) {
    std::erase_if(game.shell.heldChoices, [](const HeldChoice& held) { return !held.drawn; });
    game.shell.choiceTappedOn.reset();
}

void NoteTap(Game& game) {
    game.shell.lastTapAt = game.clock.RealtimeSinceStartup();
}

}  // namespace zuvazoved::ui
