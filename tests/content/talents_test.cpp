/*
 * Checks the talents on offer, the retired ones and the legacy copies. Offered talents are the
 * normal pool followed by the hidden ones; retired talents stay reachable by id, while their names
 * lead to a talent that has a passive. The legacy lists repeat the offered texts in the same order
 * without their effects.
 */
#include "content/talents.h"

#include <algorithm>

#include <gmock/gmock.h>

#include "support/content/tables.h"

namespace zuvazoved::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAreArray;

// The hidden talents have to come last, because the rarity test expects the joined list to be
// sorted.
std::vector<TalentOption> OfferedTalents() {
    return Concatenated(NormalTalentPool(), HiddenTalents());
}

TEST(Talents, StandInOrderOfRarity) {
    const std::vector<TalentOption> talents = OfferedTalents();
    IdArray<TalentRarity, int> counts;
    for (const TalentOption& talent : talents) {
        ASSERT_TRUE(talent.Rarity) << talent.Id;
        ++counts[talent.Rarity];
    }
    // One count per rarity in id order, 92 talents in all. Adding a talent means raising the
    // number of its rarity.
    EXPECT_THAT(counts.values, ElementsAre(20, 22, 17, 13, 15, 5));
    EXPECT_TRUE(std::ranges::is_sorted(talents, {}, [](const TalentOption& talent) { return talent.Rarity.Index(); }));
}

TEST(Talents, IdsAndNamesAreUnique) {
    const auto findable = Concatenated(OfferedTalents(), AdvancedTalents(), UtilityTalents());
    EXPECT_THAT(Repeats(Column(findable, &TalentOption::Id)), IsEmpty());
    // Names are compared among the offered talents only, since a retired talent shares its name
    // with another one.
    EXPECT_THAT(Repeats(Column(OfferedTalents(), &TalentOption::Name)), IsEmpty());
}

TEST(Talents, EachHasAnEffectAndEachPassiveHasOneTalent) {
    for (const TalentOption& talent : OfferedTalents()) {
        // A default-constructed modifier stands for no stat change, so a talent without a passive
        // has to differ from it.
        EXPECT_TRUE(talent.PassiveId || talent.StatModifier != TalentStatModifier()) << talent.Id;
    }
    std::vector<std::string> passives = Column(OfferedTalents(), &TalentOption::PassiveId);
    // Talents that only change stats have no passive id. Once those blanks are gone, each passive
    // id has to occur exactly once.
    std::erase(passives, "");
    EXPECT_THAT(passives, UnorderedElementsAreArray(AllIds<TalentPassiveId>()));
}

TEST(Talents, ARetiredTalentIsFoundOnlyByItsOwnId) {
    for (const TalentOption& retired : Concatenated(AdvancedTalents(), UtilityTalents())) {
        // The id of a retired talent is its rarity and name joined by a colon. It gives the row
        // without a passive, while the bare name gives one with a passive.
        const TalentOption* byId = FindTalentById(fmt::format("{}:{}", retired.Rarity, retired.Name));
        const TalentOption* byName = FindTalentByName(retired.Name);
        ASSERT_TRUE(byId && byName) << retired.Id;
        EXPECT_EQ(*byId, retired);
        EXPECT_FALSE(byId->PassiveId) << retired.Id;
        EXPECT_TRUE(byName->PassiveId) << retired.Id;
    }
    EXPECT_EQ(FindTalentById("ht_divine_hand"), &HiddenTalents().front());
    EXPECT_EQ(FindTalentById(""), nullptr);
    EXPECT_EQ(FindTalentById("超神级:天罚之手"), nullptr);
}

TEST(Talents, LegacyListsKeepTheTextsAndDropTheEffects) {
    const std::vector<TalentOption> legacy = Concatenated(LegacyNormalTalentPool(), LegacyHiddenTalents());
    // Compared row by row, so a talent that is added or moved in the offered lists has to change
    // place in the legacy lists as well.
    EXPECT_EQ(Column(legacy, &TalentOption::Description), Column(OfferedTalents(), &TalentOption::Description));
    for (const TalentOption& talent : legacy) {
        EXPECT_EQ(talent.Id, fmt::format("{}:{}", talent.Rarity, talent.Name));
        EXPECT_FALSE(talent.PassiveId || talent.ClassReq || talent.StatModifier != TalentStatModifier()) << talent.Id;
    }
    // The last normal talent gets a star as its legacy icon, whereas the last hidden talent keeps
    // its own.
    EXPECT_EQ(LegacyNormalTalentPool().back().Icon, "★");
    EXPECT_EQ(LegacyHiddenTalents().back().Icon, HiddenTalents().back().Icon);
}

}  // namespace
}  // namespace zuvazoved::test
