/*
 * Runs general layout checks over the prepared states of the screen walk, and compares where
 * chosen controls stand in pairs of states. Each check builds a game of its own and brings it to
 * the state by name, so no state inherits anything from another. A state added to ScreenStates()
 * is checked by EveryScreen without a change here, while MainControls covers the pairs listed at
 * its instantiation.
 */
#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "support/app/screen_states.h"

namespace zuvazoved::test {
namespace {

using testing::IsEmpty;

class EveryScreen : public testing::TestWithParam<ScreenState> {};

TEST_P(EveryScreen, ReadsWellAndOffersAWayOn) {
    GameOnStage world;
    PrepareScreenState(world, GetParam());
    EXPECT_THAT(world.log.errors, IsEmpty());
    EXPECT_THAT(world.driver.OverflowingTexts(), IsEmpty());
    std::vector<std::string> truncated = world.driver.TruncatedTexts();
    // A state may name one element whose text is allowed to be cut. With the name Title, reports
    // containing "/Title: " are dropped, while "/SubTitle: " still fails. Without a name nothing
    // is filtered.
    if (!GetParam().cutToFit.empty()) {
        std::erase_if(truncated, [](const std::string& text) {
            return text.find(fmt::format("/{}: ", GetParam().cutToFit)) != std::string::npos;
        });
    }
    EXPECT_THAT(truncated, IsEmpty());
    EXPECT_THAT(world.driver.BadlyWrappedTexts(), IsEmpty());
    for (const std::string& text : world.driver.VisibleTexts()) {
        EXPECT_EQ(world.driver.MissingGlyphs(text), "") << text;
    }
    // About 7 mm on a phone, the least that both phone platforms ask of a tap target.
    constexpr float FingerTip = 110;
    EXPECT_THAT(world.driver.SmallControls(FingerTip), IsEmpty());
    // A state that waits is held to the opposite rule: it must offer no tappable control at all.
    if (!GetParam().waitsWithoutControls) {
        EXPECT_THAT(world.driver.TappableControls(), testing::Not(IsEmpty()));
    } else {
        EXPECT_THAT(world.driver.TappableControls(), IsEmpty()) << "nothing gets past a screen that waits";
    }
}

TEST_P(EveryScreen, TapsGoWhereTheEyeSays) {
    GameOnStage world;
    PrepareScreenState(world, GetParam());
    EXPECT_THAT(world.driver.MarginsOverOthers(), IsEmpty());
    // A remove badge on a slot, say, leaves the slot's face to the slot.
    EXPECT_THAT(world.driver.InnerControlsOver(0.2f), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(States, EveryScreen, testing::ValuesIn(ScreenStates().begin(), ScreenStates().end()),
                         [](const testing::TestParamInfo<ScreenState>& state) {
                             // The state's name becomes part of the test's name, so it must be
                             // unique and made of letters, digits and underscores, as GoogleTest
                             // demands.
                             return std::string(state.param.name);
                         });

/// The main controls of a page stand where the thumb learnt them, however full the page.
struct SamePlaces {
    // Both are names from ScreenStates(). The sparse one also names the test, so two pairs cannot
    // share it.
    std::string_view sparse;
    std::string_view crowded;
    std::vector<std::string_view> controls;
};

class MainControls : public testing::TestWithParam<SamePlaces> {};

std::optional<engine::Rect> BoxIn(std::string_view stateName, std::string_view path) {
    const auto state = std::ranges::find(ScreenStates(), stateName, &ScreenState::name);
    // ASSERT_NE cannot be used here, as it returns without a value; the expectation records the
    // failure and the check after it leaves before the end iterator is read.
    EXPECT_NE(state, ScreenStates().end()) << stateName;
    if (state == ScreenStates().end()) {
        return std::nullopt;
    }
    GameOnStage world;
    PrepareScreenState(world, *state);
    return world.driver.CanvasBox(path);
}

TEST_P(MainControls, HoldTheirPlaces) {
    for (const std::string_view control : GetParam().controls) {
        const std::optional<engine::Rect> sparse = BoxIn(GetParam().sparse, control);
        const std::optional<engine::Rect> crowded = BoxIn(GetParam().crowded, control);
        // A control absent from either state stops the test here, before the boxes are
        // dereferenced.
        ASSERT_TRUE(sparse && crowded) << control << " is on both";
        // Comparing both corners holds the size as well as the place. A box from 100 to 200 that
        // now reaches 202 fails at its max, though its min has not moved.
        for (const auto& [a, b] : {std::pair(sparse->min, crowded->min), std::pair(sparse->max, crowded->max)}) {
            EXPECT_NEAR(a.x, b.x, 1) << control;
            EXPECT_NEAR(a.y, b.y, 1) << control;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Pages, MainControls,
    testing::Values(
        SamePlaces{"floor_event",
                   "floor_event_crowded",
                   {"SkipBoss", "ReincarnateBtn", "QuickSettings", "QuickSelect", "FooterBag", "FooterBack"}},
        SamePlaces{"talent_pick",
                   "talent_pick_floor_awakening",
                   {"TalentCard0/SelectButton", "TalentCard1/SelectButton", "TalentCard2/SelectButton"}},
        SamePlaces{"class_select",
                   "class_select_crowded",
                   {"ClassCard0/SelectButton", "ClassCard5/SelectButton", "BackAction", "天赋Nav", "战斗Nav"}},
        SamePlaces{"combat", "combat_crowded", {"Action0", "Item0", "CombatQuickBattle"}},
        SamePlaces{"talent_confirm",
                   "talent_confirm_crowded",
                   {"AdExtraTalentButton", "RerollTalentsButton", "ContinueToClassButton"}},
        SamePlaces{"main_city",
                   "main_city_crowded",
                   {"MainCityBack", "MainCitySettings", "MainCityGrowth", "MainCityTalent", "MainCityDepart"}}),
    [](const testing::TestParamInfo<SamePlaces>& pair) { return std::string(pair.param.sparse); });

}  // namespace
}  // namespace zuvazoved::test
