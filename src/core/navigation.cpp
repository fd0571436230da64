/*
 * Decides whether the player may change pages and carries the change out. TryNavigate is the
 * common path: it lets a talent pick hold the player, applies CanAccessPage, settles a lost
 * battle, prepares the target and only then switches page, footer and overlays. The back button
 * and the debug keys mainly choose a target and hand it to TryNavigate, so they obey the same
 * rules. CanAccessPage, GetLockedPageMessage and GetPageEnterMessage each switch over the pages,
 * so a new page needs a look at all three.
 */
#include "core/navigation.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/character/equipment_commands.h"
#include "core/event_results.h"
#include "core/floors.h"
#include "core/run_lifecycle.h"
#include "core/save/run_save.h"
#include "core/talent_pick.h"
#include "core/talent_rolls.h"
#include "rules/battle/battle_setup.h"
#include "rules/character/equipment_drops.h"
#include "state/queries.h"

namespace zuvazoved {
namespace {

bool HasEnoughStartupTalents(const Game& game) {
    return Count(game.character.selectedTalents) >= GetRequiredStartupTalentCount(game);
}

/// A pick that is under way keeps the player on the talent page.
bool IsHeldByTalentPick(Game& game, ScreenPage target) {
    // The talent page is where a pick is made, so going there is never held back.
    if (target == ScreenPage::Talent) {
        return false;
    }
    ShellState& shell = game.shell;
    // A floor pick also moves the player to the talent page, whereas the extra startup pick below
    // leaves the page as it is and only changes the footer. The redraw is left to TryNavigate.
    if (game.run.floorTalentPickActive) {
        shell.CloseOverlays();
        shell.currentPage = ScreenPage::Talent;
        shell.footerMessage = fmt::format("第 {} 层正在天赋觉醒，请先选择一个天赋。", game.run.floorTalentPickFloor);
        return true;
    }
    if (game.run.startupExtraTalentPickActive) {
        shell.footerMessage = "正在进行额外天赋选择，请先选择一个天赋。";
        return true;
    }
    return false;
}

/// Leaving for the main menu saves first. A result that waits is taken first, so that the file holds the next
/// event and its reward cannot be taken again. A failed save stays in the footer over the arrival message.
void LeaveFloorEventPage(Game& game) {
    // While a dropped piece waits, the back button goes to the equipment choice instead: this
    // function then neither saves nor heads for the main menu.
    if (GetPendingEquipmentDrop(game)) {
        ConfirmPendingEquipmentChoice(game, false);
        return;
    }
    AcknowledgePendingEventResult(game);
    const SaveOutcome saved = SaveRunStateToDisk(game, true);
    TryNavigate(game, ScreenPage::MainMenu);
    // TryNavigate has written its own footer and drawn it by now, so the failure text has to be
    // put in afterwards and drawn again.
    if (!saved) {
        game.shell.footerMessage = saved.failureText;
        game.host.Render();
    }
}

void PreparePage(Game& game, ScreenPage target) {
    if (target == ScreenPage::FloorEvent) {
        // Without a forced reset, coming back from the skill tree keeps the floor play that is
        // already under way. A battle, in contrast, is begun on every arrival at the combat page.
        InitializeFloorExploration(game, false);
    } else if (target == ScreenPage::Combat) {
        BeginBattle(game);
    }
}

}  // namespace

bool TryNavigate(Game& game, ScreenPage target) {
    ShellState& shell = game.shell;
    // Comes before the check for a pick under way, so that a pick which this call ends no longer
    // holds the player.
    TryResolveEmptyTalentPickState(game, true);
    if (IsHeldByTalentPick(game, target)) {
        game.host.Render();
        return false;
    }
    if (!CanAccessPage(game, target)) {
        shell.footerMessage = GetLockedPageMessage(game, target);
        game.host.Render();
        return false;
    }
    const bool toMenuOrCity = target == ScreenPage::MainMenu || target == ScreenPage::MainCity;
    // Only leaving the combat page for the menu or the city settles a defeat; going back to the
    // skill tree does not. The settlement replaces the whole page change below, including its
    // arrival message and save.
    if (shell.currentPage == ScreenPage::Combat && game.battle.IsLost() && toMenuOrCity) {
        SettleDefeatedRunToMainCity(game);
        return true;
    }
    // Preparation runs while currentPage still names the old page. The footer is set after it, so
    // the arrival message replaces anything that preparation wrote there.
    PreparePage(game, target);
    shell.CloseOverlays();
    shell.currentPage = target;
    shell.footerMessage = GetPageEnterMessage(game, target);
    // Saved after preparation, so that the file already holds the floor play that PreparePage may
    // have just started. No other arrival saves here.
    if (target == ScreenPage::FloorEvent && game.character.HasClass()) {
        SaveRunStateToDisk(game, false);
    }
    game.host.Render();
    return true;
}

void HandlePageBack(Game& game) {
    // The way back is fixed and does not follow the pages actually visited: combat leads to the
    // skill tree, that to the floor page, and that to the main menu. Pages without a case stay
    // where they are and only get a footer.
    switch (game.shell.currentPage) {
        case ScreenPage::Growth:
            TryNavigate(game, ScreenPage::MainCity);
            return;
        case ScreenPage::TalentConfirm:
            ReturnToTalentSelectionForLastTalent(game);
            return;
        case ScreenPage::ClassSelect:
            TryNavigate(game, ScreenPage::TalentConfirm);
            return;
        case ScreenPage::FloorEvent:
            LeaveFloorEventPage(game);
            return;
        case ScreenPage::SkillTree:
            TryNavigate(game, ScreenPage::FloorEvent);
            return;
        case ScreenPage::Combat:
            TryNavigate(game, ScreenPage::SkillTree);
            return;
        default:
            game.shell.footerMessage = "已经在起始页。";
            game.host.Render();
            return;
    }
}

bool CanAccessPage(const Game& game, ScreenPage page) {
    const bool hardcore = game.shell.currentRunHardcoreMode;
    switch (page) {
        case ScreenPage::MainMenu:
        case ScreenPage::MainCity:
        case ScreenPage::Talent:
        case ScreenPage::ReincarnateResult:
            return true;
        case ScreenPage::Growth:
        case ScreenPage::TalentEnhance:
            return !hardcore;
        case ScreenPage::TalentConfirm:
        case ScreenPage::ClassSelect:
            // Both pages ask only for the number of talents, so class selection can be reached
            // without passing through the confirmation page.
            return HasEnoughStartupTalents(game);
        case ScreenPage::FloorEvent:
        case ScreenPage::SkillTree:
            return game.character.HasClass();
        case ScreenPage::Combat:
            // A class alone opens the skill tree, but a battle needs a combat loadout as well.
            return game.character.HasClass() && HasCombatLoadout(game);
    }
    // Reached only by a value that has no case above; such a page stays locked.
    return false;
}

std::string GetLockedPageMessage(const Game& game, ScreenPage page) {
    switch (page) {
        case ScreenPage::Growth:
        case ScreenPage::TalentEnhance:
            if (game.shell.currentRunHardcoreMode) {
                return "硬核模式不使用局外永久强化和天赋强化。";
            }
            // In a normal run these two pages are not locked, so a caller that asks anyway gets
            // the general text at the end.
            break;
        case ScreenPage::TalentConfirm:
        case ScreenPage::ClassSelect:
            return "请先完成三轮天赋选择。";
        case ScreenPage::FloorEvent:
            return "请先完成职业选择，再进入楼层事件。";
        case ScreenPage::SkillTree:
            return "请先在职业页确认本局职业。";
        case ScreenPage::Combat:
            return "请先完成职业和技能配置，再进入战斗。";
        default:
            break;
    }
    return "当前步骤尚未解锁。";
}

std::string GetPageEnterMessage(const Game& game, ScreenPage page) {
    switch (page) {
        case ScreenPage::MainMenu:
            return "已返回主菜单：可以继续游戏、重新开始或查看模式入口。";
        case ScreenPage::MainCity:
            return game.shell.currentRunHardcoreMode ? "已进入硬核主城：局外永久强化和天赋强化不会生效。"
                                                     : "已进入主城：底部功能入口暂作占位，后续逐步接入。";
        case ScreenPage::Growth:
            return "已进入强化页：投入天赋点提升永久成长。";
        case ScreenPage::TalentEnhance:
            return "已进入天赋强化页：永久提升天赋效果倍率。";
        case ScreenPage::Talent:
            return "返回天赋页，你可以继续补完或调整三轮选择。";
        case ScreenPage::TalentConfirm:
            return "天赋选择完成，请确认是否额外选择或进入职业选择。";
        case ScreenPage::ClassSelect:
            return "来到职业选择页，确定这一局的核心玩法方向。";
        case ScreenPage::FloorEvent:
            return "进入楼层事件页：先处理事件，再决定何时开战。";
        case ScreenPage::ReincarnateResult:
            return "转生结算完成：可以领取广告双倍奖励或返回主城。";
        case ScreenPage::SkillTree:
            return "来到技能树页，确认主动技能和被动配置。";
        case ScreenPage::Combat:
            return "已进入战斗页，当前原型可以完整承接前面三步的结果。";
    }
    // A value without a case keeps the footer that is already showing.
    return game.shell.footerMessage;
}

ScreenPage GetDebugKeyTarget(ScreenPage current, DebugKey key) {
    // Tab's successor of each page; the result page leads back to the main menu.
    constexpr ScreenPage TabSuccessors[] = {
        ScreenPage::MainCity,      ScreenPage::Growth,      ScreenPage::TalentEnhance, ScreenPage::Talent,
        ScreenPage::TalentConfirm, ScreenPage::ClassSelect, ScreenPage::FloorEvent,    ScreenPage::SkillTree,
        ScreenPage::MainMenu,      ScreenPage::Combat,
    };
    switch (key) {
        case DebugKey::Digit1:
            return ScreenPage::Talent;
        case DebugKey::Digit0:
            return ScreenPage::MainMenu;
        case DebugKey::Digit2:
            return ScreenPage::ClassSelect;
        case DebugKey::Digit3:
            return ScreenPage::FloorEvent;
        case DebugKey::Digit4:
            return ScreenPage::SkillTree;
        case DebugKey::Digit5:
            return ScreenPage::Combat;
        case DebugKey::Tab:
            break;
    }
    // The page's enum value is the index into the table, so the table must keep the order of
    // ScreenPage, and reordering the enum would silently change where Tab leads. Any value outside
    // the table leads to the main menu.
    const int index = static_cast<int>(current);
    return index >= 0 && index < Count(TabSuccessors) ? TabSuccessors[index] : ScreenPage::MainMenu;
}

bool HandleDebugKeys(Game& game, std::span<const DebugKey> pressed) {
    if (pressed.empty()) {
        return false;
    }
    // The smallest enum value wins, and DebugKey puts Digit1 before Digit0: pressing 0 and 2
    // together goes to the main menu, 0 and 1 together to the talent page. The empty case has to
    // be gone by here, since there would be no element to read.
    const DebugKey first = *std::ranges::min_element(pressed);
    TryNavigate(game, GetDebugKeyTarget(game.shell.currentPage, first));
    // True means that a key was used, even when TryNavigate refused the page.
    return true;
}

}  // namespace zuvazoved
