#pragma once

#include <cstddef>
#include <functional>
#include <limits>
#include <list>
#include <unordered_map>
#include <utility>

namespace zuvazoved::engine {

/// Keeps the `maximumSize` entries used last and, when a cost is given, no more of them than `maximumCost` in all:
/// a count alone does not bound entries that can grow, such as the texts of a long log. The newest entry stays even
/// when it alone costs more.
template <typename Key, typename Value, typename Hash = std::hash<Key>>
class LruCache {
public:
    using CostOf = std::size_t (*)(const Key&, const Value&);

    explicit LruCache(std::size_t maximumSize, std::size_t maximumCost = std::numeric_limits<std::size_t>::max(),
                      CostOf entryCost = nullptr)
        : capacity(maximumSize), costCapacity(maximumCost), costOf(entryCost) {}

    /// Null when absent; a hit makes the entry the newest.
    const Value* Find(const Key& key) {
        const auto found = index.find(key);
        if (found == index.end()) {
            return nullptr;
        }
        entries.splice(entries.begin(), entries, found->second);
        return &found->second->value;
    }

    const Value& Insert(Key key, Value value) {
        if (const auto found = index.find(key); found != index.end()) {
            totalCost -= found->second->cost;
            entries.erase(found->second);
            index.erase(found);
        }
        const std::size_t cost = costOf ? costOf(key, value) : 0;
        entries.push_front({std::move(key), std::move(value), cost});
        index.emplace(entries.front().key, entries.begin());
        totalCost += cost;
        while (entries.size() > capacity || (totalCost > costCapacity && entries.size() > 1)) {
            totalCost -= entries.back().cost;
            index.erase(entries.back().key);
            entries.pop_back();
        }
        return entries.front().value;
    }

    std::size_t Size() const { return entries.size(); }
    std::size_t Cost() const { return totalCost; }

private:
    struct Entry {
        Key key;
        Value value;
        std::size_t cost = 0;
    };

    std::size_t capacity;
    std::size_t costCapacity;
    CostOf costOf;
    std::size_t totalCost = 0;
    std::list<Entry> entries;
    std::unordered_map<Key, typename std::list<Entry>::iterator, Hash> index;
};

}  // namespace zuvazoved::engine
