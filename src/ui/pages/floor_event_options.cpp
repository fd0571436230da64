/*
 * Binds the option slots of the floor-event page from parallel lists of labels, descriptions,
 * actions and enabled flags. Callers fill a PrefabOptions and hand it over; slots are then matched
 * to options by position, and those left over are hidden. The item shop is one such caller: it
 * makes sure of its stock, adds an option for each item and ends with the way out.
 */
#include "ui/pages/floor_event_options.h"

#include <algorithm>

#include <fmt/core.h>

#include "base/collections.h"
#include "base/log.h"
#include "content/items.h"
#include "content/palette.h"
#include "core/item_shop.h"
#include "ui/binding/controls.h"
#include "ui/binding/held_choices.h"
#include "ui/binding/lookup.h"

namespace zuvazoved::ui {

namespace {

std::vector<Element*> FindSortedByIndex(const Element* root, std::string_view name) {
    std::vector<Element*> found = FindDescendantsByName(root, name);
    // Sorting by number puts "OptWrap10" after "OptWrap2", which a sort by text would not. Equal
    // numbers keep their tree order.
    std::ranges::stable_sort(found, {}, [](const Element* element) { return ExtractTrailingIndex(element->name); });
    return found;
}

}  // namespace

std::vector<Element*> EnsurePrefabOptionWrapCount(const Element* root, int count) {
    std::vector<Element*> slots = FindSortedByIndex(root, "OptWrap");
    if (Count(slots) < count) {
        LogError("{} prefab has {} OptWrap slots, but {} are required. Add explicit OptWrap objects to the prefab.",
                 root ? std::string_view(root->name) : "<null>", slots.size(), count);
    }
    return slots;
}

void BindPrefabOptionDescription(const Element* scope, std::string_view name, std::string_view value) {
    Element* element = FindDescendant(scope, name);
    if (!element) {
        return;
    }
    const bool shown = !value.empty();
    element->active = shown;
    // The element that carries the text can be another than the one found by name, so both are
    // switched. It takes no taps, being only a caption.
    if (Element* carrier = SetTextComponent(element, value, palette::textDim)) {
        carrier->active = shown;
        carrier->takesTaps = false;
    }
}

void BindPrefabOptions(GameHost& host, const Element* root, const PrefabOptions& options) {
    // The labels decide how many options there are; the other lists may be shorter. Options beyond
    // the last slot are logged by the count check and not shown.
    const int count = Count(options.labels);
    const std::vector<Element*> slots = EnsurePrefabOptionWrapCount(root, count);
    const std::vector<Element*> descriptions = FindSortedByIndex(root, "OptDesc");
    for (int k = 0; k < Count(descriptions); ++k) {
        const bool hasText = k < count && k < Count(options.descs);
        // The line is looked up again by its name, so those names must be unique under the root.
        BindPrefabOptionDescription(root, descriptions[k]->name, hasText ? options.descs[k] : "");
    }
    for (int k = 0; k < Count(slots); ++k) {
        Element& slot = *slots[k];
        slot.active = k < count;
        if (!slot.active) {
            continue;
        }
        // With three labels and flags {true, false}, the second option is disabled and the third
        // is enabled.
        const bool interactable =
            !options.interactables || k >= Count(*options.interactables) || (*options.interactables)[k];
        std::function<void()> action = k < Count(options.actions) ? options.actions[k] : nullptr;
        // The button is sought by the slot's position, so the third slot in order must contain
        // "OptBtn2".
        BindPrefabButton(
            host, &slot, fmt::format("OptBtn{}", k),
            [action] {
                // An option without an action can still be tapped; the tap does nothing.
                if (action) {
                    action();
                }
            },
            interactable, options.labels[k]);
    }
}

void BindItemShopOptionsToPrefab(Game& game, const Element* root) {
    EnsureItemShopStock(game);
    PrefabOptions options;
    // Creates the empty list that the pushes below write to. Each Add needs one push, or the flags
    // shift against the labels.
    options.interactables.emplace();
    const std::vector<ItemId>& stock = game.run.currentItemShopItems;
    for (int i = 0; i < Count(stock); ++i) {
        const ItemId item = stock[i];
        const int price = GetDiscountedItemShopPrice(game, item);
        // Sold-out marks go by position in the stock, so the same item stocked twice is sold
        // separately.
        const bool soldOut = game.run.itemShopSoldOut.contains(i);
        const bool affordable = game.run.runGold >= price;
        // Sold out wins over too little gold. At a price of 50, a purse of 40 gives "[50金不足]" and
        // a disabled button, while exactly 50 is enough.
        std::string label = soldOut       ? std::string("已售罄")
                            : !affordable ? fmt::format("{} [{}金不足]", item, price)
                                          : fmt::format("购买 {} [{}金]", item, price);
        options.Add(std::move(label),
                    fmt::format("{} {}", GetItemIcon(item.Text()), GetBagItemDescription(item.Text())), [&game, i] {
                        // The last purchase that the purse allows leaves the shop for the next event.
                        HoldTheNextEventChoice(game);
                        BuyItemFromShop(game, i);
                    });
        options.interactables->push_back(!soldOut && affordable);
    }
    options.Add("离开商店", "结束行商事件，继续探索。", [&game] {
        HoldTheNextEventChoice(game);
        LeaveItemShop(game);
    });
    options.interactables->push_back(true);
    BindPrefabOptions(game.host, root, options);
}

}  // namespace zuvazoved::ui
