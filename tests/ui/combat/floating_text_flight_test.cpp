#include <algorithm>
#include <array>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "combat_fixture.h"
#include "engine/text/typesetter.h"
#include "rules/battle/presentation_queues.h"
#include "ui/binding/lookup.h"
#include "ui/combat/combat_presentation.h"
#include "ui/combat/effect_slot_views.h"

namespace zuvazoved::test {
namespace {

using testing::IsEmpty;

constexpr std::array<std::string_view, 6> CardNames = {"cb_enemy_1",       "cb_enemy_2",      "cb_enemy_3",
                                                       "CombatPlayerCard", "CombatMercCard0", "CombatMercCard1"};

/// What a floating text may fly over, by the name that the template gives a card's text: an icon or a portrait on
/// any card, a stat label only on the narrow cards of a full party, and nothing else.
enum class UnderAText { Never, OnANarrowCard, Anywhere };

UnderAText MayGoUnderAText(std::string_view name) {
    if (name.ends_with("Icon") || name == "StatSign") {
        return UnderAText::Anywhere;
    }
    return name.ends_with("Label") ? UnderAText::OnANarrowCard : UnderAText::Never;
}

bool Apart(const engine::Rect& a, const engine::Rect& b) {
    return a.max.x < b.min.x || b.max.x < a.min.x || a.max.y < b.min.y || b.max.y < a.min.y;
}

/// How far apart two boxes stand along the axis that parts them most.
float GapBetween(const engine::Rect& a, const engine::Rect& b) {
    return std::max({b.min.x - a.max.x, a.min.x - b.max.x, b.min.y - a.max.y, a.min.y - b.max.y});
}

/// Plays what one render queued over the cards and checks every frame from the pop to the fade.
struct FloatingTextFlight : CombatPageFixture {
    /// The page's own padding at its sides, which no text crosses.
    static constexpr engine::Vec2 PageMargin{24, 36};

    void SetUp() override { EnterFight(); }

    void EnterBossFight() {
        game.run.floorEvents.assign(1, TowerEventData{.Id = "evt_test", .Type = "boss"});
        game.run.currentEventIndex = 0;
    }

    static engine::Rect RectOf(const engine::Element* element) {
        return element->CanvasTransform().Apply(element->Bounds());
    }

    /// What a text draws: its laid-out lines, placed in its box as the text is aligned, and its outline around them.
    engine::Rect ShownTextOf(const engine::Element* element) {
        const engine::Rect box = element->Bounds();
        const auto shaped = stage.Assets().GetTypesetter().Shape(element->text->value, *element->text, box.Size());
        const engine::Vec2 min = box.min + (box.Size() - shaped->size) * engine::ToFraction(element->text->alignment);
        const float outline = element->text->strokeColor ? element->text->strokeWidth : 0;
        return element->CanvasTransform().Apply(
            engine::Rect{min - engine::Vec2{outline, outline}, min + shaped->size + engine::Vec2{outline, outline}});
    }

    struct Covered {
        std::string what;
        engine::Rect shown;
    };

    /// The texts and the badge of a card that no floating text may cover.
    std::vector<Covered> WhatMustStayInSight(const engine::Element& card, bool narrow) {
        std::vector<Covered> kept;
        const std::function<void(const engine::Element&)> visit = [&](const engine::Element& element) {
            if (!element.IsActiveInHierarchy() || element.name == "CombatFloatAnchor") {
                return;
            }
            const UnderAText under = MayGoUnderAText(element.name);
            if (element.text && !element.text->value.empty() &&
                (under == UnderAText::Never || (under == UnderAText::OnANarrowCard && !narrow))) {
                kept.push_back({fmt::format("{} \"{}\"", element.name, element.text->value), ShownTextOf(&element)});
            }
            if (element.name.ends_with("_BossBadge")) {
                kept.push_back({element.name, RectOf(&element)});
            }
            for (const auto& child : element.Children()) {
                visit(*child);
            }
        };
        visit(card);
        return kept;
    }

    /// Where a card's bursts may play: within it, and on an enemy's card over its name and under a boss's badge.
    engine::Rect RoomOfBursts(const engine::Element& card) {
        engine::Rect room = RectOf(&card);
        const std::string name(card.name);
        if (const engine::Element* enemyName = ui::FindDescendant(&card, name + "_Name")) {
            room.min.y = RectOf(enemyName).max.y;
        }
        if (const engine::Element* badge = ui::FindDescendant(&card, name + "_BossBadge");
            badge && badge->IsActiveInHierarchy()) {
            room.max.y = RectOf(badge).min.y;
        }
        return room;
    }

