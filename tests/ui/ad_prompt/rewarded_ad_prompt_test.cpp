/*
 * Tests the rewarded ad prompt together with a real ad manager, on a stage that is tapped and read
 * like a screen. `Request` asks for an ad, the scripted provider holds the show open, and `Answer`
 * ends it with a chosen result. Both let the scheduler settle before the test looks at the prompt,
 * the reward or the day's count. Time moves only as the tests advance it, so the closing delay and
 * the cooldown can be checked to the second or finer.
 */
#include "ui/ad_prompt/rewarded_ad_prompt.h"

#include <gmock/gmock.h>

#include "support/ads/scripted_ad_provider.h"
#include "support/base/captured_log.h"
#include "support/base/memory_file_store.h"
#include "support/engine/driven_frames.h"
#include "support/engine/stage_driver.h"
#include "support/state/test_game.h"
#include "support/ui/page_harness.h"

namespace zuvazoved::test {
namespace {

using namespace std::chrono_literals;
using ads::AdShowResult;
using testing::ElementsAre;
using testing::HasSubstr;

/// The prompt over a page with one button, on a manager whose network answers as the test says.
struct RewardedAdPromptTest : DrivenFrames, testing::Test {
    RewardedAdPromptTest() {
        ads::AdSettings settings;
        settings.rewardedCooldownSeconds = 65;
        auto scripted = std::make_unique<ScriptedAdProvider>([this] { return scheduler.Now(); });
        // The manager takes over the provider, so this pointer is good only until a test replaces
        // `manager`. `Answer` must not be called after that.
        provider = scripted.get();
        provider->initAnswer = {true, ""};
        provider->ready = true;
        manager.emplace(std::move(scripted), settings, preferences, scheduler);
        // The page root is read through the fixture at each call, so a test can take it away later
        // by setting `pageRoot` to null.
        prompt.emplace(*manager, scheduler, GameAssetLibrary(), host, [this] { return pageRoot; });
        engine::Element& beneath = pageRoot->AddChild("Beneath");
        beneath.button.emplace().onClick = [this] { ++tapsBeneath; };
    }

    void Request() {
        // The comma counts the call first and then returns `rewardApplies`. `rewardsGranted`
        // therefore also counts a run that reports its reward as no longer applying.
        prompt->ShowRewardedAdThen("combat_revive", [this] { return ++rewardsGranted, rewardApplies; });
        Settle();
    }

    void Answer(const AdShowResult& result) {
        provider->FinishShow(result);
        Settle();
    }

    std::string Message() const { return driver.TextOf("AdPromptPanel/AdPromptMessage"); }

