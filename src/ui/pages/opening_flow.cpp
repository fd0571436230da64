/*
 * Describes the opening steps as a line of text that marks the current page, and as buttons that
 * follow the player's progress. The class button opens once enough talents are chosen, and the
 * event and combat buttons open once there is a class.
 */
#include "ui/pages/opening_flow.h"

#include <array>

#include "base/collections.h"
#include "content/palette.h"
#include "core/navigation.h"
#include "core/talent_rolls.h"
#include "ui/binding/controls.h"

namespace zuvazoved::ui {

namespace {

// The order here is the order of the trail. A step added here needs a label in `GetStepLabel`, or
// it leaves an empty place between the arrows.
constexpr auto FlowSteps = std::to_array<ScreenPage>({
    ScreenPage::Talent,
    ScreenPage::TalentConfirm,
    ScreenPage::ClassSelect,
    ScreenPage::FloorEvent,
    ScreenPage::Combat,
});

// Save messages are recognised by this opening alone, so it has to match their wording.
constexpr std::string_view RunSavedFooterPrefix = "本地存档成功：";

}  // namespace

std::string_view GetStepLabel(ScreenPage page) {
    switch (page) {
        case ScreenPage::Talent:
            return "天赋";
        case ScreenPage::TalentConfirm:
            return "确认";
        case ScreenPage::ClassSelect:
            return "职业";
        case ScreenPage::FloorEvent:
            return "事件";
        case ScreenPage::Combat:
            return "战斗";
        default:
            return {};
    }
}

std::string BuildFlowTrailText(const Game& game) {
    std::string trail = "流程: ";
    for (std::size_t step = 0; step < FlowSteps.size(); ++step) {
        if (step > 0) {
            trail += " -> ";
        }
        const std::string_view label = GetStepLabel(FlowSteps[step]);
        // A page outside the steps matches none of them, and the trail then has no brackets.
        if (FlowSteps[step] == game.shell.currentPage) {
            trail.append("[").append(label).append("]");
        } else {
            trail += label;
        }
    }
    return trail;
}

void BindPrefabNavigation(PageContext& context, const engine::Element* root) {
    Game& game = context.game;
    const bool talentsDone = Count(game.character.selectedTalents) >= GetRequiredStartupTalentCount(game);
    const bool hasClass = game.character.HasClass();
    BindPrefabButton(
        game.host, root, "天赋Nav", [&game] { TryNavigate(game, ScreenPage::Talent); }, true, "天赋",
        palette::textMain);
    // Whether the button is open is settled at binding, but its target is chosen at the tap: the
    // class page with a class, the talent confirmation without one.
    BindPrefabButton(
        game.host, root, "职业Nav",
        [&game] { TryNavigate(game, game.character.HasClass() ? ScreenPage::ClassSelect : ScreenPage::TalentConfirm); },
        talentsDone, "职业", palette::textMain);
    BindPrefabButton(
        game.host, root, "事件Nav", [&game] { TryNavigate(game, ScreenPage::FloorEvent); }, hasClass, "事件",
        palette::textMain);
    BindPrefabButton(
        game.host, root, "战斗Nav", [&game] { TryNavigate(game, ScreenPage::Combat); }, hasClass, "战斗",
        palette::textMain);
}

bool IsRunSavePathFooterMessage(std::string_view message) {
    return message.starts_with(RunSavedFooterPrefix);
}

}  // namespace zuvazoved::ui
