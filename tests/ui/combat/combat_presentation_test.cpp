/*
 * Checks the way from the queued combat texts and effects to the slots on the cards. Rules code
 * queues an event under a target key, a render hands it to the card of that target and empties the
 * queue, and the tests read which slots animate. The last test looks at the template alone, for
 * the slots that this way relies on.
 */
#include "ui/combat/combat_presentation.h"

#include <gmock/gmock.h>

#include "combat_fixture.h"
#include "rules/battle/presentation_queues.h"
#include "ui/binding/lookup.h"
#include "ui/combat/effect_slot_views.h"

namespace zuvazoved::test {
namespace {

struct CombatPresentation : CombatPageFixture {
    void SetUp() override { EnterFight(); }

    /// The numbers of the slots below the card's anchor that play now.
    std::vector<int> PlayingSlots(std::string_view card, std::string_view anchor, std::string_view prefix) {
        std::vector<int> playing;
        // Slot names repeat on every card, so the search goes down to the card first and then to
        // its own anchor.
        const engine::Element* found = ui::FindDirectChild(ui::FindDescendant(Page(), card), anchor);
        for (int slot = 0; slot < 4; ++slot) {
            const engine::Element* element = ui::FindDirectChild(found, fmt::format("{}{}", prefix, slot));
            const engine::Behaviour* view = element ? element->GetBehaviour() : nullptr;
            // A slot counts when it is both active and animating. A missing slot is passed over
            // here and shows up as a number absent from the expected list.
            if (view && view->IsAnimating() && element->active) {
                playing.push_back(slot);
            }
        }
        return playing;
    }

    std::vector<int> PlayingTexts(std::string_view card) {
        return PlayingSlots(card, "CombatFloatAnchor", "FloatSlot");
    }
};

TEST_F(CombatPresentation, EachCardPlaysTheFourOldestOfItsTextsAndTheQueueEmpties) {
    // Six texts, -0 to -5, meet four slots: slot 3 shows -3, while -4 and -5 are dropped and do
    // not wait for the next render.
    for (int hit = 0; hit < 6; ++hit) {
        QueueCombatFloatingText(game, GetEnemyTargetKey(0), fmt::format("-{}", hit), "damage");
    }
    QueueCombatFloatingText(game, PlayerTargetKey, "+5", "heal");
    Rebind();
    EXPECT_THAT(PlayingTexts("cb_enemy_1"), testing::ElementsAre(0, 1, 2, 3));
    EXPECT_THAT(PlayingTexts("CombatPlayerCard"), testing::ElementsAre(0));
    EXPECT_EQ(driver.TextOf("cb_enemy_1/FloatSlot3"), "-3");
    EXPECT_TRUE(game.battle.pendingCombatFloatingTexts.empty());
}

TEST_F(CombatPresentation, EffectsPlayOnTheCardOfTheirTargetAndNotOnHiddenOnes) {
    // Three mercenaries are hired but the page has cards for 0 and 1, so roster index 2 is a valid
    // target without a card.
    Hire("铁壁");
    Hire("夜影");
    Hire("替补");
    QueueCombatSkillEffect(game, GetMercenaryTargetKey(1), "fire");
    QueueCombatSkillEffect(game, GetMercenaryTargetKey(2), "fire");
    QueueCombatSkillEffect(game, GetEnemyTargetKey(2), "stun");
    Rebind();
    EXPECT_THAT(PlayingSlots("CombatMercCard1", "CombatSkillEffectAnchor", "SkillEffectSlot"), testing::ElementsAre(0));
    const auto* view = ui::FindDescendant(ui::FindDescendant(Page(), "CombatMercCard1"), "SkillEffectSlot0")
                           ->GetBehaviour<ui::CombatSkillEffectSlotView>();
    // Index 0 is the main graphic and 1 and 2 are its accents. The null check must stop the test
    // here, as the next line dereferences the result.
    ASSERT_NE(view->ActiveEffect(0), nullptr);
    EXPECT_EQ(view->ActiveEffect(0)->name, "FireEffect");
    EXPECT_EQ(view->ActiveEffect(1)->name, "ImpactEffect");
    EXPECT_EQ(view->ActiveEffect(2)->name, "MagicEffect");
    EXPECT_TRUE(game.battle.pendingCombatSkillEffects.empty()) << "the benched mercenary's effect is dropped";
}

TEST(CombatPageTemplate, EveryCardHasFourStaggeredSlotsOfEachSortThatLetTapsThrough) {
    const engine::Element* page = GameAssetLibrary().FindTemplate(ui::PagePrefabs{}.combatPagePrefab);
    ASSERT_NE(page, nullptr);
    for (const char* card :
         {"CombatPlayerCard", "CombatMercCard0", "CombatMercCard1", "cb_enemy_1", "cb_enemy_2", "cb_enemy_3"}) {
        for (const auto& [anchor, prefix] :
             {std::pair{"CombatFloatAnchor", "FloatSlot"}, std::pair{"CombatSkillEffectAnchor", "SkillEffectSlot"}}) {
            const engine::Element* found = ui::FindDirectChild(ui::FindDescendant(page, card), anchor);
            ASSERT_NE(found, nullptr) << card << " " << anchor;
            // An anchor that took taps would catch those meant for the card beneath it.
            EXPECT_FALSE(found->takesTaps) << card << " " << anchor;
            std::vector<engine::Vec2> positions;
            for (int slot = 0; slot < 4; ++slot) {
                const engine::Element* element = ui::FindDirectChild(found, fmt::format("{}{}", prefix, slot));
                ASSERT_NE(element, nullptr) << card << " " << prefix << slot;
                EXPECT_FALSE(element->active) << "a slot waits, inactive, until something plays there";
                EXPECT_NE(element->GetBehaviour(), nullptr);
                positions.push_back(element->placement.AnchoredPosition());
            }
            // Each pair is compared once, six pairs for four slots. Two slots at one position
            // would draw texts or bursts of the same render on top of each other.
            for (std::size_t a = 0; a < positions.size(); ++a) {
                for (std::size_t b = a + 1; b < positions.size(); ++b) {
                    EXPECT_NE(positions[a], positions[b]) << card << " " << prefix << a << " and " << b;
                }
            }
        }
    }
}

}  // namespace
}  // namespace zuvazoved::test