    /// An enemy's text stays within its card. A party card's text stays within its card or over the bare page
    /// beside it: within the page's margins, and off the enemies' panel, the other cards, the log and the controls.
    void ExpectWithinItsRoom(const engine::Rect& shown, const engine::Element& card, const std::string& what) {
        const bool enemy = card.name.starts_with("cb_enemy");
        const engine::Rect page = RectOf(Page());
        const engine::Rect room = enemy ? RectOf(&card) : engine::Rect{page.min + PageMargin, page.max - PageMargin};
        EXPECT_TRUE(shown.min.x >= room.min.x && shown.max.x <= room.max.x && shown.min.y >= room.min.y &&
                    shown.max.y <= room.max.y)
            << what << " leaves its room";
        if (enemy) {
            return;
        }
        for (const std::string_view other : {"CombatEnemyPanel", "CombatLogPanel", "CombatControls", "ComboText",
                                             "CombatPlayerCard", "CombatMercCard0", "CombatMercCard1"}) {
            const engine::Element* element = ui::FindDescendant(Page(), other);
            if (other != card.name && element && element->IsActiveInHierarchy()) {
                EXPECT_TRUE(Apart(shown, RectOf(element))) << what << " runs over " << other;
            }
        }
    }

    /// Renders what is queued and follows it to its end. Each text stays within its room and off every other, and
    /// covers nothing that a card must show; each burst stays within its room. No text loses a digit.
    void ExpectAClearFlight(std::string_view fight) {
        std::map<std::string, std::size_t> queued;
        for (const CombatFloatingTextEvent& event : game.battle.pendingCombatFloatingTexts) {
            if (const auto card = ui::GetCombatFloatingTextCardName(game, event.TargetKey)) {
                queued[*card] = std::min<std::size_t>(queued[*card] + 1, ui::CombatFloatingTextSlotsPerTarget);
            }
        }
        Rebind();
        const bool fullParty = driver.IsShown("CombatMercCard1");
        for (int frame = 0; frame <= 62; ++frame) {
            Page()->RebuildLayout();
            for (const std::string_view cardName : CardNames) {
                const engine::Element* card = ui::FindDescendant(Page(), cardName);
                if (!card || !card->IsActiveInHierarchy()) {
                    continue;
                }
                const std::string where = fmt::format("{}, {} at frame {}", fight, cardName, frame);
                const bool narrow = fullParty && !cardName.starts_with("cb_enemy");
                const std::vector<Covered> kept = WhatMustStayInSight(*card, narrow);
                std::vector<engine::Rect> texts;
                for (const auto& slot : ui::FindDirectChild(card, "CombatFloatAnchor")->Children()) {
                    for (const auto& text : slot->Children()) {
                        if (!text->IsActiveInHierarchy() || !text->text) {
                            continue;
                        }
                        const engine::Rect shown = ShownTextOf(text.get());
                        const std::string what = fmt::format("{}: \"{}\"", where, text->text->value);
                        ExpectWithinItsRoom(shown, *card, what);
                        for (const Covered& other : kept) {
                            EXPECT_TRUE(Apart(shown, other.shown)) << what << " covers " << other.what;
                            nearestGap = std::min(nearestGap, GapBetween(shown, other.shown));
                        }
                        for (const engine::Rect& earlier : texts) {
                            EXPECT_TRUE(Apart(shown, earlier)) << what << " touches another text";
                        }
                        texts.push_back(shown);
                    }
                }
                if (frame == 0) {
                    EXPECT_EQ(texts.size(), queued[std::string(cardName)]) << where;
                }
                const engine::Rect burstRoom = RoomOfBursts(*card);
                for (const auto& slot : ui::FindDirectChild(card, "CombatSkillEffectAnchor")->Children()) {
                    const auto* burst = slot->GetBehaviour<ui::CombatSkillEffectSlotView>();
                    ASSERT_NE(burst, nullptr) << where;
                    for (int graphic = 0; graphic < ui::CombatSkillEffectSlotView::BurstSize; ++graphic) {
                        const engine::Element* shown = burst->ActiveEffect(graphic);
                        if (shown && shown->IsActiveInHierarchy()) {
                            const engine::Rect box = RectOf(shown);
                            EXPECT_TRUE(box.min.x >= burstRoom.min.x && box.max.x <= burstRoom.max.x &&
                                        box.min.y >= burstRoom.min.y && box.max.y <= burstRoom.max.y)
                                << where << ": a burst leaves its room";
                        }
                    }
                }
            }
            if (frame == 0) {
                EXPECT_THAT(driver.TruncatedTexts(), IsEmpty()) << fight << ": a wide text shrinks, keeping its digits";
            }
            stage.Animate(1.0f / 60);
        }
    }

    void QueueOnEveryCard(const std::function<void(CombatTargetKey)>& hit) {
        for (int slot = 0; slot < MaxEnemySlots; ++slot) {
            hit(GetEnemyTargetKey(slot));
        }
        hit(PlayerTargetKey);
        for (int rosterIndex = 0; rosterIndex < static_cast<int>(game.character.hiredMercenaries.size());
             ++rosterIndex) {
            hit(GetMercenaryTargetKey(rosterIndex));
        }
    }

