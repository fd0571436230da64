/*
 * Builds the merchant's event once and gathers the names that serve as keys of event icons, so the
 * merchant's icon key is taken from the event itself.
 */
#include "content/events.h"

namespace zuvazoved {

const TowerEventData& CreateItemShopEvent() {
    static const TowerEventData event = {
        .Id = "evt_item_shop",
        .Name = "行商",
        .Icon = "🎒",
        .Type = "shop",
        .Text = "一位神秘的行商拦住了你，打开了装满药剂和卷轴的背包。",
        .Options = {{.Text = "🎒 浏览道具", .Desc = "购买消耗品道具", .Result = "buy_item"},
                    {.Text = "离开", .Result = "nothing"}},
    };
    return event;
}

std::span<const std::string_view> EventIconSpriteNames() {
    static const std::vector<std::string_view> allNames = [] {
        std::vector<std::string_view> names;
        for (const TowerEventData& event : BuildTowerEventPool()) {
            // The view borrows the event's own string, so the pool must keep its texts alive and
            // unchanged while the list is in use.
            names.push_back(event.Name);
        }
        names.insert(names.end(), {"遭遇战", "精英遭遇", "Boss", "佣兵酒馆", CreateItemShopEvent().Name});
        return names;
    }();
    return allNames;
}

}  // namespace zuvazoved
