#pragma once

#include <algorithm>
#include <array>
#include <concepts>
#include <iosfwd>
#include <string>
#include <string_view>

#include <fmt/core.h>

namespace zuvazoved {

/// A text made at run time, as opposed to a literal.
template <typename T>
concept RuntimeText = std::same_as<T, std::string> || std::same_as<T, std::string_view>;

/// One of the texts in `Table::Names`, or none. It is written as a literal, which the compiler checks against
/// the table, and it is held as an index, so comparing two costs nothing.
///
///     struct BuffIds { static constexpr std::string_view Names[] = {"burn", "stun"}; };
///     using BuffId = CheckedId<BuffIds>;
///     if (buff.Id == "brun") ...  // does not compile
template <typename Table>
class CheckedId {
public:
    static constexpr int Count = static_cast<int>(std::size(Table::Names));

    /// No id. It is false, and its text is empty.
    constexpr CheckedId() = default;

    consteval CheckedId(const char* literal) : index(IndexOf(literal)) {
        if (index < 0) {
            throw "This id is not in its table.";
        }
    }

    /// No id when the text is not in the table.
    static constexpr CheckedId Find(std::string_view text) { return FromIndex(IndexOf(text)); }

    /// Every id, in table order.
    static constexpr std::array<CheckedId, Count> All() {
        std::array<CheckedId, Count> ids;
        for (int position = 0; position < Count; ++position) {
            ids[position] = FromIndex(position);
        }
        return ids;
    }

    constexpr explicit operator bool() const { return index >= 0; }
    constexpr int Index() const { return index; }
    constexpr std::string_view Text() const { return index < 0 ? std::string_view() : Table::Names[index]; }

    friend constexpr bool operator==(CheckedId left, CheckedId right) { return left.index == right.index; }
    friend constexpr bool operator==(CheckedId id, const RuntimeText auto& text) { return id.Text() == text; }

    template <typename Traits>
    friend std::basic_ostream<char, Traits>& operator<<(std::basic_ostream<char, Traits>& stream, CheckedId id) {
        return stream << id.Text();
    }

private:
    static constexpr int IndexOf(std::string_view text) {
        for (int position = 0; position < Count; ++position) {
            if (Table::Names[position] == text) {
                return position;
            }
        }
        return -1;
    }

    static constexpr CheckedId FromIndex(int position) {
        CheckedId id;
        id.index = position;
        return id;
    }

    int index = -1;
};

/// One value for every id of a table, in table order. Index it only with an id that is not none.
template <typename Id, typename Value>
struct IdArray {
    std::array<Value, Id::Count> values{};

    constexpr Value& operator[](Id id) { return values[id.Index()]; }
    constexpr const Value& operator[](Id id) const { return values[id.Index()]; }

    bool operator==(const IdArray&) const = default;
};

}  // namespace zuvazoved

template <typename Table>
struct fmt::formatter<zuvazoved::CheckedId<Table>> {
    constexpr auto parse(format_parse_context& context) { return context.begin(); }
    /// Copied as it stands, which needs nothing of the formatting that the library compiled.
    auto format(zuvazoved::CheckedId<Table> id, format_context& context) const {
        const std::string_view text = id.Text();
        return std::copy(text.begin(), text.end(), context.out());
    }
};
