#pragma once

#include <span>
#include <string_view>

#include "support/app/game_on_stage.h"

namespace zuvazoved::test {

/// A named state of the game, for pictures and for the checks that every screen reads well. `prepare` gets the
/// game just started on the main menu, changes its state, and leaves the redraw to the caller.
struct ScreenState {
    std::string_view name;
    void (*prepare)(GameOnStage& world);
    /// When set, runs after the redraw: frames of an animation, say.
    void (*afterRender)(GameOnStage& world) = nullptr;
    /// A screen that only waits, such as a loading view, and offers no control meanwhile.
    bool waitsWithoutControls = false;
    /// The texts of this name are cut to their box on purpose: names that other people chose.
    std::string_view cutToFit = {};
};

/// Every page and popup, each typical and crowded. Add a screen by adding an entry to the table in
/// screen_states.cpp.
std::span<const ScreenState> ScreenStates();

/// What the crowded states share: the longest player name, a large number, twenty talents.
inline constexpr std::string_view LongPlayerName = "无尽高塔的第一千零一位攀登者·月影";
inline constexpr std::string_view HugeNumberText = "1.234e184";

/// Starts the game and brings it into the state.
void PrepareScreenState(GameOnStage& world, const ScreenState& state);

}  // namespace zuvazoved::test
