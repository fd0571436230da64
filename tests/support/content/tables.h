#pragma once

#include <set>
#include <string>
#include <vector>

#include <fmt/core.h>

namespace zuvazoved::test {

/// The rows of several tables, one table after the other.
template <typename Row, typename... Tables>
std::vector<Row> Concatenated(std::vector<Row> rows, const Tables&... tables) {
    (rows.insert(rows.end(), tables.begin(), tables.end()), ...);
    return rows;
}

/// One field of every row, as text.
std::vector<std::string> Column(const auto& rows, auto field) {
    std::vector<std::string> values;
    for (const auto& row : rows) {
        values.push_back(fmt::format("{}", row.*field));
    }
    return values;
}

/// The text of every id of a `CheckedId`, in table order.
template <typename Id>
std::vector<std::string> AllIds() {
    std::vector<std::string> texts;
    for (const Id id : Id::All()) {
        texts.emplace_back(id.Text());
    }
    return texts;
}

/// The values that repeat an earlier one.
inline std::vector<std::string> Repeats(const std::vector<std::string>& values) {
    std::set<std::string> seen;
    std::vector<std::string> repeats;
    for (const std::string& value : values) {
        if (!seen.insert(value).second) {
            repeats.push_back(value);
        }
    }
    return repeats;
}

}  // namespace zuvazoved::test
