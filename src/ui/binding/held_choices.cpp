#include "ui/binding/held_choices.h"

#include <algorithm>
#include <string>

#include <fmt/core.h>

namespace zuvazoved::ui {

namespace {

/// The player has seen the choice once it has stood for its first half second and taps have paused since it opened.
bool HasBeenSeen(const HeldChoice& held, double now, std::optional<double> lastTapAt) {
    const double quietSince = std::max(held.shownAt, lastTapAt.value_or(held.shownAt));
    return now - held.shownAt >= HeldChoiceFirstSeconds && now - quietSince >= HeldChoiceQuietSeconds;
}

/// Whether a tap on a control of the choice goes through; a held tap counts as one of the taps that keep coming.
bool TakeTapOnHeldChoice(Game& game, std::string_view view) {
    std::optional<HeldChoice>& held = game.shell.heldChoice;
    if (!held || held->view != view) {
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
    std::optional<HeldChoice>& held = game.shell.heldChoice;
    if (!held || held->view != view) {
        held = HeldChoice{.view = std::string(view), .shownAt = game.clock.RealtimeSinceStartup()};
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

void HoldTheNextEventChoice(Game& game) {
    game.shell.eventTappedFrom = GetEventChoiceView(game);
}

void HoldEventChoiceIfJustOpened(Game& game, std::span<Element* const> controls) {
    const std::string view = GetEventChoiceView(game);
    const std::optional<HeldChoice>& held = game.shell.heldChoice;
    const std::optional<std::string>& tappedFrom = game.shell.eventTappedFrom;
    if ((tappedFrom && *tappedFrom != view) || (held && held->view == view)) {
        HoldChoiceUntilSeen(game, view, controls);
    }
}

void BeginHeldChoiceRender(Game& game) {
    if (game.shell.heldChoice) {
        game.shell.heldChoice->drawn = false;
    }
}

void EndHeldChoiceRender(Game& game) {
    if (game.shell.heldChoice && !game.shell.heldChoice->drawn) {
        game.shell.heldChoice.reset();
    }
    game.shell.eventTappedFrom.reset();
}

void NoteTap(Game& game) {
    game.shell.lastTapAt = game.clock.RealtimeSinceStartup();
}

}  // namespace zuvazoved::ui
