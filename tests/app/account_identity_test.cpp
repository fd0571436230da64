#include <gmock/gmock.h>

#include "core/save/run_save.h"
#include "core/save/save_files.h"
#include "platform/account.h"
#include "support/app/game_on_stage.h"

namespace zuvazoved::test {
namespace {

struct AccountIdentity : GameOnStage, testing::Test {
    /// A game object that is given the account before it starts, as the gate does.
    app::DirUdovoBootstrap& StartAs(std::string_view openId, std::string_view displayName) {
        bootstrap = std::make_unique<app::DirUdovoBootstrap>(
            app::GameServices{random, clock, files, *preferences, GameAssetLibrary(), stage, audio});
        EXPECT_FALSE(bootstrap->ConfigureTapAccountIdentity(openId, displayName, nullptr));
        bootstrap->Activate(stage.Canvas());
        return *bootstrap;
    }

    /// Marks the footer so that a redraw shows.
    void MarkFooter() { GetGame().shell.footerMessage = "重绘标记"; }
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

    EXPECT_TRUE(game.ConfigureTapAccountIdentity("bob", "bob", nullptr));
    EXPECT_EQ(GetGame().shell.tapAccountStorageKey, aliceKey);
    EXPECT_EQ(GetGame().shell.playerDisplayName, "alice");
    EXPECT_FALSE(Redrawn()) << "a redraw could save";

    game.RetireForSceneReload();
    GetGame().host.Render();
    EXPECT_FALSE(Redrawn());
    ASSERT_TRUE(SaveRunStateToDisk(GetGame(), false));
    for (const auto& [name, content] : files.contents) {
        EXPECT_EQ(name.find(platform::BuildAccountStorageKey("bob")), std::string::npos) << name;
    }
}

TEST_F(AccountIdentity, AChangeCountsOnlyBetweenTwoKnownAccountsAfterStartUp) {
    app::DirUdovoBootstrap& game = StartAs("", "");
    EXPECT_FALSE(game.ConfigureTapAccountIdentity("alice", "", nullptr)) << "no account before";
    EXPECT_FALSE(game.ConfigureTapAccountIdentity("  ", "", nullptr)) << "no account now";
}

}  // namespace
}  // namespace zuvazoved::test
