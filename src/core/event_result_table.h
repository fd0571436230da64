#pragma once

#include <string>
#include <string_view>

#include "state/game.h"

namespace zuvazoved {

/// The effect of one result key: it changes the run and returns the text of the result card.
using EventResultEffect = std::string (*)(Game& game, std::string_view key, int floor);

/// Null for a key without an effect of its own.
EventResultEffect FindEventResultEffect(std::string_view key);

}  // namespace zuvazoved
