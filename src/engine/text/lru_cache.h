#pragma once

#include <cstddef>
#include <functional>
#include <list>
#include <unordered_map>
#include <utility>

namespace zuvazoved::engine {

/// Keeps the `capacity` entries used last.
template <typename Key, typename Value, typename Hash = std::hash<Key>>
class LruCache {
public:
    explicit LruCache(std::size_t maximumSize) : capacity(maximumSize) {}

    /// Null when absent; a hit makes the entry the newest.
    const Value* Find(const Key& key) {
        const auto found = index.find(key);
        if (found == index.end()) {
            return nullptr;
        }
        entries.splice(entries.begin(), entries, found->second);
        return &found->second->second;
    }

    const Value& Insert(Key key, Value value) {
        if (const auto found = index.find(key); found != index.end()) {
            entries.erase(found->second);
            index.erase(found);
        }
        entries.emplace_front(std::move(key), std::move(value));
        index.emplace(entries.front().first, entries.begin());
        while (entries.size() > capacity) {
            index.erase(entries.back().first);
            entries.pop_back();
        }
        return entries.front().second;
    }

    std::size_t Size() const { return entries.size(); }

private:
    std::size_t capacity;
    std::list<std::pair<Key, Value>> entries;
    std::unordered_map<Key, typename std::list<std::pair<Key, Value>>::iterator, Hash> index;
};

}  // namespace zuvazoved::engine
