/*
 * Translates the ids of equipment slots and rarities into names, icons and colours for display.
 * Two constant tables hold the looks, and each getter searches one of them by id, then picks its
 * own fallback when the search gives null, so an unknown id never fails.
 */
#include "content/equipment.h"

#include "base/collections.h"
#include "content/ids.h"
#include "content/palette.h"

namespace zuvazoved {
namespace {

// Ties a slot id to its display texts; `slot` is the search key.
struct SlotLook {
    EquipSlot slot;
    std::string_view name;
    std::string_view icon;
};

// Ties a rarity id to its label and colour; `rarity` is the search key.
struct RarityLook {
    Quality rarity;
    std::string_view name;
    Color color;
};

// clang-format off

constexpr SlotLook SlotLooks[] = {
    {.slot = "weapon", .name = "武器", .icon = "⚔️"},
    {.slot = "helmet", .name = "头盔", .icon = "🪖"},
    {.slot = "chest", .name = "胸甲", .icon = "🛡️"},
    {.slot = "amulet", .name = "护符", .icon = "📿"},
    {.slot = "ring", .name = "戒指", .icon = "💍"},
};

// "white" has to stay first, because `GetEquipRarityName` uses entry 0 as its fallback.
constexpr RarityLook RarityLooks[] = {
    {.rarity = "white", .name = "白色", .color = Color::FromRgb(0xC8C8C8)},
    {.rarity = "green", .name = "精良", .color = Color::FromRgb(0x32C850)},
    {.rarity = "blue", .name = "稀有", .color = Color::FromRgb(0x3C82FF)},
    {.rarity = "purple", .name = "史诗", .color = Color::FromRgb(0xB450FF)},
    {.rarity = "orange", .name = "传说", .color = Color::FromRgb(0xFFA500)},
};

// clang-format on

}  // namespace

std::string_view GetEquipSlotName(std::string_view slot) {
    const SlotLook* look = FindBy(SlotLooks, &SlotLook::slot, slot);
    // A known slot yields a view of a literal, which lives as long as the program. For an unknown
    // one such as "boots" the view is the caller's own text, so it must not outlive that text.
    return look ? look->name : slot;
}

std::string_view GetEquipSlotIcon(std::string_view slot) {
    const SlotLook* look = FindBy(SlotLooks, &SlotLook::slot, slot);
    // An empty icon lets a caller join icon and name without a null test.
    return look ? look->icon : "";
}

std::string_view GetEquipRarityName(std::string_view rarity) {
    const RarityLook* look = FindBy(RarityLooks, &RarityLook::rarity, rarity);
    // The fallback takes the whole first entry, so the name is never empty.
    return (look ? *look : RarityLooks[0]).name;
}

Color GetEquipRarityColor(std::string_view rarity) {
    const RarityLook* look = FindBy(RarityLooks, &RarityLook::rarity, rarity);
    // Unlike the name, the colour does not fall back to the "white" entry: an unknown rarity is
    // labelled 白色 but takes the general text colour.
    return look ? look->color : palette::textMain;
}

}  // namespace zuvazoved
