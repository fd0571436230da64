/*
 * Hands a player's account to a whole game on a stage and checks what the first account sets, what
 * a later one must leave alone and what may still arrive after a switch. StartAs gives the account
 * before Activate; the tests then call ConfigureTapAccountIdentity again or change the name. Its
 * result tells whether the account changed under a running game, and on true the tests retire that
 * game with RetireForSceneReload. Redraws are seen through a marker in the footer.
 */
#include <gmock/gmock.h>

#include "core/save/run_save.h"
#include "core/save/save_files.h"
#include "platform/account.h"
#include "support/ads/scripted_ad_provider.h"
#include "support/app/game_on_stage.h"
#include "support/platform/listed_leaderboard.h"

namespace zuvazoved::test {
namespace {

struct AccountIdentity : GameOnStage, testing::Test {
    /// A game object that is given the account before it starts, as the gate does.
    app::DirUdovoBootstrap& StartAs(std::string_view openId, std::string_view displayName,
                                    std::shared_ptr<platform::ITapLeaderboardService> service = nullptr) {
        // adManager is read here, so a test that needs ads sets it before StartAs.
        bootstrap = std::make_unique<app::DirUdovoBootstrap>(app::GameServices{
            random, clock, files, *preferences, GameAssetLibrary(), stage, audio, &scheduler, adManager});
        EXPECT_FALSE(bootstrap->ConfigureTapAccountIdentity(openId, displayName, std::move(service)));
        bootstrap->Activate(stage.Canvas());
        return *bootstrap;
    }

    /// Marks the footer so that a redraw shows.
    void MarkFooter() { GetGame().shell.footerMessage = "重绘标记"; }
    // True once a render has followed MarkFooter, which itself changes only the state.
    bool Redrawn() const { return driver.TextOf("TitleFooterMessage") == "重绘标记"; }
};

TEST_F(AccountIdentity, TheFirstAccountIsTakenTrimmedAndScopesTheSaves) {
    app::DirUdovoBootstrap& game = StartAs("  abc ", "  阿尔法  ");
    EXPECT_EQ(GetGame().shell.tapAccountStorageKey, "ba7816bf8f01cfea");
    EXPECT_EQ(GetGame().shell.playerDisplayName, "阿尔法");
    EXPECT_EQ(GetRunSaveFileName(GetGame(), false), "zuvazoved_ba7816bf8f01cfea_run_save.json");
    EXPECT_FALSE(game.ConfigureTapAccountIdentity("abc", "阿尔法", nullptr)) << "blanks around the id do not matter";
}

TEST_F(AccountIdentity, ABlankNameIsTheDefaultAndOnlyANewNameRedraws) {
    app::DirUdovoBootstrap& game = StartAs("abc", " ");
    EXPECT_EQ(GetGame().shell.playerDisplayName, "冒险者");

    MarkFooter();
    // The default is already the current name, so setting it again counts as no change.
    game.SetPlayerDisplayName("冒险者");
    EXPECT_FALSE(Redrawn());
    game.SetPlayerDisplayName(" 贝塔 ");
    EXPECT_EQ(GetGame().shell.playerDisplayName, "贝塔");
    EXPECT_TRUE(Redrawn());
}

TEST_F(AccountIdentity, AnotherAccountDuringPlayLeavesThisGameOnTheOldAccountsFiles) {
    app::DirUdovoBootstrap& game = StartAs("alice", "alice");
    const std::string aliceKey = GetGame().shell.tapAccountStorageKey;
    MarkFooter();

    // The key goes on naming alice's files, because the running game holds alice's progress and
    // may yet save it.
    EXPECT_TRUE(game.ConfigureTapAccountIdentity("bob", "bob", nullptr));
    EXPECT_EQ(GetGame().shell.tapAccountStorageKey, aliceKey);
    EXPECT_EQ(GetGame().shell.playerDisplayName, "alice");
    EXPECT_FALSE(Redrawn()) << "a redraw could save";

    game.RetireForSceneReload();
    // A retired game ignores Render, yet the save below still works and must land under alice's
    // key.
    GetGame().host.Render();
    EXPECT_FALSE(Redrawn());
    ASSERT_TRUE(SaveRunStateToDisk(GetGame(), false));
    for (const auto& [name, content] : files.contents) {
        EXPECT_EQ(name.find(platform::BuildAccountStorageKey("bob")), std::string::npos) << name;
    }
}

TEST_F(AccountIdentity, NoAnswerThatArrivesAfterTheSwitchReachesTheOldGame) {
    auto scripted = std::make_unique<ScriptedAdProvider>([this] { return scheduler.Now(); });
    // Taken before the move below; the provider then belongs to the manager, and the reference
    // holds for as long as the manager does.
    ScriptedAdProvider& provider = *scripted;
    provider.initAnswer = {true, ""};
    provider.ready = true;
    ads::AdManager manager(std::move(scripted), ads::AdSettings{}, *preferences, scheduler);
    adManager = &manager;
    const auto board = std::make_shared<ListedLeaderboard>();
    board->holdSubmission = true;
    app::DirUdovoBootstrap& game = StartAs("alice", "alice", board);
    scheduler.RunFrame();
    int rewards = 0;
    game.ShowRewardedAdThen("combat_revive", [&rewards] { return ++rewards, true; });
    game.OpenLeaderboardPanel();
    scheduler.RunFrame();
    // Both answers have to be outstanding at the switch; otherwise the zero counts below would
    // prove nothing.
    ASSERT_EQ(provider.pendingShows.size(), 1u);
    ASSERT_THAT(board->calls, testing::ElementsAre("submit"));

    ASSERT_TRUE(game.ConfigureTapAccountIdentity("bob", "bob", nullptr));
    game.RetireForSceneReload();
    EXPECT_FALSE(driver.IsShown("AdPromptPanel"));
    provider.FinishShow(ads::AdShowResult::Completed());
    board->ReleaseSubmission();
    for (int frame = 0; frame < 3; ++frame) {
        scheduler.RunFrame();
    }
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(manager.GetRewardedAdsWatchedToday(), 0);
    EXPECT_THAT(board->calls, testing::ElementsAre("submit")) << "nothing is loaded for a panel that is gone";
    EXPECT_FALSE(driver.IsShown("AdPromptPanel"));
    // The game points to manager, a local of this test, while the fixture's members are destroyed
    // later, so the game has to go first.
    bootstrap.reset();
}

TEST_F(AccountIdentity, AChangeCountsOnlyBetweenTwoKnownAccountsAfterStartUp) {
    app::DirUdovoBootstrap& game = StartAs("", "");
    EXPECT_FALSE(game.ConfigureTapAccountIdentity("alice", "", nullptr)) << "no account before";
    EXPECT_FALSE(game.ConfigureTapAccountIdentity("  ", "", nullptr)) << "no account now";
}

}  // namespace
}  // namespace zuvazoved::test
