/*
 * Checks the enemy, enemy skill, group and boss tables for consistent rows and working references
 * between them. Groups and boss summons name enemies by id, and both are resolved through the same
 * helper, which accepts only known, non-elite templates.
 */
#include "content/enemies.h"

#include <gmock/gmock.h>

#include "base/collections.h"
#include "content/enemy_skills.h"
#include "support/content/tables.h"

namespace zuvazoved::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// An unknown or empty id also gives false, which lets the boss test call this on mechanics that
// summon nobody.
bool IsNormalEnemy(std::string_view id) {
    const EnemyTemplateDef* enemy = FindEnemyTemplate(id);
    return enemy && !enemy->IsElite;
}

TEST(EnemySkills, AreFoundByIdWithThePlainAttackForNone) {
    ASSERT_EQ(EnemySkillBook().size(), 31u);
    for (const EnemySkillId id : EnemySkillId::All()) {
        const EnemySkillDef& skill = GetEnemySkill(id);
        EXPECT_EQ(skill.Id, id);
        EXPECT_EQ(skill.SelfTarget, skill.Coeff == 0) << id;
        // A damage-over-time id requires positive turns and a positive coefficient, and having
        // both requires an id.
        EXPECT_EQ(static_cast<bool>(skill.DotId), skill.DotTurns > 0 && skill.DotCoeff > 0) << id;
    }
    EXPECT_EQ(GetEnemySkill({}).Id, EnemySkillId("e_attack"));
}

TEST(Enemies, HaveUniqueIdsWithTheSlimeFirstAndTheElitesLast) {
    const std::vector<EnemyTemplateDef>& enemies = GetEnemyTemplates();
    ASSERT_EQ(enemies.size(), 26u);
    EXPECT_THAT(Repeats(Column(enemies, &EnemyTemplateDef::Id)), IsEmpty());
    EXPECT_EQ(enemies.front().Id, "slime");
    for (int index = 0; index < Count(enemies); ++index) {
        // Position decides the rank: rows 0 to 18 are normal and rows 19 to 25 are elite, so a new
        // normal enemy has to go in before the elites and moves this boundary.
        EXPECT_EQ(enemies[index].IsElite, index >= 19) << enemies[index].Id;
    }
    EXPECT_EQ(FindEnemyTemplate("boss_lich"), nullptr);
}

TEST(Enemies, GroupsHoldOneToThreeNormalEnemies) {
    // The empty tier is a valid argument too and is expected to give ten groups, as many as
    // "early".
    const std::pair<std::string_view, int> groupCounts[] = {{"early", 10}, {"mid", 13}, {"late", 13}, {"", 10}};
    for (const auto& [tier, groupCount] : groupCounts) {
        EXPECT_EQ(Count(GetEnemyCompositions(tier)), groupCount) << tier;
        for (const EnemyComposition& group : GetEnemyCompositions(tier)) {
            EXPECT_TRUE(!group.empty() && group.size() <= 3) << tier;
            for (const std::string_view member : group) {
                EXPECT_TRUE(IsNormalEnemy(member)) << member;
            }
        }
    }
    EXPECT_THAT(GetEnemyCompositions("mid").front(), ElementsAre("wolf", "wolf"));
    EXPECT_THAT(GetEnemyCompositions("late").front(), ElementsAre("golem", "mage_mob"));
}

TEST(Bosses, GuardOneFloorEachAndSummonNormalEnemies) {
    std::vector<int> mechanicCounts;
    for (const BossTemplateDef& boss : GetBossTemplates()) {
        mechanicCounts.push_back(Count(boss.Mechanics));
        // The count was extended just above, so it equals the boss's one-based position: the third
        // boss has to guard floor 3.
        EXPECT_EQ(boss.Floor, Count(mechanicCounts)) << boss.Id;
        for (const BossMechanicDef& mechanic : boss.Mechanics) {
            // Works both ways: a summon needs a normal enemy and a positive count, and a mechanic
            // of another type must not carry both.
            EXPECT_EQ(mechanic.Type == "summon", IsNormalEnemy(mechanic.SummonId) && mechanic.Count > 0) << boss.Id;
        }
    }
    EXPECT_THAT(mechanicCounts, ElementsAre(2, 2, 3, 3, 2, 3, 4, 5, 4, 4));
    EXPECT_THAT(Repeats(Column(GetBossTemplates(), &BossTemplateDef::Id)), IsEmpty());
}

}  // namespace
}  // namespace zuvazoved::test
