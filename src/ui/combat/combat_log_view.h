#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/element.h"
#include "state/game.h"

// The battle log of the combat page: its plain lines coloured by keywords and damage phrases, scrolled to the newest.
namespace zuvazoved::ui {

using engine::Element;

void BindCombatLogPrefab(const Game& game, const Element* root);

/// The log, or the five opening lines while it is empty.
std::vector<std::string> BuildCombatLogLines(const Game& game);

std::string BuildCombatLogRichText(std::span<const std::string> lines);
std::string BuildCombatLogRichTextLine(std::string_view line);

/// Colours the phrases of damage; a line in which none is found is coloured as a whole.
std::string HighlightCombatDamageSegments(std::string_view line);

/// Shows the bottom of the log, where the newest line is.
void RefreshCombatLogScroll(const Element* scope, Element* logText);

}  // namespace zuvazoved::ui
