/*
 * Compares three views of the skills: the definitions, the cards shown to the player, and the id
 * lists of skill and passive names. Definitions and cards are gathered in one common order, which
 * allows them to be paired by index.
 */
#include <gmock/gmock.h>

#include "base/collections.h"
#include "content/classes.h"
#include "content/player_skills.h"
#include "content/skill_trees.h"
#include "support/content/tables.h"

namespace zuvazoved::test {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAreArray;

// The order of classes here has to stay that of the cards, with promotions last.
std::vector<SkillDef> AllSkills() {
    return Concatenated(WarriorSkillSet(), MageSkillSet(), RangerSkillSet(), PriestSkillSet(), PromotionSkillSet());
}

/// In the order of `AllSkills`.
std::vector<SkillEntry> AllCards() {
    auto cards = Concatenated(WarriorActiveSkills(), MageActiveSkills(), RangerActiveSkills(), PriestActiveSkills());
    // Each promotion adds its two skills side by side, so the promotion skill set has to list them
    // in the same sequence.
    for (const PromotionClassDef& promotion : GetPromotionClasses()) {
        cards.insert(cards.end(), {promotion.SkillA, promotion.SkillB});
    }
    return cards;
}

// Tells whether an effect fills in the fields that its type depends on; a zero there would leave
// the effect without force or duration.
bool HasWhatItsTypeReads(const SkillEffect& effect) {
    if (effect.Type == "damage" || effect.Type == "heal" || effect.Type == "shield") {
        return effect.Coeff > 0;
    }
    if (effect.Type == "energy" || effect.Type == "dispel") {
        return effect.Amount > 0;
    }
    if (effect.Type == "stun") {
        return effect.Turns > 0 && effect.Chance > 0;
    }
    // The remaining types need a buff id and a duration. The damage coefficient is positive for
    // "dot" and for no other: a "dot" with 0 fails, and so does another of these types with 0.3.
    return effect.Type && effect.BuffId && effect.Turns > 0 && (effect.Type == "dot") == (effect.DmgCoeff > 0);
}

TEST(Skills, EveryNameHasOneCompleteDefinition) {
    const std::vector<SkillDef> skills = AllSkills();
    EXPECT_EQ(skills.size(), 52u);
    // The order is free but the number of occurrences counts, so a missing name and a name defined
    // twice both fail.
    EXPECT_THAT(Column(skills, &SkillDef::Name), UnorderedElementsAreArray(AllIds<SkillName>()));

    int effectCount = 0;
    for (const SkillDef& skill : skills) {
        EXPECT_TRUE(skill.Targets && !skill.Effects.empty()) << skill.Name;
        EXPECT_TRUE(std::ranges::all_of(skill.Effects, HasWhatItsTypeReads)) << skill.Name;
        effectCount += Count(skill.Effects);
    }
    EXPECT_EQ(effectCount, 86);
}

TEST(Skills, EveryCardShowsTheCostAndCooldownOfItsSkill) {
    const std::vector<SkillDef> skills = AllSkills();
    const std::vector<SkillEntry> cards = AllCards();
    // Equal name columns prove equal length and pairing, without which the loop below could
    // compare unrelated rows or run past the end.
    ASSERT_EQ(Column(cards, &SkillEntry::Name), Column(skills, &SkillDef::Name));
    for (int index = 0; index < Count(cards); ++index) {
        const SkillEntry& card = cards[index];
        const SkillDef& skill = skills[index];
        EXPECT_EQ(card.CostText, fmt::format("消耗:{}", skill.Cost)) << skill.Name;
        EXPECT_EQ(card.CooldownText, fmt::format("冷却:{}回合", skill.Cooldown)) << skill.Name;
        // Cards are unlocked from the start exactly when their skill costs nothing.
        EXPECT_EQ(card.Unlocked, skill.Cost == 0) << skill.Name;
    }
}

TEST(Skills, EveryTreeOpensWithItsBasicSkillAndUnlocksAtTheSameLevels) {
    for (const auto& tree : {WarriorActiveSkills(), MageActiveSkills(), RangerActiveSkills(), PriestActiveSkills()}) {
        // Has to pass before the first card is read below, as it also proves that the tree is not
        // empty.
        ASSERT_THAT(Column(tree, &SkillEntry::UpgradeText),
                    ElementsAre("固定基础技能", "学习消耗:1SP", "Lv.3 解锁", "Lv.5 解锁", "Lv.7 解锁", "Lv.9 解锁",
                                "Lv.12 解锁"));
        EXPECT_TRUE(tree.front().Unlocked);
    }
}

TEST(Passives, EveryNameBelongsToOneClassOrPromotion) {
    // The position in this array is compared with the class index of each passive, so the lists
    // must follow the order of the class ids.
    const std::vector<PassiveSkillEntry> listsInClassOrder[] = {WarriorPassiveSkills(), MagePassiveSkills(),
                                                                RangerPassiveSkills(), PriestPassiveSkills(),
                                                                AssassinPassiveSkills()};
    // Promotion passives go in first and the 25 class passives follow, so a name used by both
    // would occur twice and fail the final comparison.
    std::vector<std::string> names = Column(GetPromotionClasses(), &PromotionClassDef::PassiveName);
    for (int classIndex = 0; classIndex < Count(listsInClassOrder); ++classIndex) {
        EXPECT_EQ(listsInClassOrder[classIndex].size(), 5u);
        for (const PassiveSkillEntry& passive : listsInClassOrder[classIndex]) {
            EXPECT_EQ(passive.ClassId.Index(), classIndex) << passive.Id;
            EXPECT_EQ(passive.SpCost, passive.Tier) << passive.Id;
            names.emplace_back(passive.Name.Text());
        }
    }
    EXPECT_THAT(names, UnorderedElementsAreArray(AllIds<PassiveName>()));
}

}  // namespace
}  // namespace zuvazoved::test
