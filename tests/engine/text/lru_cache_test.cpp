/*
 * Checks which entries the cache drops when an insertion exceeds its bound on the count or on the
 * summed cost.
 */
#include "engine/text/lru_cache.h"

#include <string>

#include <gtest/gtest.h>

namespace zuvazoved::engine {
namespace {

std::size_t LengthOf(const int& /*key*/, const std::string& value) {
    return value.size();
}

TEST(LruCache, KeepsTheEntriesUsedLastWithinItsCountAndItsCost) {
    LruCache<int, std::string> cache(3, 9, LengthOf);
    cache.Insert(1, "aaaa");
    cache.Insert(2, "bbbb");
    ASSERT_NE(cache.Find(1), nullptr);  // 2 is now the oldest.
    // The cost would be 4 + 4 + 2 = 10, above 9, so entry 2 goes and 6 remains.
    cache.Insert(3, "cc");
    EXPECT_EQ(cache.Find(2), nullptr);
    EXPECT_EQ(cache.Size(), 2u);
    EXPECT_EQ(cache.Cost(), 6u);

    cache.Insert(4, "d");
    cache.Insert(5, "e");
    EXPECT_EQ(cache.Find(1), nullptr) << "the count bounds the entries too";
    EXPECT_EQ(cache.Size(), 3u);

    // Entries 3, 4 and 5 now cost 7 + 1 + 1 = 9, exactly the bound, so nothing is dropped.
    cache.Insert(3, "ccccccc");
    EXPECT_EQ(cache.Cost(), 9u) << "a replaced entry no longer counts";

    // The newest entry stays even when it exceeds the cost bound alone.
    cache.Insert(6, "an entry dearer than the whole bound");
    EXPECT_EQ(cache.Size(), 1u);
    EXPECT_EQ(*cache.Find(6), "an entry dearer than the whole bound");
}

}  // namespace
}  // namespace zuvazoved::engine
