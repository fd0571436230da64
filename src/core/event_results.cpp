/*
 * Carries a chosen option from payment to the result card and on to the next event.
 * HandleEventChoice first refuses while a dropped piece awaits a decision, then charges the
 * option, and then either opens a page or panel or applies the key's effect and lets
 * AdvanceToNextEvent store the card. The flag deferEventAdvanceForResult is what they share: while
 * it is true, advancing only stores the card, and AcknowledgePendingEventResult sets it to false
 * to move on. Costs are found through the current event, so they must be charged before that event
 * is replaced or left.
 */
#include "core/event_results.h"

#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "base/saturating.h"
#include "base/scoped_value.h"
#include "core/event_effects.h"
#include "core/event_result_table.h"
#include "core/floors.h"
#include "core/item_shop.h"
#include "core/navigation.h"
#include "core/save/run_save.h"
#include "rules/character/equipment_drops.h"
#include "rules/character/tavern.h"
#include "state/queries.h"

namespace zuvazoved {
namespace {

constexpr std::string_view PendingEquipmentMessage = "请先选择新装备或丢弃。";

/// The keys whose option costs nothing to choose: they open something that charges by itself.
constexpr std::array<std::string_view, 6> FreeKeys = {
    "tavern_recruit", "tavern_revive", "fight_boss", "fight_normal", "fight_elite", "buy_item",
};

// Takes the place of the bounty event once its price is paid. Its option uses fight_elite, which
// is among the free keys, so entering the fight from it charges nothing.
TowerEventData MakeBountyEliteEvent() {
    return {.Id = "evt_combat_elite",
            .Name = "精英悬赏",
            .Icon = "💀",
            .Type = "combat",
            .Text = "悬赏目标现身，强大的敌意扑面而来！",
            .Options = {{.Text = "迎战！", .Desc = "击败精英获得丰厚奖励", .Result = "fight_elite"}}};
}

/// The keys that open something and leave the event current. False for any other key.
bool TryOpenFromEvent(Game& game, std::string_view result) {
    ShellState& shell = game.shell;
    RunState& run = game.run;
    if (result == "tavern_recruit") {
        OpenTavernRecruitPopup(game);
        shell.footerMessage = "浏览可招募佣兵。";
        SaveRunStateToDisk(game, false);
        game.host.Render();
    } else if (result == "tavern_revive") {
        shell.activeFooterPanel = FooterFeaturePanel::Mercenary;
        shell.footerMessage = "复活阵亡佣兵。";
        SaveRunStateToDisk(game, false);
        game.host.Render();
    } else if (result == "buy_item") {
        run.itemShopOpen = true;
        EnsureItemShopStock(game);
        shell.footerMessage = "行商打开背包，选择想购买的道具。";
        game.host.Render();
    } else if (result == "fight_normal" || result == "fight_elite" || result == "fight_boss") {
        TryNavigate(game, ScreenPage::Combat);
    } else if (result == "bounty_elite") {
        // This key is not free, so the bounty was charged before this point. The event is swapped
        // before the navigation, so the combat page opens with the elite fight as the current
        // event.
        if (IsValidIndex(run.floorEvents, run.currentEventIndex)) {
            run.floorEvents[run.currentEventIndex] = MakeBountyEliteEvent();
        }
        TryNavigate(game, ScreenPage::Combat);
    } else {
        return false;
    }
    return true;
}

// Null when there is no current event, the key is empty or no option has it. The test for an empty
// key keeps it from matching an option whose own key is empty.
const TowerEventOption* FindCurrentEventOption(const Game& game, std::string_view result) {
    const TowerEventData* event = GetCurrentTowerEvent(game);
    return event && !result.empty() ? FindBy(event->Options, &TowerEventOption::Result, result) : nullptr;
}

}  // namespace

// The key is taken by value, so it outlives the event it came from when that event is replaced.
void HandleEventChoice(Game& game, std::string result) {
    if (result.empty()) {
        return;
    }
    if (TryFocusPendingEquipmentChoice(game, PendingEquipmentMessage)) {
        game.host.Render();
        return;
    }
    const bool free = std::ranges::find(FreeKeys, result) != FreeKeys.end();
    // A free key skips the charge even if its option carries a cost. When the gold falls short,
    // the footer gives the reason and the event stays current.
    if (!free && !TrySpendCurrentEventOptionCost(game, result)) {
        game.host.Render();
        return;
    }

    // Advancing only stores the result card while the key is resolved; the card's continue button moves on.
    const ScopedValue deferAdvance(game.run.deferEventAdvanceForResult, true);
    if (TryOpenFromEvent(game, result)) {
        return;
    }
    const EventResultEffect effect = FindEventResultEffect(result);
    // The footer must be set before advancing, because AdvanceToNextEvent copies it onto the
    // result card.
    game.shell.footerMessage = effect ? effect(game, result, game.run.runFloor) : "已完成事件操作。";
    AdvanceToNextEvent(game);
    // Only a dropped piece that waits for a decision leaves no result card; the event is then saved at once.
    if (game.run.pendingEventResultMessage.empty()) {
        SaveRunStateToDisk(game, false);
    }
    game.host.Render();
}

bool AcknowledgePendingEventResult(Game& game) {
    RunState& run = game.run;
    if (run.pendingEventResultMessage.empty()) {
        return false;
    }
    run.pendingEventResultMessage.clear();
    // With the flag false, AdvanceToNextEvent moves the index instead of storing another card.
    const ScopedValue advanceNow(run.deferEventAdvanceForResult, false);
    AdvanceToNextEvent(game);
    return true;
}

void ContinueFromEventResult(Game& game) {
    if (!AcknowledgePendingEventResult(game)) {
        return;
    }
    SaveRunStateToDisk(game, false);
    game.host.Render();
}

bool TrySpendCurrentEventOptionCost(Game& game, std::string_view result) {
    const TowerEventOption* option = FindCurrentEventOption(game, result);
    // An unknown key and a negative cost both count as 0 and pass without a charge.
    const int cost = option ? std::max(0, option->Cost) : 0;
    if (cost == 0) {
        return true;
    }
    if (game.run.runGold < cost) {
        game.shell.footerMessage = fmt::format("金币不足，需要 {} 金币。", cost);
        return false;
    }
    // The check above keeps the purse from going below zero; 40 gold against a cost of 40 leaves
    // 0.
    game.run.runGold -= cost;
    return true;
}

// Reads the cost without charging it, so Gamble can still learn the stake after payment.
int GetCurrentEventOptionCost(const Game& game, std::string_view result) {
    const TowerEventOption* option = FindCurrentEventOption(game, result);
    return option ? std::max(0, option->Cost) : 0;
}

std::string GetEventOptionDesc(const Game& game, const TowerEventData* eventData, const TowerEventOption* option) {
    if (!eventData || !option) {
        return {};
    }
    const int floor = game.run.runFloor;
    const std::string_view result = option->Result;
    // The figures repeat the formulas of the result table, so a change there is needed here too.
    // On floor 7 train_atk shows 4 + 5 = 9. Other events and keys fall through to the option's own
    // text.
    if (eventData->Id == "evt_training") {
        if (result == "train_atk") {
            return fmt::format("永久攻击+{}", ScaleByFloor(0.6f, floor) + 5);
        }
        if (result == "train_def") {
            return fmt::format("永久防御+{}", ScaleByFloor(0.4f, floor) + 3);
        }
    }
    if (eventData->Id == "evt_arena") {
        if (result == "arena_atk") {
            return fmt::format("永久攻击+{}，速度+{}", ScaleByFloor(0.4f, floor) + 5, ScaleByFloor(0.1f, floor) + 1);
        }
        if (result == "arena_def") {
            return fmt::format("永久防御+{}，HP+{}", ScaleByFloor(0.3f, floor) + 4, SaturatingAdd(floor, 15));
        }
        if (result == "arena_all") {
            return fmt::format("攻击+{}，法强+{}，防御+{}，HP+{}，速度+{}", ScaleByFloor(0.3f, floor) + 3,
                               ScaleByFloor(0.3f, floor) + 3, ScaleByFloor(0.2f, floor) + 2, SaturatingAdd(floor, 15),
                               ScaleByFloor(0.1f, floor) + 1);
        }
    }
    return option->Desc;
}

// The free keys and bounty_elite are checked apart, since TryOpenFromEvent handles them and the
// result table does not list them.
bool IsKnownEventResult(std::string_view result) {
    return FindEventResultEffect(result) != nullptr || std::ranges::find(FreeKeys, result) != FreeKeys.end() ||
           result == "bounty_elite";
}

}  // namespace zuvazoved
