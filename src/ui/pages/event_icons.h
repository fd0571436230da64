#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/asset_library.h"

// The icon of each floor event, found by the event's name.
namespace zuvazoved::ui {

/// An authored pair: the event's normalised name, compared exactly, and the sprite that shows it.
struct EventIconSpriteBinding {
    std::string_view EventName;
    std::string_view Sprite;
};

/// One binding for every event name that a floor can show.
std::span<const EventIconSpriteBinding> EventIconSpriteBindings();

/// Trimmed; every boss becomes "Boss", and the bounty's elite uses the elite's icon.
std::string NormalizeEventIconSpriteName(std::string_view eventName);

/// Null when no binding names the event or its sprite is missing: the template's icon then stays.
const engine::Sprite* GetEventIconSpriteByName(const engine::AssetLibrary& assets, std::string_view eventName,
                                               std::span<const EventIconSpriteBinding> bindings);

}  // namespace zuvazoved::ui