    CapturedLog log;
    MemoryFileStore files;
    Preferences preferences{files};
    RecordingHost host;
    engine::Stage stage{GameAssetLibrary()};
    StageDriver driver{stage};
    engine::Element* pageRoot = &stage.Canvas().AddChild("RuntimeGeneratedContent");
    ScriptedAdProvider* provider = nullptr;
    std::optional<ads::AdManager> manager;
    // Built on `*manager` and so declared after it: members are destroyed in reverse order, which
    // takes the prompt down first.
    std::optional<ui::RewardedAdPrompt> prompt;
    int tapsBeneath = 0;
    int rewardsGranted = 0;
    bool rewardApplies = true;
};

TEST_F(RewardedAdPromptTest, TheRequestFormSwallowsEveryTapAndTheOutcomeClosesByItself) {
    Request();
    EXPECT_EQ(driver.TextOf("AdPromptTitle"), "广告请求");
    EXPECT_EQ(Message(), "正在请求广告，请稍候...");
    EXPECT_EQ(driver.TextOf("AdPromptBusy"), "请求广告中，请稍候...");
    EXPECT_FALSE(driver.IsShown("AdPromptClose"));
    EXPECT_FALSE(driver.Tap("AdPromptShade")) << "not dismissible";
    // The same button can be tapped once a prompt has closed, as the next test shows, so here it
    // is the prompt that keeps the tap away.
    EXPECT_FALSE(driver.Tap("Beneath"));
    EXPECT_EQ(tapsBeneath, 0);

    Answer(AdShowResult::Completed());
    EXPECT_EQ(rewardsGranted, 1);
    EXPECT_EQ(manager->GetRewardedAdsWatchedToday(), 1);
    EXPECT_EQ(driver.TextOf("AdPromptTitle"), "广告提示");
    EXPECT_EQ(Message(), "广告已完整观看，奖励已发放");
    EXPECT_EQ(driver.TextOf("AdPromptClose"), "确定");
    EXPECT_FALSE(driver.IsShown("AdPromptBusy"));
    EXPECT_EQ(pageRoot->Children().back()->name, "AdPromptPanel") << "drawn above the page";

    // Still there at 700 ms and gone at 800 ms, with no tap in between: the outcome closes on its
    // own timer.
    Advance(700ms);
    EXPECT_TRUE(driver.IsShown("AdPromptPanel"));
    Advance(100ms);
    EXPECT_FALSE(driver.IsShown("AdPromptPanel"));
    EXPECT_THAT(log.infos, testing::Contains("[ZuvazoVedAds] Rewarded result scene=combat_revive result=Completed "
                                             "message="));
}

TEST_F(RewardedAdPromptTest, TheOutcomeClosesAtOnceOnATapOrARedraw) {
    for (const std::string_view how : {"AdPromptClose", "AdPromptShade", "redraw"}) {
        SCOPED_TRACE(how);
        ads::AdSettings disabled;
        disabled.enableAds = false;
        // The old prompt goes before the manager it was built on is replaced. With ads disabled,
        // the new manager refuses within `Request`, which brings up the outcome without any show.
        prompt.reset();
        manager.emplace(std::make_unique<ScriptedAdProvider>([this] { return scheduler.Now(); }), disabled, preferences,
                        scheduler);
        prompt.emplace(*manager, scheduler, GameAssetLibrary(), host, [this] { return pageRoot; });
        Request();
        ASSERT_EQ(Message(), "广告暂未准备好，请稍后再试（Ads disabled.）") << "refused at once";
        if (how == "redraw") {
            // Stands for a page redraw, which destroys the children of the page root without
            // telling the prompt.
            pageRoot->FindChild("AdPromptPanel")->Destroy();
        } else if (how == "AdPromptShade") {
            driver.TapAt({40, 40});
        } else {
            ASSERT_TRUE(driver.Tap(how));
            EXPECT_THAT(host.cues, testing::Contains(SfxCue::UiClick));
        }
        EXPECT_FALSE(driver.IsShown("AdPromptPanel"));
        EXPECT_EQ(prompt->ActivePanel(), nullptr);
        // Runs past the time at which the outcome would have closed by itself, so a timer left
        // from the closed panel would fire here. The page must still take taps afterwards.
        Advance(1s);
        EXPECT_TRUE(driver.Tap("Beneath"));
    }
}

TEST_F(RewardedAdPromptTest, ARefusalDuringTheCooldownReplacesTheRequestBeforeItReturns) {
    Request();
    Answer(AdShowResult::Completed());
    Advance(1s);

    Request();
    // The cooldown is 65 seconds and one has passed since the reward, which leaves 64, shown as 1
    // minute 04.
    EXPECT_EQ(Message(), "广告冷却中，请等待 1分04秒 后再试");
    Advance(30s);
    EXPECT_FALSE(driver.IsShown("AdPromptPanel")) << "no time-out prompt after a refusal";
    // Still the 1 from the first request: the refused one never ran its action.
    EXPECT_EQ(rewardsGranted, 1);
}

TEST_F(RewardedAdPromptTest, ARewardThatNoLongerAppliesCountsNothing) {
    rewardApplies = false;
    Request();
    Answer(AdShowResult::Completed());
    EXPECT_EQ(Message(), "广告已完成，但奖励条件已失效，未进入广告冷却。");
    // The action ran but returned false, so the ad is not counted for the day and no cooldown
    // starts.
    EXPECT_EQ(manager->GetRewardedAdsWatchedToday(), 0);
    EXPECT_FLOAT_EQ(manager->GetRewardedCooldownRemainingSeconds(), 0);
}

TEST_F(RewardedAdPromptTest, AnAdOnScreenPastTheFailSafeKeepsTheRequestPromptAndStillRewards) {
    Request();
    Advance(40s);
    EXPECT_EQ(driver.TextOf("AdPromptTitle"), "广告请求");
    // The show was left open for 40 seconds. Its late result must still reach the same prompt and
    // pay out once.
    Answer(AdShowResult::Completed());
    EXPECT_EQ(Message(), "广告已完整观看，奖励已发放");
    EXPECT_EQ(rewardsGranted, 1);
}

TEST_F(RewardedAdPromptTest, AResultForAPromptThatIsGoneRewardsNothing) {
    Request();
    // Only the prompt goes. The manager and the open show live on, so the result still arrives,
    // but it must neither run the action nor raise the day's count.
    prompt.reset();
    EXPECT_FALSE(driver.IsShown("AdPromptPanel"));
    Answer(AdShowResult::Completed());
    EXPECT_EQ(rewardsGranted, 0);
    EXPECT_EQ(manager->GetRewardedAdsWatchedToday(), 0);
}

TEST_F(RewardedAdPromptTest, WithoutAPageRootTheRequestGoesOnUnseen) {
    pageRoot = nullptr;
    Request();
    Answer(AdShowResult::Completed());
    EXPECT_EQ(rewardsGranted, 1);
    // Two errors for one request: one fits the request form and one the outcome, neither of which
    // has a page to go on. The reward does not depend on either.
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("adPromptPanelPrefab"), HasSubstr("adPromptPanelPrefab")));
}

}  // namespace
}  // namespace zuvazoved::test
