#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "engine/element.h"
#include "state/game.h"

// A choice that stays for the run and opens where the player was just tapping, such as a floor awakening that opens
// under a victory's continue, takes no tap until the player has seen it. A deliberate tap after a pause works at once.
namespace zuvazoved::ui {

using engine::Element;

/// Nothing reaches a held choice in its first half second...
inline constexpr double HeldChoiceFirstSeconds = 0.5;
/// ...nor until this long has passed without a tap since it opened. A finger that taps about every half second
/// stalls now and then for a little longer; a whole second is a pause that a tapping rhythm does not make.
inline constexpr double HeldChoiceQuietSeconds = 1.0;

/// Lets the control do nothing, not even sound, while `takesTap` says no.
void GuardTaps(Element* control, std::function<bool()> takesTap);

/// Holds the controls of the named choice until the player has seen it. A redraw of the same choice keeps its hold,
/// and once seen it holds nothing.
void HoldChoiceUntilSeen(Game& game, std::string_view view, std::span<Element* const> controls);

/// The event that the run stands on, or the end of its floor, as a held choice names it.
std::string GetEventChoiceView(const Game& game);

/// The tap being handled, made on the named choice, may open what comes next where the player's finger is.
void HoldWhatTheTapOpens(Game& game, std::string_view tappedOn);
/// The same for a tap on the event that the run stands on.
void HoldTheNextEventChoice(Game& game);

/// Holds the controls of the named choice when the tap being handled opened it from another one, and for as long as
/// that hold lasts. A choice that the player came to on purpose, or a shop that its own option opened, is not held.
void HoldChoiceIfJustOpened(Game& game, std::string_view view, std::span<Element* const> controls);

/// Around each render: a hold lasts only while its choice stays on screen, and what a tap may open is held only in
/// the render that the tap ends in.
void BeginHeldChoiceRender(Game& game);
void EndHeldChoiceRender(Game& game);

/// A tap has landed, wherever it did.
void NoteTap(Game& game);

}  // namespace zuvazoved::ui
