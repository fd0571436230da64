/*
 * Converts between the text rows of the save files and the maps and mercenaries they stand for.
 * `FindRows` takes the rows out of the JSON; the deserializers then split each row by itself and
 * skip those they cannot use. Mercenary rows go by position, so writer and reader must agree on
 * the order of fields.
 */
#include "core/save/save_rows.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "base/text.h"
#include "content/mercenaries.h"

namespace zuvazoved {
namespace {

// Returns views into `row`, which must outlive them. The first colon divides: "a:1:2" gives "a"
// and "1:2", while "a", ":5" and "a:" give nothing.
std::optional<std::pair<std::string_view, std::string_view>> SplitRow(std::string_view row) {
    const std::size_t colon = row.find(':');
    if (colon == std::string_view::npos || colon == 0 || colon + 1 == row.size()) {
        return std::nullopt;
    }
    return std::pair(row.substr(0, colon), row.substr(colon + 1));
}

}  // namespace

std::optional<std::vector<std::string>> FindRows(const JsonObject& json, std::string_view key) {
    const auto found = json.Find<std::vector<std::optional<std::string>>>(key);
    if (!found) {
        return std::nullopt;
    }
    std::vector<std::string> rows;
    rows.reserve(found->size());
    for (const std::optional<std::string>& row : *found) {
        // The null keeps its place as an empty string, so the result has as many rows as the list
        // in the file.
        rows.push_back(row.value_or(std::string()));
    }
    return rows;
}

OrderedMap<std::string, std::string> DeserializeStringDictionary(const std::vector<std::string>& rows) {
    OrderedMap<std::string, std::string> entries;
    for (const std::string& row : rows) {
        if (const auto split = SplitRow(row)) {
            entries[split->first] = std::string(split->second);
        }
    }
    return entries;
}

OrderedMap<std::string, int> DeserializeIntDictionary(const std::vector<std::string>& rows) {
    OrderedMap<std::string, int> entries;
    for (const std::string& row : rows) {
        const auto split = SplitRow(row);
        const std::optional<int> value = split ? TryParseInt(split->second) : std::nullopt;
        // The number is parsed before the map is touched, because indexing would already create
        // the entry: "a:x" splits well but adds no key.
        if (value) {
            entries[split->first] = *value;
        }
    }
    return entries;
}

std::vector<std::string> SerializeMercenaries(const std::vector<MercenaryUnit>& mercenaries) {
    std::vector<std::string> rows;
    rows.reserve(mercenaries.size());
    for (const MercenaryUnit& unit : mercenaries) {
        // The order must match the indexes 0 to 6 in `DeserializeMercenaries`. The reader accepts
        // extra fields at the end, so a new one belongs there.
        rows.push_back(fmt::format("{}|{}|{}|{}|{}|{}|{:R}", unit.classId, unit.name, unit.quality, unit.level,
                                   unit.alive ? "1" : "0", unit.exp, unit.currentHp));
    }
    return rows;
}

std::vector<MercenaryUnit> DeserializeMercenaries(const std::vector<std::string>& rows) {
    constexpr std::size_t FieldCount = 7;
    std::vector<MercenaryUnit> mercenaries;
    for (const std::string& row : rows) {
        const std::vector<std::string_view> fields = Split(row, '|');
        if (row.empty() || fields.size() < FieldCount) {
            continue;
        }
        MercenaryUnit& unit = mercenaries.emplace_back();
        unit.classId = fields[0];
        // The class name and icon are not in the row; they are looked up again from the class id.
        unit.className = GetMercClassName(unit.classId);
        unit.icon = GetMercClassIcon(unit.classId);
        unit.name = fields[1];
        unit.quality = fields[2].empty() ? std::string("white") : std::string(fields[2]);
        // "x", "0" and "-3" all give level 1. Experience and hit points below are held at 0 or
        // more in the same way.
        unit.level = std::max(1, TryParseInt(fields[3]).value_or(0));
        // Anything but exactly "1" reads as not alive.
        unit.alive = fields[4] == "1";
        unit.exp = std::max(0, TryParseInt(fields[5]).value_or(0));
        unit.currentHp = Max(0, CombatNumber::ParseOrDefault(fields[6], 0));
    }
    return mercenaries;
}

}  // namespace zuvazoved
