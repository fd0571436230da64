/*
 * Checks the two queues that feed the combat page, floating texts and skill effects, and how a
 * skill is mapped to the kind of effect shown. Queue calls append events addressed by target key
 * to the battle state, unless a guard on page, quick battle, target or content refuses them. The
 * kinds are worked out separately from the type, buff, stat and name of a skill.
 */
#include "rules/battle/presentation_queues.h"

#include <gtest/gtest.h>

#include "rules/battle/skill_effect_kinds.h"
#include "support/rules/battle_fixture.h"

namespace zuvazoved::test {
namespace {

// Both accessors return references to the live queues, so each call sees what has been queued up
// to then.
struct PresentationQueues : testing::Test, BattleGame {
    const auto& Texts() const { return game.battle.pendingCombatFloatingTexts; }
    const auto& Effects() const { return game.battle.pendingCombatSkillEffects; }
};

TEST_F(PresentationQueues, AFullQueueDropsItsOldestEntries) {
    // Entries 0 to 32 make 33, one more than the limit of 32. Number 0 is dropped, so the texts
    // start at \"1\" and the effects start with the key of enemy 1 % 3 = 1.
    for (int index = 0; index < 33; ++index) {
        QueueCombatFloatingText(game, PlayerTargetKey, std::to_string(index), "heal");
        QueueCombatSkillEffect(game, GetEnemyTargetKey(index % 3), "fire");
    }
    ASSERT_EQ(Texts().size(), 32u);
    EXPECT_EQ(Texts().front().Value, "1");
    EXPECT_EQ(Texts().back().Value, "32");
    EXPECT_EQ(Effects().size(), 32u);
    EXPECT_EQ(Effects().front().TargetKey, GetEnemyTargetKey(1));
}

TEST_F(PresentationQueues, NothingIsQueuedOffTheCombatPageDuringAQuickBattleOrForNoTarget) {
    // Each of these calls fails for a reason of its own: an enemy slot past the last one, a
    // mercenary nobody hired, an empty text, an empty kind, and twice an amount of 0.
    QueueCombatFloatingText(game, GetEnemyTargetKey(3), "-5", "damage");
    QueueCombatFloatingText(game, GetMercenaryTargetKey(0), "-5", "damage");
    QueueCombatFloatingText(game, PlayerTargetKey, "", "damage");
    QueueCombatSkillEffect(game, PlayerTargetKey, SkillEffectKind());
    QueuePlayerEnergyFloatingText(game, 0);
    QueueHealFloatingText(game, PlayerTargetKey, 0);
    EXPECT_TRUE(Texts().empty());
    EXPECT_TRUE(Effects().empty());

    game.battle.quickBattleMode = true;
    QueueDamageFloatingText(game, PlayerTargetKey, 5, false);
    // Quick battle mode is switched off again so that the page alone is what refuses the next
    // calls.
    game.battle.quickBattleMode = false;
    game.shell.currentPage = ScreenPage::FloorEvent;
    QueueDamageFloatingText(game, PlayerTargetKey, 5, false);
    QueueCombatSkillEffect(game, PlayerTargetKey, "fire");
    EXPECT_TRUE(Texts().empty());
    EXPECT_TRUE(Effects().empty());

    game.shell.currentPage = ScreenPage::Combat;
    // An empty kind is accepted for a text and becomes \"damage\", whereas an effect without a
    // kind was refused above. Energy gains are shown with the kind \"shield\", and a critical hit
    // of 30 becomes \"-30\" with the kind \"crit\".
    QueueCombatFloatingText(game, PlayerTargetKey, "?", FloatingTextKind());
    QueuePlayerEnergyFloatingText(game, 12);
    QueueDamageFloatingText(game, GetEnemyTargetKey(2), 30, true);
    EXPECT_EQ(Texts(), (std::vector<CombatFloatingTextEvent>{{PlayerTargetKey, "?", "damage"},
                                                             {PlayerTargetKey, "能量 +12", "shield"},
                                                             {GetEnemyTargetKey(2), "-30", "crit"}}));
    EXPECT_TRUE(HasPendingCombatPresentationForTarget(game, GetEnemyTargetKey(2)));
    EXPECT_FALSE(HasPendingCombatPresentationForTarget(game, GetEnemyTargetKey(1)));
}

TEST_F(PresentationQueues, AnEffectLandsOnTheMercenaryItHappenedToAfterAnotherFalls) {
    // The key must carry the position in the roster, not the position among the living. The mage
    // therefore keeps key 1 although she is the one mercenary left standing.
    Hire("warrior", "阿福").alive = false;
    Hire("mage", "小美");
    GiveTalent(game, "merc_last_breath");  // the fallen one is still listed among those who fight
    QueueSkillEffectForAllActiveMercenaries(game, "holy");
    QueueAllActiveMercenaryFloatingTexts(game, "+5", "heal");
    EXPECT_EQ(Effects(), (std::vector<CombatSkillEffectEvent>{{GetMercenaryTargetKey(1), "holy"}}));
    EXPECT_EQ(Texts(), (std::vector<CombatFloatingTextEvent>{{GetMercenaryTargetKey(1), "+5", "heal"}}));
}

TEST_F(PresentationQueues, ASkillOnAllEnemiesShowsOnEachLivingOneAndOtherwiseOnTheFirst) {
    // With slot 0 dead, a single-target skill shows on slot 1, the first living enemy.
    SetEnemy(0, "甲", 10).hp = 0;
    SetEnemy(1, "乙", 10);
    SetEnemy(2, "丙", 10);
    QueueSkillEffectForEnemyTargets(game, {.Targets = "all"}, "frost");
    QueueSkillEffectForEnemyTargets(game, {.Targets = "single"}, "fire");
    EXPECT_EQ(Effects(),
              (std::vector<CombatSkillEffectEvent>{
                  {GetEnemyTargetKey(1), "frost"}, {GetEnemyTargetKey(2), "frost"}, {GetEnemyTargetKey(1), "fire"}}));
}

// When a name matches several fragments, their order decides: 暗影箭 holds both shadow and arrow and
// counts as shadow, and 神圣之火 counts as fire and not as holy. The magic stat turns a plain 斩击 from
// slash into magic.
TEST_F(PresentationQueues, ASkillsKindComesFromItsEffectAndTheFragmentsOfItsName) {
    const auto damage = [](std::string_view name, StatKey stat = "atk") {
        return ResolveNamedDamageSkillEffectKind(name, stat).Text();
    };
    EXPECT_EQ(damage("暗影箭"), "shadow");
    EXPECT_EQ(damage("穿甲箭"), "arrow");
    EXPECT_EQ(damage("神圣之火"), "fire");
    EXPECT_EQ(damage("生命汲取"), "blood");
    EXPECT_EQ(damage("斩击", "matk"), "magic");
    EXPECT_EQ(damage("斩击"), "slash");

    const SkillDef skill{.Name = "治疗术"};
    EXPECT_EQ(ResolvePlayerSkillEffectKind(skill, {.Type = "debuff", .BuffId = "slow"}).Text(), "frost");
    EXPECT_EQ(ResolvePlayerSkillEffectKind(skill, {.Type = "debuff", .BuffId = "armor_break"}).Text(), "pierce");
    // An energy effect has no kind, and an effect without a kind is not queued.
    EXPECT_FALSE(ResolvePlayerSkillEffectKind(skill, {.Type = "energy"}));
    EXPECT_EQ(ResolvePlayerSkillEffectKind(skill, {.Type = "heal"}).Text(), "holy");
    // The name can override the type of the effect: a heal is holy by default, but 嗜血 in the name
    // makes it blood.
    EXPECT_EQ(ResolvePlayerSkillEffectKind({.Name = "嗜血斩"}, {.Type = "heal"}).Text(), "blood");
    EXPECT_EQ(ResolvePlayerSkillEffectKind(skill, {.Type = "buff", .BuffId = "taunt"}).Text(), "shield");
    EXPECT_EQ(ResolvePlayerSkillEffectKind(skill, {.Type = "dot", .BuffId = "burn"}).Text(), "fire");

    EXPECT_EQ(ResolveEnemySkillEffectKind(GetEnemySkill("e_shield_bash")).Text(), "impact");
    EXPECT_EQ(ResolveEnemySkillEffectKind(GetEnemySkill("e_soul_harvest")).Text(), "shadow");
    EXPECT_EQ(ResolveEnemySkillEffectKind(GetEnemySkill("e_heal_self")).Text(), "holy");
    EXPECT_EQ(ResolveEnemySkillEffectKind(GetEnemySkill("e_attack")).Text(), "slash");
}

}  // namespace
}  // namespace zuvazoved::test
