#pragma once

#include <string>
#include <string_view>

#include "state/shell_state.h"
#include "ui/page_context.h"

// What the pages of the opening steps share: where the player stands, and the row that moves between the steps.
namespace zuvazoved::ui {

/// "天赋" for the talent page and so on; empty for a page outside the opening steps.
std::string_view GetStepLabel(ScreenPage page);

/// "流程: 天赋 -> 确认 -> [职业] -> 事件 -> 战斗", the current step in brackets.
std::string BuildFlowTrailText(const Game& game);

/// The buttons "天赋Nav", "职业Nav", "事件Nav" and "战斗Nav" below `root`, each open once its step is reached.
void BindPrefabNavigation(PageContext& context, const engine::Element* root);

/// The footer that reports a saved run, which the talent page leaves out.
bool IsRunSavePathFooterMessage(std::string_view message);

}  // namespace zuvazoved::ui
