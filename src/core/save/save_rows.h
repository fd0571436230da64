#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

#include "base/collections.h"
#include "base/json.h"
#include "state/mercenary.h"

// The text rows in which the save files hold maps and mercenaries. A reader skips a malformed row and keeps the
// rest, so one damaged row costs only itself.
namespace zuvazoved {

/// The rows of a list in the file, nothing when the key is absent or null. A null row reads as an empty one, which
/// every reader of rows skips, so it costs only itself.
std::optional<std::vector<std::string>> FindRows(const JsonObject& json, std::string_view key);

/// "key:value", one row for each entry, in the map's order.
template <typename Map>
std::vector<std::string> SerializeIntDictionary(const Map& entries) {
    std::vector<std::string> rows;
    rows.reserve(entries.size());
    for (const auto& [key, value] : entries) {
        rows.push_back(fmt::format("{}:{}", key, value));
    }
    return rows;
}

/// The key is the text before the first ":", and neither it nor the value may be empty. A later row with the same
/// key replaces the earlier one.
OrderedMap<std::string, std::string> DeserializeStringDictionary(const std::vector<std::string>& rows);

/// As the string rows, and the value must be a 32-bit decimal number.
OrderedMap<std::string, int> DeserializeIntDictionary(const std::vector<std::string>& rows);

/// "class|name|quality|level|alive|exp|hp". Shields and buffs are not kept.
std::vector<std::string> SerializeMercenaries(const std::vector<MercenaryUnit>& mercenaries);

/// Rows with fewer than seven fields are skipped; numbers that do not parse count as 0.
std::vector<MercenaryUnit> DeserializeMercenaries(const std::vector<std::string>& rows);

}  // namespace zuvazoved
