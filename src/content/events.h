#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zuvazoved {

struct TowerEventOption {
    std::string Text{};
    std::string Desc{};
    std::string Result{};  ///< The key of the option's effect; "nothing" leaves the event.
    int Cost = 0;          ///< Gold, paid before the effect. Never negative.

    bool operator==(const TowerEventOption&) const = default;
};

/// One stop on a floor. It owns its texts, because floors also compose events of their own.
struct TowerEventData {
    std::string Id{};
    std::string Name{};  ///< Also the key of the event's icon sprite.
    std::string Icon{};
    std::string Type{};
    std::string Text{};
    std::vector<TowerEventOption> Options{};

    bool operator==(const TowerEventData&) const = default;
};

/// The random events that a floor draws from.
const std::vector<TowerEventData>& BuildTowerEventPool();

/// The wandering merchant, who opens the item shop.
const TowerEventData& CreateItemShopEvent();

/// The name of every event that may have an icon sprite: the pool's, then those that floors add.
std::span<const std::string_view> EventIconSpriteNames();

}  // namespace zuvazoved
