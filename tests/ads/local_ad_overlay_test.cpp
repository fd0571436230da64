/*
 * Plays the local test ad on a real stage and checks what the player sees and can tap. A request
 * goes through the manager to the local SDK, which drives the overlay; the tests then look up
 * elements by name, tap them, and read the outcome texts and the reward count. Layout has to run
 * before positions are read or a tap is made.
 */
#include "ads/local/local_ad_overlay.h"

#include <gmock/gmock.h>

#include "ads/local/local_ad_sdk.h"
#include "ads/reward_request.h"
#include "ads/start_up.h"
#include "support/base/captured_log.h"
#include "support/base/memory_file_store.h"
#include "support/base/temporary_folder.h"
#include "support/engine/driven_frames.h"

namespace zuvazoved::ads {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

/// An asset folder with nothing in it: the overlay is built by code.
std::filesystem::path EmptyAssets(const test::TemporaryFolder& folder) {
    std::filesystem::create_directories(folder.Path() / "templates");
    return folder.Path();
}

struct LocalAdOnStage : testing::Test, test::DrivenFrames {
    LocalAdOnStage() {
        deliverDue = [this] { sdk.DeliverDue(); };
        sdk.SetScreen(&overlay);
        // Gives the SDK time to start and to load an ad, so that a test's first request can be
        // shown at once.
        Advance(2s);
    }

    // Takes the overlay away while it and the SDK both still exist: this body runs before the
    // members are destroyed.
    ~LocalAdOnStage() override { sdk.SetScreen(nullptr); }

    void Request() {
        RequestReward(*manager, game,
                      {.scene = "reincarnation_result_double",
                       .rewardedAction = [this] { return ++rewards, true; },
                       .finished = [this](const std::string& text) { outcomes.push_back(text); }});
    }

    engine::Element* Shown(std::string_view name) {
        engine::Element* found = stage.Overlay().Find(name);
        // An element that exists but is hidden, itself or through a parent, counts as not shown.
        return found && found->IsActiveInHierarchy() ? found : nullptr;
    }

    // Empty when the element is not shown. One that is shown must have a text.
    std::string TextOf(std::string_view name) { return Shown(name) ? Shown(name)->text->value : ""; }

    void Tap(engine::Vec2 point) {
        stage.Layout();
        stage.GetPointer().Press(point);
        stage.GetPointer().Release(point);
    }

    void TapOn(std::string_view name) {
        stage.Layout();
        // The element must be on screen, since a missing one is not checked for here.
        Tap(Shown(name)->Bounds().Center());
    }

    test::CapturedLog log;
    // The order matters from here on: each member is built from ones above it, and destruction
    // runs the other way, so the manager goes before the SDK it uses.
    test::TemporaryFolder folder;
    engine::AssetLibrary assets{EmptyAssets(folder)};
    engine::Stage stage{assets};
    LocalAdOverlay overlay{stage};
    test::MemoryFileStore files;
    Preferences preferences{files};
    LocalAdSdk sdk{scheduler, engine::Pace::Lockstep};
    std::unique_ptr<AdManager> manager = PreloadRewardedAdsOnAppStart(sdk, files, preferences, scheduler);
    engine::TaskScope game{scheduler};
    int rewards = 0;
    std::vector<std::string> outcomes;
};

TEST_F(LocalAdOnStage, CoversTheScreenMarkedAsALocalTestAdAndCountsDownToItsReward) {
    Request();
    ASSERT_NE(Shown("LocalAdScreen"), nullptr);
    EXPECT_EQ(TextOf("Title"), "📺 本地测试广告");
    EXPECT_THAT(TextOf("Countdown"), testing::StartsWith("5 秒后获得奖励"));
    stage.Layout();
    EXPECT_EQ(Shown("LocalAdScreen")->Bounds(), engine::CanvasRect);
    EXPECT_GE(Shown("CloseButton")->Bounds().Height(), 100);

    Advance(3s);
    // Three of the five seconds have passed.
    EXPECT_THAT(TextOf("Countdown"), testing::StartsWith("2 秒"));
    Advance(2s);
    EXPECT_EQ(Shown("LocalAdScreen"), nullptr);
    EXPECT_THAT(outcomes, ElementsAre("广告已完整观看，奖励已发放"));
    EXPECT_EQ(rewards, 1);
}

TEST_F(LocalAdOnStage, TheCloseButtonEndsItEarlyWithoutARewardAndTheShadeSwallowsOtherTaps) {
    int gameTaps = 0;
    engine::Element& pageButton = stage.Canvas().AddChild("PageButton");
    pageButton.image.emplace();
    pageButton.button = engine::Button{.onClick = [&] { ++gameTaps; }};

    Request();
    // A point away from the close button: the page below must not receive the tap, and the ad must
    // stay open.
    Tap({540, 300});
    EXPECT_EQ(gameTaps, 0);
    ASSERT_NE(Shown("LocalAdScreen"), nullptr);

    stage.ClearScene();  // a scene reload leaves the ad on screen
    Advance(1s);
    TapOn("CloseButton");
    // The overlay is gone as soon as it is tapped, while the outcome is looked for only after more
    // time has run.
    EXPECT_EQ(Shown("LocalAdScreen"), nullptr);
    Advance(1s);
    EXPECT_THAT(outcomes, ElementsAre("广告未完整观看，未获得奖励"));
    EXPECT_EQ(rewards, 0);
}

}  // namespace
}  // namespace zuvazoved::ads
