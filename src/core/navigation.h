#pragma once

#include <span>
#include <string>

#include "state/game.h"

// Moving between pages. Every page has an access rule and an arrival message, and a refusal explains itself in the
// footer. Each command ends with a redraw.
namespace zuvazoved {

/// True when the page changed, or when a lost battle was settled instead.
bool TryNavigate(Game& game, ScreenPage target);

/// The back button of the pages.
void HandlePageBack(Game& game);

bool CanAccessPage(const Game& game, ScreenPage page);
std::string GetLockedPageMessage(const Game& game, ScreenPage page);
std::string GetPageEnterMessage(const Game& game, ScreenPage page);

/// The keys that jump between pages while testing, in the order in which they are looked at.
enum class DebugKey { Digit1, Digit0, Digit2, Digit3, Digit4, Digit5, Tab };

/// The page that a debug key asks for from the current page.
ScreenPage GetDebugKeyTarget(ScreenPage current, DebugKey key);

/// Called once a frame with the keys pressed in it: the first of them in key order navigates, under the access
/// rules. False when no debug key was pressed.
bool HandleDebugKeys(Game& game, std::span<const DebugKey> pressed);

}  // namespace zuvazoved
