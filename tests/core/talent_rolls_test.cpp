/*
 * Pins the rules behind talent draws: the weight of each rarity, the pity that raises weights
 * after a row of misses, class limits, and when floor and extra picks are offered. Tests set
 * fields of the shared TestGame directly and script random.integers, so that a roll lands on a
 * known talent. The pity counter links two halves: BuildWeightedTalentCandidates reads it to weigh
 * the pool, and UpdatePermanentTalentPityAfterSelection changes it once a talent is taken.
 */
#include "core/talent_rolls.h"

#include <string>

#include <gtest/gtest.h>

#include "support/core/run_fixture.h"
#include "support/state/test_game.h"

namespace zuvazoved::test {
namespace {

struct TalentRolls : testing::Test, TestGame {};

TEST_F(TalentRolls, WeightsGrowWithRareTalentGrowthAndPityButNotInHardcore) {
    // growth is the level of g_mythic_w, and pity tells whether the case's own rarity is passed as
    // the pity target.
    struct Case {
        TalentRarity rarity;
        int growth;
        bool pity;
        int weight;
    };
    // Common stays at 30 whatever the growth. Rare gains half a level rounded down, so level 1
    // still gives 30, level 2 gives 31 and level 20 gives 40. Epic at level 3 is 22 + 3 = 25 and
    // legend 12 + 2·3 = 18. A targeted rarity gets 50 on top: mythic at level 4 is 6 + 3·4 + 50 =
    // 68.
    const Case cases[] = {
        {"普通", 20, false, 30}, {"稀有", 1, false, 30}, {"稀有", 2, false, 31},
        {"稀有", 20, false, 40}, {"史诗", 3, false, 25}, {"传说", 3, false, 18},
        {"神级", 0, false, 6},   {"神级", 4, true, 68},  {"超神级", 9, true, 51},
    };
    for (const Case& c : cases) {
        game.meta.metaGrowthLevels["g_mythic_w"] = c.growth;
        // An empty rarity stands for no pity target, so no talent gets the bonus.
        const TalentRarity target = c.pity ? c.rarity : TalentRarity();
        EXPECT_EQ(GetTalentRollWeight(game, c.rarity, target), c.weight) << c.rarity.Text() << " at " << c.growth;
    }
    // The growth level is still 9 from the last case, so a weight of 6 shows that hardcore ignores
    // it.
    game.shell.currentRunHardcoreMode = true;
    EXPECT_EQ(GetTalentRollWeight(game, "神级", {}), 6);
}

TEST_F(TalentRolls, PityThresholdFallsWithGrowthOnlyOutsideHardcore) {
    EXPECT_EQ(GetMythicPityThreshold(game), 15);
    // Each level takes one off the threshold, 15 - 5 = 10. Hardcore brings back 15 although the
    // level stays at 5.
    game.meta.metaGrowthLevels["g_pity"] = 5;
    EXPECT_EQ(GetMythicPityThreshold(game), 10);
    game.shell.currentRunHardcoreMode = true;
    EXPECT_EQ(GetMythicPityThreshold(game), 15);
}

TEST_F(TalentRolls, TheFirstRoundOffersThreeHiddenTalentsAndKeepsThemUntilTheRoundEnds) {
    const std::vector<TalentOption> first = GetCurrentTalentOptions(game);
    ASSERT_EQ(first.size(), 3u);
    for (const TalentOption& talent : first) {
        EXPECT_EQ(talent.Rarity.Text(), "超神级");
    }
    // The rolls are queued only after the first draw, so any roll used by the second request would
    // show up as a shorter queue.
    random.integers = {2, 2, 2};
    EXPECT_EQ(GetCurrentTalentOptions(game), first);
    EXPECT_EQ(random.integers.size(), 3u) << "a kept round draws nothing";
}

TEST_F(TalentRolls, TheDrawWalksTheWeightsInPoolOrderAndNeverRepeats) {
    // The first normal talent weighs 30, so a roll of 30 lands on it and 31 on the second.
    game.character.selectedTalents.push_back(HiddenTalents().front());
    // Once drawn, the second talent leaves the walk, while the first keeps its range of 1 to 30.
    // The second roll of 30 therefore lands on the first talent.
    random.integers = {31, 30};
    const std::vector<TalentOption> drawn = BuildWeightedTalentCandidates(game, NormalTalentPool(), 2);
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].Name, NormalTalentPool()[1].Name);
    EXPECT_EQ(drawn[1].Name, NormalTalentPool()[0].Name);
}

TEST_F(TalentRolls, PityTargetsTheMythicTierAtTheThreshold) {
    // The pool weighs 1880, or 2630 with 50 more on each of its fifteen mythic talents; the scripted random
    // refuses a roll beyond the total, and the highest roll lands on the pool's last talent.
    game.meta.metaTalentPityCounter = 14;
    // At 14, one miss short of the threshold, no bonus applies. Accepting 1880 and refusing 1881
    // fixes the total weight exactly.
    random.integers = {1880};
    EXPECT_EQ(BuildWeightedTalentCandidates(game, NormalTalentPool(), 1).at(0).Name, NormalTalentPool().back().Name);
    random.integers = {1881};
    EXPECT_ANY_THROW(BuildWeightedTalentCandidates(game, NormalTalentPool(), 1));

    // The bonus starts when the counter reaches the threshold, not once it is past it: 1880 +
    // 15·50 = 2630.
    game.meta.metaTalentPityCounter = 15;
    random.integers = {2630};
    EXPECT_EQ(BuildWeightedTalentCandidates(game, NormalTalentPool(), 1).at(0).Name, NormalTalentPool().back().Name);
}

