#pragma once

#include <algorithm>
#include <array>
#include <iterator>
#include <utility>
#include <vector>

namespace zuvazoved {

/// The size of a list as the `int` that game rules count in.
constexpr int Count(const auto& items) {
    return static_cast<int>(std::size(items));
}

constexpr bool IsValidIndex(const auto& items, int index) {
    return index >= 0 && index < Count(items);
}

/// The first element whose `field` equals `value`, or null.
constexpr auto* FindBy(auto& items, auto field, const auto& value) {
    const auto found =
        std::find_if(std::begin(items), std::end(items), [&](const auto& item) { return item.*field == value; });
    return found == std::end(items) ? nullptr : &*found;
}

/// Appends to a list that holds at most `limit` elements, dropping the oldest to make room.
template <typename List>
void AppendKeepingLast(List& items, typename List::value_type item, int limit) {
    items.push_back(std::move(item));
    if (Count(items) > limit) {
        items.erase(items.begin(), items.end() - limit);
    }
}

/// A list that holds its few elements inline and never allocates. Adding beyond the capacity throws.
template <typename T, std::size_t Capacity>
class BoundedList {
public:
    using value_type = T;

    void push_back(T value) {
        items.at(count) = std::move(value);
        ++count;
    }

    bool contains(const auto& value) const { return std::find(begin(), end(), value) != end(); }
    bool empty() const { return count == 0; }
    std::size_t size() const { return count; }
    const T& operator[](std::size_t index) const { return items[index]; }
    const T* begin() const { return items.data(); }
    const T* end() const { return items.data() + count; }

private:
    std::array<T, Capacity> items{};
    std::size_t count = 0;
};

/// A small set that keeps its elements in the order in which they were added.
template <typename T>
class OrderedSet {
public:
    bool contains(const auto& value) const { return std::find(begin(), end(), value) != end(); }

    /// False when the value was there already.
    bool insert(T value) {
        if (contains(value)) {
            return false;
        }
        items.push_back(std::move(value));
        return true;
    }

    /// False when the value was not there.
    bool erase(const auto& value) {
        const auto found = std::find(begin(), end(), value);
        if (found == end()) {
            return false;
        }
        items.erase(found);
        return true;
    }

    void clear() { items.clear(); }
    bool empty() const { return items.empty(); }
    std::size_t size() const { return items.size(); }
    auto begin() const { return items.begin(); }
    auto end() const { return items.end(); }

    bool operator==(const OrderedSet&) const = default;

private:
    std::vector<T> items;
};

/// A small map that keeps its keys in the order in which they were added.
/// Adding or erasing a key invalidates pointers and iterators into it.
template <typename Key, typename Value>
class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;

    /// Null when the key is absent.
    Value* find(const auto& key) {
        Entry* const entry = FindBy(entries, &Entry::first, key);
        return entry ? &entry->second : nullptr;
    }
    const Value* find(const auto& key) const {
        const Entry* const entry = FindBy(entries, &Entry::first, key);
        return entry ? &entry->second : nullptr;
    }

    bool contains(const auto& key) const { return find(key) != nullptr; }

    Value value_or(const auto& key, Value fallback) const {
        const Value* const value = find(key);
        return value ? *value : fallback;
    }

    /// Adds the key, with a default value, when it is absent.
    Value& operator[](const auto& key) {
        Value* const value = find(key);
        return value ? *value : entries.emplace_back(Key(key), Value()).second;
    }

    /// False when the key was not there.
    bool erase(const auto& key) {
        const Entry* const entry = FindBy(entries, &Entry::first, key);
        if (entry) {
            entries.erase(entries.begin() + (entry - entries.data()));
        }
        return entry != nullptr;
    }

    void clear() { entries.clear(); }
    bool empty() const { return entries.empty(); }
    std::size_t size() const { return entries.size(); }
    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

    bool operator==(const OrderedMap&) const = default;

private:
    std::vector<Entry> entries;
};

}  // namespace zuvazoved
