/*
 * Checks that a talent list finds a talent by its passive, and that the lookup stays right as
 * talents are removed, cleared or copied.
 */
#include "state/selected_talents.h"

#include <gtest/gtest.h>

namespace zuvazoved {
namespace {

// When two talents share a passive, the lookup gives the earlier one, here index 1. An empty
// passive finds nothing, although "plain" has none.
TEST(SelectedTalents, APassiveLastsUntilItsFirstCarrierIsRemoved) {
    SelectedTalents talents;
    talents.push_back({.Id = "plain"});
    talents.push_back({.Id = "first", .PassiveId = "phoenix"});
    talents.push_back({.Id = "second", .PassiveId = "phoenix"});
    EXPECT_EQ(talents.FindByPassive("phoenix"), &talents[1]);
    EXPECT_EQ(talents.FindByPassive("mirror"), nullptr);
    EXPECT_EQ(talents.FindByPassive({}), nullptr);

    // Removing the later carrier must not drop the passive, since the first still holds it.
    talents.pop_back();
    EXPECT_EQ(talents.FindByPassive("phoenix"), &talents[1]);
    talents.pop_back();
    EXPECT_EQ(talents.FindByPassive("phoenix"), nullptr);
    talents.pop_back();
    EXPECT_EQ(talents, SelectedTalents());
}

TEST(SelectedTalents, ACopyOutlivesTheClearingOfItsSource) {
    SelectedTalents talents;
    talents.push_back({.Id = "kept", .PassiveId = "mirror"});
    const SelectedTalents copy = talents;

    talents.clear();

    EXPECT_EQ(talents.FindByPassive("mirror"), nullptr);
    // The result must point into the copy's own storage, not into the cleared source.
    EXPECT_EQ(copy.FindByPassive("mirror"), &copy[0]);
}

}  // namespace
}  // namespace zuvazoved