TEST_F(TalentRolls, OnceEveryMythicIsTakenTheLegendsCarryThePityAndEndIt) {
    const TalentOption* legend = FindBy(NormalTalentPool(), &TalentOption::Rarity, TalentRarity("传说"));
    game.meta.metaTalentPityCounter = 3;
    // No mythic has been taken yet, so the legend counts as a miss and the counter goes from 3 to
    // 4.
    UpdatePermanentTalentPityAfterSelection(game, *legend);
    EXPECT_EQ(game.meta.metaTalentPityCounter, 4) << "a legend is a miss while a mythic talent can still come";

    // Ends up as the last talent in pool order that is not mythic, which is where the highest
    // possible roll must land once the mythic tier is used up.
    std::string lastEligible;
    for (const TalentOption& talent : NormalTalentPool()) {
        if (talent.Rarity == "神级") {
            game.character.selectedTalents.push_back(talent);
        } else {
            lastEligible = talent.Name;
        }
    }
    // Without its mythic tier the pool weighs 20·30 + 22·30 + 17·22 + 13·12 = 1790; at the threshold each of its
    // thirteen legends weighs 50 more, 2440 in all.
    game.meta.metaTalentPityCounter = 15;
    random.integers = {2440};
    EXPECT_EQ(BuildWeightedTalentCandidates(game, NormalTalentPool(), 1).at(0).Name, lastEligible);
    random.integers = {2441};
    EXPECT_ANY_THROW(BuildWeightedTalentCandidates(game, NormalTalentPool(), 1));

    // With all mythic talents held, the legends are the pity's target, so taking one now resets
    // the counter, where the same legend raised it before.
    game.character.selectedTalents.push_back(*legend);
    UpdatePermanentTalentPityAfterSelection(game, *legend);
    EXPECT_EQ(game.meta.metaTalentPityCounter, 0);
}

TEST_F(TalentRolls, ClassRestrictedTalentsWaitForTheirClass) {
    const TalentOption* mageOnly = FindBy(NormalTalentPool(), &TalentOption::ClassReq, ClassId("mage"));
    ASSERT_NE(mageOnly, nullptr);
    // Without a class the limit does not apply yet. It takes effect once a class is set: index 0
    // does not match and is refused.
    EXPECT_TRUE(IsTalentAllowedForCurrentClass(game, *mageOnly));
    game.character.selectedClassIndex = 0;
    EXPECT_FALSE(IsTalentAllowedForCurrentClass(game, *mageOnly));
    game.character.selectedClassIndex = 1;
    game.character.promoted = true;
    // The promoted id differs from the one the talent asks for, so a match has to come from the
    // base class.
    game.character.promotedClassId = "archmage";
    EXPECT_TRUE(IsTalentAllowedForCurrentClass(game, *mageOnly)) << "the promotion keeps its base class";
}

TEST_F(TalentRolls, PityCounterRisesOnMissesAndResetsOnAMythic) {
    const TalentOption& common = NormalTalentPool().front();
    const TalentOption* mythic = FindBy(NormalTalentPool(), &TalentOption::Rarity, TalentRarity("神级"));
    game.meta.metaTalentPityCounter = 4;
    UpdatePermanentTalentPityAfterSelection(game, common);
    EXPECT_EQ(game.meta.metaTalentPityCounter, 5);
    EXPECT_TRUE(files.Exists("zuvazoved_meta_progress.json"));

    // Emptying the files makes any write after this point visible. A hidden talent is neither a
    // miss nor a hit, so the counter stays at 5.
    files.contents.clear();
    UpdatePermanentTalentPityAfterSelection(game, HiddenTalents().front());
    EXPECT_EQ(game.meta.metaTalentPityCounter, 5);
    EXPECT_TRUE(files.contents.empty()) << "a hidden talent writes nothing";

    UpdatePermanentTalentPityAfterSelection(game, *mythic);
    EXPECT_EQ(game.meta.metaTalentPityCounter, 0);

    // The counter stops at the largest value, since one more would overflow a signed integer.
    game.meta.metaTalentPityCounter = INT32_MAX;
    UpdatePermanentTalentPityAfterSelection(game, common);
    EXPECT_EQ(game.meta.metaTalentPityCounter, INT32_MAX);
}

TEST_F(TalentRolls, FloorPicksComeOnEveryFifthFloorOnceWithAClass) {
    EXPECT_FALSE(ShouldPickFloorTalent(game, 5)) << "no class yet";
    game.character.selectedClassIndex = 0;
    // Zero and -5 are multiples of five as well, so the rule must also demand a positive floor.
    EXPECT_FALSE(ShouldPickFloorTalent(game, 0));
    EXPECT_FALSE(ShouldPickFloorTalent(game, -5));
    EXPECT_FALSE(ShouldPickFloorTalent(game, 6));
    EXPECT_TRUE(ShouldPickFloorTalent(game, 10));
    // A floor that is marked as picked does not qualify again, which limits it to one talent.
    game.run.talentPickedFloors.insert(10);
    EXPECT_FALSE(ShouldPickFloorTalent(game, 10));
}

TEST_F(TalentRolls, TheExtraRoundTalentAddsARoundAndACandidateButNoExtraPick) {
    SelectStartupTalents(game);
    EXPECT_TRUE(CanUseStartupExtraTalentPick(game));
    // Holding this talent raises both the startup rounds and the candidates per round from 3 to 4,
    // and it closes the extra pick that was available a moment ago.
    GiveTalent(game, "reincarnation_admin");
    EXPECT_EQ(GetRequiredStartupTalentCount(game), 4);
    EXPECT_EQ(GetTalentCandidateCount(game), 4);
    EXPECT_FALSE(CanUseStartupExtraTalentPick(game));
}

}  // namespace
}  // namespace zuvazoved::test
