/*
 * Checks the tower events for unique ids, names with matching sprites, results that are not shared
 * between options, and a free way out of each event.
 */
#include "content/events.h"

#include <algorithm>

#include <gmock/gmock.h>

#include "support/content/tables.h"

namespace zuvazoved::test {
namespace {

using testing::IsEmpty;
using testing::IsSupersetOf;

// The item shop event is built apart from the pool and joined here, so its id and name are checked
// against the others.
std::vector<TowerEventData> AllEvents() {
    return Concatenated(BuildTowerEventPool(), std::vector{CreateItemShopEvent()});
}

TEST(Events, IdsAndNamesAreUniqueAndEveryNameMayHaveASprite) {
    EXPECT_EQ(BuildTowerEventPool().size(), 29u);
    EXPECT_THAT(Repeats(Column(AllEvents(), &TowerEventData::Id)), IsEmpty());

    const std::vector<std::string> spriteNames(EventIconSpriteNames().begin(), EventIconSpriteNames().end());
    EXPECT_EQ(spriteNames.size(), 34u);
    EXPECT_THAT(Repeats(spriteNames), IsEmpty());
    // The matcher pairs each event name with a different sprite name. As sprite names do not
    // repeat, two events sharing a name would fail here.
    EXPECT_THAT(spriteNames, IsSupersetOf(Column(AllEvents(), &TowerEventData::Name)));
}

TEST(Events, EveryEffectBelongsToOneOption) {
    std::vector<std::string> results;
    for (const TowerEventData& event : BuildTowerEventPool()) {
        results = Concatenated(results, Column(event.Options, &TowerEventOption::Result));
    }
    EXPECT_EQ(results.size(), 98u);
    // Many options share "nothing", so it is taken out before the search for repeats; 98 - 18 = 80
    // results remain.
    EXPECT_EQ(std::erase(results, "nothing"), 18u);
    EXPECT_THAT(Repeats(results), IsEmpty());
}

TEST(Events, APlayerWithoutGoldCanAlwaysMoveOn) {
    for (const TowerEventData& event : AllEvents()) {
        // Stops the test on an empty list, for which taking the minimum below would be undefined.
        ASSERT_FALSE(event.Options.empty()) << event.Id;
        EXPECT_EQ(std::ranges::min(event.Options, {}, &TowerEventOption::Cost).Cost, 0) << event.Id;
    }
}

}  // namespace
}  // namespace zuvazoved::test
