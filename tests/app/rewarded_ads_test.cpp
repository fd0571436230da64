/*
 * Plays rewarded ads from the button to the reward, with the local ad SDK drawing on the game's
 * own stage. The fixture builds the ad manager beside the game and hands it over through
 * adManager; time moves when a test advances the clock or runs Frames. One test checks that a
 * reward comes after the ad's end and not before, the other that cooldown and daily count survive
 * a restart through the stored preferences.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "ads/local/local_ad_overlay.h"
#include "ads/local/local_ad_sdk.h"
#include "ads/start_up.h"
#include "support/app/screen_states.h"

namespace zuvazoved::test {
namespace {

using testing::HasSubstr;

/// The game with the local ad network of the shipped game, whose ad is a countdown over the whole screen.
struct RewardedAdsInTheGame : GameOnStage, testing::Test {
    RewardedAdsInTheGame() {
        // The settings must be in place before StartAds, which builds the manager on these files.
        adFiles.contents["AdSettings.json"] = R"({"rewardedCooldownSeconds": 30, "rewardedDailyLimit": 15})";
        adSdk.SetScreen(&overlay);
        StartAds();
    }

    ~RewardedAdsInTheGame() override {
        // The game lives in the base class and would outlast the members declared here, so it is
        // ended first, while the manager it points to still exists. The SDK then lets go of the
        // overlay.
        bootstrap.reset();
        adSdk.SetScreen(nullptr);
    }

    /// As a new process does: preferences read again, and a new manager on them.
    void StartAds() {
        // Users go before what they use: the game before its manager, the manager before the
        // preferences it was built on. The file store stays, which is how the counts reach the
        // next manager.
        bootstrap.reset();
        manager.reset();
        adPreferences = std::make_unique<Preferences>(files);
        manager = ads::PreloadRewardedAdsOnAppStart(adSdk, adFiles, *adPreferences, scheduler);
        adManager = manager.get();
        Frames(2);
    }

    // A name that matches no state prepares nothing, so it must be spelled as in ScreenStates().
    void Prepare(std::string_view stateName) {
        for (const ScreenState& state : ScreenStates()) {
            if (state.name == stateName) {
                PrepareScreenState(*this, state);
            }
        }
    }

    /// Real time passes in frames of a quarter second.
    void Frames(double seconds) {
        // The end is included: Frames(1) makes five passes, at 0, 0.25, 0.5, 0.75 and 1, and moves
        // the clock by 1.25 seconds. Quarters are exact in binary, so the count does not drift.
        for (double passed = 0; passed <= seconds; passed += 0.25) {
            adSdk.DeliverDue();
            scheduler.RunFrame();
            // Delivers what fell due during the frame in the same pass, before the clock moves on.
            adSdk.DeliverDue();
            clock.Advance(0.25);
        }
        scheduler.RunFrame();
    }

    std::string Outcome() const { return driver.TextOf("AdPromptPanel/AdPromptMessage"); }

    // Members are destroyed in reverse order, so the manager, declared last, goes before the SDK,
    // overlay and preferences.
    MemoryFileStore adFiles;
    std::unique_ptr<Preferences> adPreferences;
    ads::LocalAdOverlay overlay{stage};
    ads::LocalAdSdk adSdk{scheduler, engine::Pace::Lockstep};
    std::unique_ptr<ads::AdManager> manager;
};

TEST_F(RewardedAdsInTheGame, EachRewardIsGrantedAfterTheLocalAdIsWatchedToTheEnd) {
    const struct {
        const char* state;
        const char* button;
        const char* scene;
        bool (*granted)(const Game& game);
    } rewards[] = {
        {"reincarnate_result", "ReincarnateResultAdDouble", "reincarnation_result_double",
         [](const Game& game) { return game.shell.reincarnateResultAdDoubleClaimed; }},
        {"talent_confirm", "AdExtraTalentButton", "startup_extra_talent",
         [](const Game& game) { return game.run.startupExtraTalentPickUsed; }},
        {"combat_lost", "CombatAd", "combat_revive", [](const Game& game) { return !game.battle.combatEnded; }},
    };
    int watched = 0;
    for (const auto& reward : rewards) {
        SCOPED_TRACE(reward.state);
        // Outlasts the 30 second cooldown that the previous reward of this loop began.
        clock.Advance(31);
        Prepare(reward.state);
        ASSERT_FALSE(reward.granted(GetGame()));
        clock.Advance(1);  // A fight's result takes no tap at first.
        ASSERT_TRUE(driver.Tap(reward.button));
        EXPECT_EQ(driver.TextOf("AdPromptTitle"), "广告请求");
        Frames(1);
        EXPECT_TRUE(driver.IsShown("LocalAdScreen")) << "the ad covers the screen";
        EXPECT_FALSE(reward.granted(GetGame())) << "not before the end";
        Frames(ads::LocalAdSdk::AdLengthSeconds + 1);
        EXPECT_TRUE(reward.granted(GetGame()));
        EXPECT_FALSE(driver.IsShown("LocalAdScreen"));
        EXPECT_THAT(log.infos, testing::Contains(fmt::format(
                                   "[ZuvazoVedAds] Rewarded result scene={} result=Completed message=", reward.scene)));
        EXPECT_FALSE(driver.IsShown("AdPromptPanel")) << "the outcome has closed by itself";
        EXPECT_EQ(manager->GetRewardedAdsWatchedToday(), ++watched);
    }
}

TEST_F(RewardedAdsInTheGame, TheCooldownAndTheDailyCountOutlastARestart) {
    Prepare("reincarnate_result");
    const int pointsBefore = GetGame().meta.metaTalentPoints;
    ASSERT_TRUE(driver.Tap("ReincarnateResultAdDouble"));
    Frames(ads::LocalAdSdk::AdLengthSeconds + 2);
    // Measured against the balance before the tap, so the points the prepared state starts with do
    // not matter.
    EXPECT_EQ(GetGame().meta.metaTalentPoints, pointsBefore + 17);

    StartAds();
    EXPECT_EQ(manager->GetRewardedAdsWatchedToday(), 1);
    // The restart alone takes 2.25 seconds, nine steps of a quarter, and some time passes after
    // the ad ends, so the bound lies well below the full 30.
    EXPECT_GT(manager->GetRewardedCooldownRemainingSeconds(), 20);
    Prepare("talent_confirm");
    ASSERT_TRUE(driver.Tap("AdExtraTalentButton"));
    // The message goes on with the seconds left, which depend on the timing, so the match ends
    // before them.
    EXPECT_THAT(Outcome(), HasSubstr("广告冷却中，请等待 "));
    EXPECT_FALSE(GetGame().run.startupExtraTalentPickUsed);
}

}  // namespace
}  // namespace zuvazoved::test
