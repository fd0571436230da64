/*
 * Finds the sprite for a floor event from the name that the event shows. The name is first
 * normalised, which folds variants into one key, and the key is then sought in a table of pairs
 * that the caller passes in. The built-in table is constant and made of literals, so a span of it
 * stays valid for the whole run.
 */
#include "ui/pages/event_icons.h"

#include <array>

#include "base/text.h"

namespace zuvazoved::ui {

namespace {

constexpr auto Bindings = std::to_array<EventIconSpriteBinding>({
    {"神秘宝箱", "events/chest"},
    {"流浪商人", "events/wandering_merchant"},
    {"铁匠铺", "events/blacksmith"},
    {"神秘祭坛", "events/mystic_altar"},
    {"治愈泉水", "events/healing_spring"},
    {"隐藏陷阱", "events/hidden_trap"},
    {"迷路的冒险者", "events/lost_adventurer"},
    {"赌徒", "events/gambler"},
    {"诅咒遗物", "events/cursed_relic"},
    {"修炼场", "events/training_ground"},
    {"献祭祭坛", "events/sacrifice_altar"},
    {"神秘旅者", "events/mystic_traveler"},
    {"藏宝室", "events/treasure_room"},
    {"篝火营地", "events/campfire"},
    {"古代图书馆", "events/ancient_library"},
    {"命运之镜", "events/fate_mirror"},
    {"被囚的勇者", "events/captive_hero"},
    {"炼金术士", "events/alchemist"},
    {"命运赌场", "events/fate_casino"},
    {"许愿池", "events/wishing_well"},
    {"战地医馆", "events/field_hospital"},
    {"悬赏公告", "events/bounty_board"},
    {"附魔师", "events/enchanter"},
    {"符文工匠", "events/rune_smith"},
    {"品质提升师", "events/quality_master"},
    {"秘法商人", "events/arcane_merchant"},
    {"灵魂熔炉", "events/soul_forge"},
    {"地下武斗场", "events/underground_arena"},
    {"生命之泉", "events/fountain_of_life"},
    {"遭遇战", "events/encounter"},
    {"精英遭遇", "events/elite_encounter"},
    {"Boss", "events/boss"},
    {"佣兵酒馆", "events/tavern"},
    {"行商", "events/peddler"},
});

// Folds only ASCII letters and compares other bytes exactly, so UTF-8 text can be passed in. Sizes
// are in bytes: the full-width colon in a prefix counts as three.
bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) {
        return false;
    }
    for (std::size_t index = 0; index < prefix.size(); ++index) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(text[index]) != lower(prefix[index])) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::span<const EventIconSpriteBinding> EventIconSpriteBindings() {
    return Bindings;
}

std::string NormalizeEventIconSpriteName(std::string_view eventName) {
    const std::string trimmed(Trim(eventName));
    // Either colon may follow the word: " boss:X " is trimmed, matches the first form and becomes
    // "Boss", which leads to "events/boss". A plain "Boss" falls through unchanged and finds the
    // same entry.
    if (StartsWithIgnoringCase(trimmed, "Boss:") || StartsWithIgnoringCase(trimmed, "Boss：")) {
        return "Boss";
    }
    if (trimmed == "精英悬赏") {
        return "精英遭遇";
    }
    return trimmed;
}

const engine::Sprite* GetEventIconSpriteByName(const engine::AssetLibrary& assets, std::string_view eventName,
                                               std::span<const EventIconSpriteBinding> bindings) {
    const std::string name = NormalizeEventIconSpriteName(eventName);
    if (name.empty()) {
        return nullptr;
    }
    // The first entry with the name decides, even if its sprite is empty, so a later duplicate is
    // not reached.
    for (const EventIconSpriteBinding& binding : bindings) {
        if (binding.EventName == name) {
            return binding.Sprite.empty() ? nullptr : assets.FindSprite(binding.Sprite);
        }
    }
    return nullptr;
}

}  // namespace zuvazoved::ui
