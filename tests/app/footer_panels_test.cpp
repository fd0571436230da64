// The footer panels and the tavern as the game object shows them on the floor-event page, driven by taps alone.
#include <cmath>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "support/app/game_on_stage.h"
#include "support/app/panel_screen_states.h"
#include "support/app/screen_states.h"

namespace zuvazoved::test {
namespace {

/// Where the control shows on the canvas once the stage is laid out, to the unit, as the player's thumb finds it.
engine::Rect PlaceOnScreen(GameOnStage& world, std::string_view path) {
    world.stage.Layout();
    const engine::Element* element = world.driver.Find(path);
    if (!element) {
        return {};
    }
    const engine::Rect box = element->CanvasTransform().Apply(element->Bounds());
    const auto unit = [](engine::Vec2 point) { return engine::Vec2{std::round(point.x), std::round(point.y)}; };
    return {unit(box.min), unit(box.max)};
}

TEST(FooterPanelsOnStage, HireAMercenaryThenMoveAndDismissItFromItsPanel) {
    GameOnStage world;
    world.Start();
    PrepareTavernPopup(world);
    Game& game = world.GetGame();
    game.host.Render();

    ASSERT_TRUE(world.driver.Tap("TavernPopup/MercCard2/MercHire"));
    ASSERT_TRUE(world.driver.Tap("FooterMercenary"));
    EXPECT_EQ(world.driver.TextOf("FeatureCard/FeatureTitle"), "🗡️ 佣兵管理");
    EXPECT_EQ(world.driver.TextOf("MercUnit0/MercUnitName"), "⚔️ #1 🏹 风行者  [精良]");
    EXPECT_THAT(world.driver.TextOf("EventFeedback"), testing::HasSubstr("已招募佣兵【风行者】。"));

    ASSERT_TRUE(world.driver.Tap("MercUnit0/MercDismissBtn"));
    EXPECT_TRUE(game.character.hiredMercenaries.empty());
    EXPECT_FALSE(world.driver.IsShown("MercUnit0"));
    EXPECT_THAT(world.log.errors, testing::IsEmpty());
}

TEST(FooterPanelsOnStage, ADropIsComparedAndWornBeforeTheEventGoesOn) {
    GameOnStage world;
    world.Start();
    PrepareEquipmentComparison(world);
    Game& game = world.GetGame();
    game.host.Render();

    EXPECT_THAT(world.driver.TextOf("PendingEquipDiff"), testing::StartsWith("属性变化: "));
    ASSERT_TRUE(world.driver.Tap("FooterBag"));
    EXPECT_EQ(game.shell.footerMessage, "请先选择新装备或丢弃。");
    EXPECT_TRUE(world.driver.IsShown("PendingEquipmentComparePanel"));
    ASSERT_TRUE(world.driver.Tap("PendingEquipButton"));
    EXPECT_EQ(game.character.equippedItemBySlot[EquipSlot("weapon")], "eq_60");
    EXPECT_FALSE(world.driver.IsShown("FeatureCard"));
    EXPECT_THAT(world.log.errors, testing::IsEmpty());
}

TEST(FooterPanelsOnStage, TheDecisionOnADropWaitsAtTheSamePlaceHoweverLongTheComparison) {
    const auto decisionPlace = [](void (*prepare)(GameOnStage&)) {
        GameOnStage world;
        world.Start();
        prepare(world);
        world.GetGame().host.Render();
        return std::pair{PlaceOnScreen(world, "PendingEquipButton"), PlaceOnScreen(world, "PendingDiscardButton")};
    };
    const auto shortComparison = decisionPlace(PrepareEquipmentComparison);
    EXPECT_FALSE(shortComparison.first.IsEmpty());
    EXPECT_EQ(decisionPlace(PrepareCrowdedEquipmentComparison), shortComparison);
}

// A potion used from the bag shows what it restored at once, on the floor's HP bar above the card.
TEST(FooterPanelsOnStage, EveryPanelLeavesTheHitPointBarInSight) {
    int panels = 0;
    for (const ScreenState& state : ScreenStates()) {
        if (!state.name.starts_with("panel_")) {
            continue;
        }
        ++panels;
        GameOnStage world;
        PrepareScreenState(world, state);
        world.stage.Layout();
        const engine::Element* row = world.driver.Find("HpLabel")->Parent();
        const engine::Rect box = row->CanvasTransform().Apply(row->Bounds());
        int covered = 0;
        for (const float x : {0.02f, 0.3f, 0.6f, 0.98f}) {
            for (const float y : {0.05f, 0.5f, 0.95f}) {
                const engine::Element* shown = world.stage.GetPointer().ElementAt(box.At({x, y}));
                while (shown && shown->name != "StatusCard") {
                    shown = shown->Parent();
                }
                covered += shown == nullptr;
            }
        }
        EXPECT_EQ(covered, 0) << state.name << " covers the row of 生命";
    }
    EXPECT_GT(panels, 0);
}

// Every tap on a stat redraws the card, and a redraw resets scrolling: the rows must all show without any, so that
// none jumps away from under the thumb after a tap.
TEST(FooterPanelsOnStage, EveryStatAndItsButtonsShowWithoutScrolling) {
    GameOnStage world;
    world.Start();
    PrepareCrowdedAbilityPanel(world);
    world.GetGame().host.Render();

    for (const char* key : {"hp", "atk", "matk", "def", "spd"}) {
        for (const char* button : {"AddOne", "AddFive", "EnterOne"}) {
            const std::string path = fmt::format("ApRow{}/{}", key, button);
            const engine::Element* control = world.driver.Find(path);
            ASSERT_NE(control, nullptr) << path;
            EXPECT_EQ(world.stage.GetPointer().ControlAt(PlaceOnScreen(world, path).Center()), control) << path;
        }
    }
    EXPECT_NE(world.stage.GetPointer().ControlAt(PlaceOnScreen(world, "AbilityCommitAll").Center()), nullptr);
}

}  // namespace
}  // namespace zuvazoved::test
