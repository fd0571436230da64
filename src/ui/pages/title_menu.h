#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "base/color.h"
#include "ui/page_context.h"

// The title menu: the one screen that lives in the page-root template and is bound again in place on every redraw
// of the main menu.
namespace zuvazoved::ui {

inline constexpr std::string_view GameTitle = "ZuvazoVed";

/// False, binding nothing further, when the menu is switched off or "ContinueGame" or "RestartGame" is missing.
bool TryBindMainMenuPrefab(PageContext& context);

/// Shows or hides the title screen; the leaderboard panel is hidden either way.
void SetMainMenuTemplateVisible(engine::Element& pageRootTemplateRoot, bool visible);

/// "最高层数: 7  轮回次数: 2", and the hardcore best when there is a hardcore save.
std::string BuildTitleProgressText(const Game& game, bool hasSave);

/// Writes the footer and redraws.
void ShowMainMenuMessage(Game& game, std::string_view message);

/// Wires the button on the named element itself. False when it has none.
bool BindTemplateButton(engine::Element& pageRootTemplateRoot, std::string_view objectName,
                        std::function<void()> action);
void SetTemplateText(engine::Element& pageRootTemplateRoot, std::string_view objectName, std::string_view value,
                     std::optional<Color> color);
void SetTemplateObjectActive(engine::Element& pageRootTemplateRoot, std::string_view objectName, bool active);

}  // namespace zuvazoved::ui