    float nearestGap = std::numeric_limits<float>::infinity();
};

TEST_F(FloatingTextFlight, TheCrowdedFightShowsTextsOnEveryCardAndCoversNothingThatTheCardsSay) {
    EnterBossFight();
    FillTheCrowdedFight();
    // The most that one render plays on a card: four crits of the longest figure and four bursts.
    QueueOnEveryCard([&](CombatTargetKey target) {
        for (const SkillEffectKind kind : {SkillEffectKind("fire"), SkillEffectKind("impact"), SkillEffectKind("arrow"),
                                           SkillEffectKind("shadow")}) {
            QueueDamageFloatingText(game, target, CombatNumber(123'456'789), true);
            QueueCombatSkillEffect(game, target, kind);
        }
    });
    ExpectAClearFlight("four crits on every card");

    // A short crit is the tallest text at its pop.
    QueueOnEveryCard([&](CombatTargetKey target) {
        for (int hit = 0; hit < ui::CombatFloatingTextSlotsPerTarget; ++hit) {
            QueueDamageFloatingText(game, target, CombatNumber(4321), true);
        }
    });
    ExpectAClearFlight("four short crits on every card");

    // A turn of every kind of text, at the longest figures.
    QueueOnEveryCard([&](CombatTargetKey target) {
        QueueDamageFloatingText(game, target, CombatNumber(123'456'789), true);
        QueueDamageFloatingText(game, target, CombatNumber::TryParse("1234" + std::string(181, '0')).value(), false);
        QueueHealFloatingText(game, target, CombatNumber(123'456'789));
        if (target == PlayerTargetKey) {
            QueuePlayerEnergyFloatingText(game, 999'999);
        } else if (target == GetMercenaryTargetKey(1)) {
            QueueCombatFloatingText(game, target, "闪避", "dodge");
        } else {
            QueueFloatingText(game, target, "shield", "盾 {}", CombatNumber(123'456'789));
        }
    });
    ExpectAClearFlight("a turn of every kind");
    RecordProperty("nearestGap", fmt::format("{:.1f}", nearestGap));
}

TEST_F(FloatingTextFlight, ALonePlayerTakesEnergyShieldsAndAHealOffItsFiguresAndLabels) {
    game.character.playerHp = game.character.playerMaxHp = 180;
    game.character.playerMp = 98;
    game.character.playerMaxMp = 100;
    QueuePlayerEnergyFloatingText(game, 10);
    QueueFloatingText(game, PlayerTargetKey, "shield", "盾 {}", 6);
    QueueFloatingText(game, PlayerTargetKey, "shield", "盾 {}", 3);
    QueueHealFloatingText(game, PlayerTargetKey, CombatNumber(25));
    QueueDamageFloatingText(game, GetEnemyTargetKey(0), CombatNumber(27), false);
    ExpectAClearFlight("after an enemy turn");
    ASSERT_EQ(driver.TextOf("CombatPlayerCard/HPBarFrame"), "180/180");

    // At the largest numbers, against a lone boss whose card spans the panel.
    EnterBossFight();
    FillTheCrowdedFight();
    game.battle.enemies[1] = game.battle.enemies[2] = {};
    game.character.hiredMercenaries.clear();
    for (const CombatTargetKey target : {GetEnemyTargetKey(0), PlayerTargetKey}) {
        for (int hit = 0; hit < ui::CombatFloatingTextSlotsPerTarget; ++hit) {
            QueueDamageFloatingText(game, target, CombatNumber(123'456'789), true);
            QueueCombatSkillEffect(game, target, "slash");
        }
    }
    ExpectAClearFlight("four crits against a lone boss");
    RecordProperty("nearestGap", fmt::format("{:.1f}", nearestGap));
}

TEST_F(FloatingTextFlight, AHighFloorsBossAndItsReinforcementsFightAPartyOfTwoAtTheLargestNumbers) {
    EnterBossFight();
    FillTheCrowdedFight();
    game.run.runFloor = 99;
    // Its stats take two lines, which lifts its name into the room of what a hit plays.
    game.battle.enemies[0].def = 123'456'789;
    game.character.hiredMercenaries.pop_back();
    const CombatNumber huge = CombatNumber::TryParse("1234" + std::string(181, '0')).value();
    QueueOnEveryCard([&](CombatTargetKey target) {
        QueueDamageFloatingText(game, target, huge, true);
        QueueDamageFloatingText(game, target, CombatNumber(1'234'567'890), false);
        QueueHealFloatingText(game, target, CombatNumber(123'456'789));
        QueueShieldGainFloatingText(game, target, CombatNumber(987'654'321));
    });
    ExpectAClearFlight("a party of two");
    ASSERT_TRUE(driver.IsShown("CombatMercCard0"));
    ASSERT_FALSE(driver.IsShown("CombatMercCard1"));
    RecordProperty("nearestGap", fmt::format("{:.1f}", nearestGap));
}

}  // namespace
}  // namespace zuvazoved::test
