#pragma once

#include <string>
#include <string_view>

#include "base/checked_id.h"
#include "base/collections.h"

namespace zuvazoved {

// The first choice of each table is its default.
struct QuickEquipPreferenceTable {
    static constexpr std::string_view Names[] = {"ask", "equip", "discard"};
};
struct QuickShopPreferenceTable {
    static constexpr std::string_view Names[] = {"buy", "auto_buy", "skip"};
};
struct QuickMercenaryPreferenceTable {
    static constexpr std::string_view Names[] = {"ask", "best", "skip"};
};

using QuickEquipPreference = CheckedId<QuickEquipPreferenceTable>;
using QuickShopPreference = CheckedId<QuickShopPreferenceTable>;
using QuickMercenaryPreference = CheckedId<QuickMercenaryPreferenceTable>;

/// The preference of that name, or its default for any other text.
template <typename Preference>
constexpr Preference NormalizeQuickPreference(std::string_view text) {
    const Preference found = Preference::Find(text);
    return found ? found : Preference::All().front();
}

/// The choices that quick select makes for the player. They outlast runs.
struct QuickSelectState {
    QuickEquipPreference quickEquipPreference = QuickEquipPreference::All().front();
    QuickShopPreference quickShopPreference = QuickShopPreference::All().front();  ///< Only stored.
    QuickMercenaryPreference quickMercenaryPreference = QuickMercenaryPreference::All().front();
    OrderedMap<std::string, int> quickEventChoiceIndices;  ///< The option index by event id.

    /// The file could be neither read nor moved aside. It may hold the player's choices, so nothing is written over
    /// it until the next start reads it.
    bool fileIsUnread = false;

    bool operator==(const QuickSelectState&) const = default;
};

}  // namespace zuvazoved
