#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "core/floors.h"
#include "core/promotion.h"
#include "core/talent_rolls.h"
#include "rules/character/player_stats.h"
#include "support/app/game_as_scene.h"
#include "support/app/screen_states.h"
#include "support/core/run_fixture.h"

namespace zuvazoved::test {
namespace {

using engine::Rect;
using engine::Vec2;

/// Where a control lies in a state of the screen walk, on a stage of its own.
Rect BoxIn(std::string_view stateName, std::string_view path) {
    GameOnStage world;
    const auto state = std::ranges::find(ScreenStates(), stateName, &ScreenState::name);
    EXPECT_NE(state, ScreenStates().end()) << stateName;
    PrepareScreenState(world, *state);
    const std::optional<Rect> box = world.driver.CanvasBox(path);
    EXPECT_TRUE(box) << stateName << " " << path;
    return box.value_or(Rect{});
}

/// The game as it ships, tapped through hit testing while the frames run on a clock that moves in steps.
struct TapsThatKeepComing : testing::Test {
    GameOnStage world;
    GameAsScene scene{world};
    engine::FrameLoop loop{world.stage, world.scheduler, world.audio, scene};

    void SetUp() override { loop.RunFrame(); }

    Game& GetGame() { return world.GetGame(); }

    /// A warrior on floor 4, standing on its boss, who ends any fight with one blow.
    void StandOnTheBossOfFloorFour(bool promoted) {
        Game& game = GetGame();
        StartRunWithClass(game, 0);
        game.run.runFloor = 4;
        game.run.currentEventIndex = static_cast<int>(game.run.floorEvents.size()) - 1;
        ASSERT_EQ(game.run.floorEvents.back().Type, "boss");
        game.character.promoted = promoted;
        if (promoted) {
            game.character.promotedClassId = GetPromotionOptionsForCurrentClass(game).front().ClassId;
        }
        game.character.eventStatBonuses[StatKey("atk")] = CombatNumber::Parse("1" + std::string(60, '0'));
        RecalculatePlayerStatsAfterTalentChange(game);
        game.shell.currentPage = ScreenPage::FloorEvent;
        game.host.Render();
        Wait(2);
    }

    /// Lets the time pass as the window does, running each frame that falls due.
    void Wait(double seconds) {
        const double end = world.clock.RealtimeSinceStartup() + seconds;
        for (double now = world.clock.RealtimeSinceStartup(); now < end - 1e-6;
             now = world.clock.RealtimeSinceStartup()) {
            const std::optional<engine::Duration> due = loop.TimeUntilDue();
            const double step = due ? std::clamp(engine::ToSeconds(*due), 1e-3, end - now) : end - now;
            world.clock.Advance(step);
            loop.RunFrame();
        }
    }

    /// Taps the point every `every` seconds for `seconds`.
    void TapEvery(Vec2 point, double every, double seconds) {
        for (double passed = 0; passed < seconds; passed += every) {
            world.driver.TapAt(point);
            Wait(every);
        }
    }
};

// A player clears floors by tapping 快速选择 over and over; the victory card comes up under that finger, and under
// it in turn the floor's awakening, or the promotion. Taps that keep coming must choose neither.
class TapsOnOneSpot : public TapsThatKeepComing, public testing::WithParamInterface<double> {
protected:
    /// Where 快速选择 of the floor page, the victory card and the third pick of an awakening overlap.
    static Vec2 SpotOfAllThree() {
        const Rect spot = BoxIn("floor_event", "QuickSelect")
                              .Intersection(BoxIn("combat_won", "Action0"))
                              .Intersection(BoxIn("talent_pick_floor_awakening", "TalentCard2/SelectButton"));
        EXPECT_FALSE(spot.IsEmpty());
        return spot.Center();
    }
};

TEST_P(TapsOnOneSpot, AwakenNoTalentUntilTheyPause) {
    const double every = GetParam();
    const Vec2 spot = SpotOfAllThree();
    StandOnTheBossOfFloorFour(true);
    Game& game = GetGame();
    const int awakened = static_cast<int>(game.character.selectedTalents.size());

    TapEvery(spot, every, 8);
    ASSERT_EQ(game.shell.currentPage, ScreenPage::Talent) << "the fight was won and continued";
    ASSERT_TRUE(game.run.floorTalentPickActive);
    EXPECT_EQ(game.run.floorTalentPickFloor, 5);
    EXPECT_EQ(game.character.selectedTalents.size(), awakened) << "no talent is awakened unread";

    // Taps that keep coming elsewhere on the page count as well.
    const std::optional<Rect> title = world.driver.CanvasBox("TalentTitle");
    ASSERT_TRUE(title);
    TapEvery(title->Center(), every, 2);
    world.driver.TapAt(spot);
    EXPECT_EQ(game.character.selectedTalents.size(), awakened);

    Wait(1.5);
    const std::string third(GetCurrentTalentOptions(game).at(2).Name);
    world.driver.TapAt(spot);
    EXPECT_FALSE(game.run.floorTalentPickActive) << "one tap after a pause awakens at once";
    ASSERT_EQ(game.character.selectedTalents.size(), awakened + 1);
    EXPECT_EQ(game.character.selectedTalents.back().Name, third);

    // The floor's first event opens under the same finger, and waits as well.
    ASSERT_EQ(game.shell.currentPage, ScreenPage::FloorEvent);
    const RunState run = game.run;
    const CharacterState character = game.character;
    Wait(every);
    ASSERT_TRUE(world.driver.Tap("OptBtn0"));
    EXPECT_TRUE(game.run == run && game.character == character) << "the first event is not chosen unread";
}

TEST_P(TapsOnOneSpot, ChooseNoPromotionUntilTheyPause) {
    const double every = GetParam();
    const Vec2 spot = SpotOfAllThree();
    StandOnTheBossOfFloorFour(false);
    Game& game = GetGame();

    TapEvery(spot, every, 8);
    ASSERT_TRUE(game.run.promotionPopupOpen) << "the fight was won and continued";
    EXPECT_FALSE(game.character.promoted);

    // The spot lies just below the popup's choices, so those taps alone reach none of them; taps that go on over a
    // choice are what its hold is for.
    const std::optional<Rect> choice = world.driver.CanvasBox("PromotionOption1/PromotionChoose");
    ASSERT_TRUE(choice);
    TapEvery(choice->Center(), every, 4);
    EXPECT_TRUE(game.run.promotionPopupOpen);
    EXPECT_FALSE(game.character.promoted) << "no promotion is chosen unread";

    Wait(1.5);
    world.driver.TapAt(choice->Center());
    EXPECT_TRUE(game.character.promoted) << "one tap after a pause chooses at once";
    EXPECT_EQ(game.character.promotedClassId, GetPromotionOptionsForCurrentClass(game).at(1).ClassId);
}

// About every half second, and a finger that stalls for nearly a second between taps.
INSTANTIATE_TEST_SUITE_P(Cadences, TapsOnOneSpot, testing::Values(0.3, 0.5, 0.9),
                         [](const testing::TestParamInfo<double>& cadence) {
                             return fmt::format("Every{}ms", std::lround(cadence.param * 1000));
                         });

}  // namespace
}  // namespace zuvazoved::test
