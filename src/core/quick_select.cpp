/*
 * Handles the current event with one button, from preferences that the settings popup stores by
 * event id. ExecuteQuickSelect looks at a waiting equipment drop first, then a missing event, the
 * merchant, the tavern, and last the stored option of an ordinary event.
 * BuildQuickSelectButtonLabel tests the same cases in the same order and uses the same resolving
 * methods, so the button names what a press will do; a new case belongs in both. Stored indices
 * are bounded when they are read, because the options or the stock may have changed since.
 */
#include "core/quick_select.h"

#include <fmt/core.h>

#include "base/text.h"
#include "core/event_results.h"
#include "core/floors.h"
#include "core/item_shop.h"
#include "core/save/quick_select_save.h"
#include "rules/battle/quick_battle.h"
#include "rules/character/equipment_drops.h"
#include "state/queries.h"

namespace zuvazoved {
namespace {

constexpr std::string_view ItemShopEventId = "evt_item_shop";

constexpr QuickSettingOption EquipSettingOptions[] = {{"ask", "询问"}, {"equip", "自动装备"}, {"discard", "自动丢弃"}};
constexpr QuickSettingOption MercenarySettingOptions[] = {
    {"ask", "手动选择"}, {"best", "自动招募"}, {"skip", "直接跳过"}};

// Applies the option as a click would, then plays a fight to its end. The quick battle starts only
// if the choice really led to the combat page and the battle is still running.
void RunChosenOption(Game& game, const TowerEventOption& option) {
    const bool fight = IsCombatQuickOption(option);
    HandleEventChoice(game, option.Result);
    if (fight && game.shell.currentPage == ScreenPage::Combat && !game.battle.combatEnded) {
        RunQuickBattle(game);
        game.host.Render();
    }
}

/// The index that the merchant's card stores for its option: the stock's own entries while it is here, else
/// browsing as the first entry and leaving as the stock's size.
int GetItemShopCardStoredIndex(const Game& game, const TowerEventData& card, int optionIndex) {
    if (IsItemShopEvent(GetCurrentTowerEvent(game)) || !IsValidIndex(card.Options, optionIndex)) {
        // While the merchant is here the index already counts the stock. An index outside the
        // card's options also passes through unchanged, and the caller raises a negative one to 0.
        return optionIndex;
    }
    return card.Options[optionIndex].Result == "nothing" ? ItemShopStockCount : optionIndex;
}

}  // namespace

std::span<const QuickSettingOption> QuickEquipSettingOptions() {
    // The span points at a constant array of static lifetime, so callers may keep it.
    return EquipSettingOptions;
}

std::span<const QuickSettingOption> QuickMercenarySettingOptions() {
    return MercenarySettingOptions;
}

QuickEquipPreference NormalizeQuickEquipPreference(std::string_view value) {
    return NormalizeQuickPreference<QuickEquipPreference>(value);
}

QuickShopPreference NormalizeQuickShopPreference(std::string_view value) {
    return NormalizeQuickPreference<QuickShopPreference>(value);
}

QuickMercenaryPreference NormalizeQuickMercenaryPreference(std::string_view value) {
    return NormalizeQuickPreference<QuickMercenaryPreference>(value);
}

void ChooseQuickEventOption(Game& game, const TowerEventData& eventData, int optionIndex) {
    const int stored =
        eventData.Id == ItemShopEventId ? GetItemShopCardStoredIndex(game, eventData, optionIndex) : optionIndex;
    // Only the lower bound is enforced here. The upper one depends on the options or stock at the
    // time of use, so the readers clamp it.
    game.quickSelect.quickEventChoiceIndices[eventData.Id] = std::max(0, stored);
    game.shell.footerMessage = fmt::format("已更新【{}】的快选默认项。", eventData.Name);
    SaveQuickSelectSettings(game);
}

void ExecuteQuickSelect(Game& game) {
    // Both panels close before any early return, so they are shut whichever case applies.
    game.shell.quickSelectSettingsOpen = false;
    game.shell.settingsPanelOpen = false;
    // A piece waiting to be worn or discarded blocks everything else; the event stays untouched
    // until the player has decided.
    if (TryFocusPendingEquipmentChoice(game, "请先选择新装备或丢弃。")) {
        game.host.Render();
        return;
    }
    const TowerEventData* event = GetCurrentTowerEvent(game);
    if (!event) {
        // The message is built before the advance runs, so the floor plus one names the floor
        // being entered: from floor 4 it says 5.
        AdvanceToNextFloorFromCompletion(game, fmt::format("已按快速选择进入第 {} 层。", game.run.runFloor + 1));
        return;
    }
    if (IsItemShopEvent(event)) {
        ExecuteSelectedQuickItemShopChoice(game);
        return;
    }
    if (event->Type == "tavern") {
        ExecuteQuickTavernChoice(game);
        return;
    }
    if (const TowerEventOption* option = TryResolveQuickEventOption(game, event)) {
        RunChosenOption(game, TowerEventOption(*option));  // A copy: the choice may replace the event.
        return;
    }
    // Reached when the event has no options, or when the gold does not cover the stored one and no
    // other can stand in.
    game.shell.footerMessage = "当前事件没有可执行的快速选择。";
    game.host.Render();
}

// Takes a mutable game because the merchant's label makes sure of the stock first, so asking for a
// label can change the run.
std::string BuildQuickSelectButtonLabel(Game& game, const TowerEventData* eventData) {
    if (HasPendingEquipmentDrop(game)) {
        return "继续（处理装备）";
    }
    if (!eventData) {
        return "快速选择（进入下一层）";
    }
    if (IsItemShopEvent(eventData)) {
        return fmt::format("快速选择（{}）", GetSelectedQuickItemShopChoiceLabel(game));
    }
    if (eventData->Type == "tavern") {
        // Any value other than the two automatic ones reads as manual, as in
        // ExecuteQuickTavernChoice.
        const QuickMercenaryPreference preference = game.quickSelect.quickMercenaryPreference;
        return preference == "best"   ? "快速选择（自动招募）"
               : preference == "skip" ? "快速选择（直接跳过）"
                                      : "快速选择（手动选择）";
    }
    const TowerEventOption* option = TryResolveQuickEventOption(game, eventData);
    if (!option) {
        return "快速选择";
    }
    if (IsCombatQuickOption(*option)) {
        return "快速选择（快速战斗）";
    }
    return fmt::format("快速选择（{}）", StripUiIconPrefix(option->Text));
}

// The result points into the event's own options and lasts only as long as they do, so copy it
// before doing anything that may replace the event.
const TowerEventOption* TryResolveQuickEventOption(const Game& game, const TowerEventData* eventData) {
    if (!eventData || eventData->Options.empty()) {
        return nullptr;
    }
    const int stored = game.quickSelect.quickEventChoiceIndices.value_or(eventData->Id, 0);
    // An event without a stored choice uses its first option. A stored 5 on an event with three
    // options becomes 2, the last one.
    const int index = std::clamp(stored, 0, Count(eventData->Options) - 1);
    const TowerEventOption& chosen = eventData->Options[index];
    if (chosen.Cost <= 0 || game.run.runGold >= chosen.Cost) {
        return &chosen;
    }
    for (const TowerEventOption& option : eventData->Options) {
        // List order decides: a free option placed before the one that does nothing is taken
        // first. With 30 gold and a stored option costing 50, the scan starts here.
        if (option.Result == "nothing" || option.Cost <= 0) {
            return &option;
        }
    }
    return nullptr;
}

bool IsCombatQuickOption(const TowerEventOption& option) {
    return option.Result == "fight_boss" || option.Result == "fight_normal" || option.Result == "fight_elite";
}

int GetSelectedQuickItemShopChoiceIndex(Game& game) {
    // The stock has to be filled before the clamp. Against an empty stock every stored index would
    // become 0, which equals the size and therefore means leave.
    EnsureItemShopStock(game);
    const int stored = game.quickSelect.quickEventChoiceIndices.value_or(ItemShopEventId, 0);
    // With two entries in stock, a stored 1 buys the second and a stored 5 becomes 2, which
    // leaves. With one entry left, a stored 1 leaves as well.
    return std::min(std::max(0, stored), Count(game.run.currentItemShopItems));
}

std::string GetSelectedQuickItemShopChoiceLabel(Game& game) {
    const int index = GetSelectedQuickItemShopChoiceIndex(game);
    const std::vector<ItemId>& stock = game.run.currentItemShopItems;
    return index < Count(stock) ? fmt::format("购买 {}", stock[index]) : "离开商店";
}

void ExecuteSelectedQuickItemShopChoice(Game& game) {
    const int index = GetSelectedQuickItemShopChoiceIndex(game);
    if (index >= Count(game.run.currentItemShopItems)) {
        CloseItemShopAndAdvance(game, "已按快选设置离开行商。");
        return;
    }
    // A failed purchase does not hold the player here: the merchant is left either way, and the
    // footer carries the reason.
    const ShopPurchase purchase = TryPurchaseShopItem(game, index);
    CloseItemShopAndAdvance(game, purchase
                                      ? fmt::format("行商快选完成：购买 {} ({}金)。", purchase.item, purchase.price)
                                      : "行商快选未购买：" + purchase.error);
}

}  // namespace zuvazoved
