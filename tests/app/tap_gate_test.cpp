/*
 * Drives the sign-in gate with a local platform and checks when play may start, pause, resume or
 * reload for another account. The full-scene tests queue sign-ins or a later compliance verdict in
 * the settings, boot, let frames or seconds pass, and read the result from the stage, the screen
 * driver, the log and the in-memory files. Some push a state straight into OnFlowStateChanged. The
 * hand-made scene skips Boot and builds a gate from chosen parts, so that parts can be missing or
 * wrong.
 */
#include <gmock/gmock.h>

#include "app/tap_android_bootstrap.h"
#include "core/save/run_save.h"
#include "core/save/save_files.h"
#include "platform/account.h"
#include "support/app/gated_scene.h"

namespace zuvazoved::test {
namespace {

using platform::LocalAccount;
using platform::TapGateState;
using platform::TapRetryAction;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

struct TapGate : GatedScene, testing::Test {
    /// Notes every save file that is opened, read or written.
    std::vector<std::string> saveFilesTouched;

    // Uses the failure hook as an observer: returning false lets each operation go ahead, so the
    // store behaves as usual. Call it before Boot, or the files opened during startup go
    // unnoticed.
    void WatchSaveFiles() {
        files.shouldFail = [this](MemoryFileStore::Operation, std::string_view name) {
            if (name.starts_with("zuvazoved_")) {
                saveFilesTouched.emplace_back(name);
            }
            return false;
        };
    }

    engine::Element* GameplayRoot() { return stage.Canvas().FindChild("GameplayBootstrapRoot"); }
};

TEST_F(TapGate, TheLocalPlayerIsSignedInAndOnlyThenTheGameStartsOnItsOwnFiles) {
    WatchSaveFiles();
    Boot();

    EXPECT_TRUE(Gate().IsGameplayStarted());
    EXPECT_TRUE(GameplayRoot()->active);
    EXPECT_FALSE(driver.IsShown("TapLoginGate"));
    EXPECT_EQ(Game().GetGame().shell.tapAccountStorageKey, platform::BuildAccountStorageKey("local-player"));
    EXPECT_EQ(Game().GetGame().shell.playerDisplayName, "本地玩家");
    EXPECT_TRUE(driver.IsShown("RestartGame"));
    // The account key is part of the file name, which keeps the saves of two accounts apart.
    EXPECT_THAT(saveFilesTouched, Contains(HasSubstr(Game().GetGame().shell.tapAccountStorageKey)));
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(TapGate, UntilTheAccountMayPlayNoSaveIsTouchedAndNoKeyGetsThrough) {
    platform::LocalPlatformSettings local;
    // The sign-ins are used in order: the one at startup is cancelled and the one after the tap on
    // RetryButton succeeds.
    local.signIns = {platform::LocalSignIn::Cancel, platform::LocalSignIn::Succeed};
    WatchSaveFiles();
    Boot(local);

    EXPECT_EQ(driver.TextOf("RetryTitle"), "连接失败");
    EXPECT_EQ(driver.TextOf("RetryMessage"), "登录已取消，请重新登录");
    EXPECT_FALSE(driver.IsShown("LoadingState"));
    EXPECT_FALSE(GameplayRoot()->active);
    EXPECT_FALSE(Game().IsAwakeCompleted());
    EXPECT_FLOAT_EQ(stage.TimeScale(), 1) << "nothing is paused before play";
    // Once play is allowed, this key leads from the main menu to MainCity, so staying on MainMenu
    // shows that the key was held back.
    loop->PressKey('\t');
    RunFrames();
    EXPECT_EQ(Game().GetGame().shell.currentPage, ScreenPage::MainMenu);
    EXPECT_THAT(saveFilesTouched, IsEmpty());

    ASSERT_TRUE(driver.Tap("RetryButton"));
    RunFrames();
    EXPECT_TRUE(Game().IsAwakeCompleted());
    EXPECT_FALSE(driver.IsShown("TapLoginGate"));
    EXPECT_THAT(saveFilesTouched, Not(IsEmpty()));
}

TEST_F(TapGate, AVerdictThatStopsPlayPausesAndCoversTheGameUntilThePlayerLeaves) {
    platform::LocalPlatformSettings local;
    local.laterComplianceCode = 1050;
    local.laterComplianceSeconds = 10;
    Boot(local);
    stage.SetTimeScale(0.5f);
    Wait(11);

    EXPECT_EQ(driver.TextOf("BlockedTitle"), "暂时无法进入游戏");
    EXPECT_EQ(driver.TextOf("BlockedMessage"), "今日可玩时长已用完");
    EXPECT_FLOAT_EQ(stage.TimeScale(), 0);
    EXPECT_FALSE(driver.Tap("RestartGame")) << "the gate screen takes the tap";
    loop->PressKey('\t');
    RunFrames();
    EXPECT_EQ(Game().GetGame().shell.currentPage, ScreenPage::MainMenu);

    ASSERT_TRUE(driver.Tap("ExitButton"));
    EXPECT_TRUE(stage.IsQuitRequested());
}

TEST_F(TapGate, ErrorsDuringPlayPauseOnceAndTheSameAccountResumesWithoutAReload) {
    Boot();
    stage.SetTimeScale(0.5f);
    // The scene runs at 0.5 when this first error sets the scale to 0. The second error arrives
    // with the scale already at 0; storing that as the scale to restore would leave the game
    // frozen after the account is authorized again.
    Gate().OnFlowStateChanged(TapGateState::RetryableError, TapRetryAction::Compliance,
                              "网络连接或应用配置异常，请重试");
    Gate().OnFlowStateChanged(TapGateState::NeedsLogin, TapRetryAction::Login, "请重新登录 TapTap 账号");
    EXPECT_FLOAT_EQ(stage.TimeScale(), 0);
    EXPECT_EQ(driver.TextOf("RetryTitle"), "需要重新登录");
    EXPECT_TRUE(Gate().BlocksGameplay());

    Gate().OnFlowStateChanged(TapGateState::Authorized, TapRetryAction::None, "");
    EXPECT_FLOAT_EQ(stage.TimeScale(), 0.5f) << "the scale from before the first pause";
    EXPECT_FALSE(driver.IsShown("TapLoginGate"));
    EXPECT_FALSE(stage.IsSceneReloadRequested());
    loop->PressKey('\t');
    RunFrames();
    EXPECT_EQ(Game().GetGame().shell.currentPage, ScreenPage::MainCity);
}

TEST_F(TapGate, AnotherAccountReloadsTheSceneAndNeitherSeesTheOthersRun) {
    platform::LocalPlatformSettings local;
    local.account = LocalAccount("alice");
    local.accountAfterLogout = LocalAccount("bob");
    local.laterComplianceCode = 1000;
    local.laterComplianceSeconds = 10;
    Boot(local);
    ASSERT_TRUE(driver.Tap("RestartGame"));
    // Floor 7 marks this run as alice's, so the scan at the end can tell whether it leaked into a
    // file of bob's.
    Game().GetGame().run.runFloor = 7;
    ASSERT_TRUE(SaveRunStateToDisk(Game().GetGame(), false));
    // Take the name while alice is signed in: after the reload the same call would give bob's file
    // name.
    const std::string aliceRun = GetRunSaveFileName(Game().GetGame(), false);

    // The verdict with code 1000 ends the login after ten seconds; the retry then signs in
    // accountAfterLogout, which is bob.
    Wait(11);
    EXPECT_EQ(driver.TextOf("RetryMessage"), "登录状态已失效，请重新登录");
    ASSERT_TRUE(driver.Tap("RetryButton"));
    RunFrames();

    EXPECT_THAT(log.infos, Contains("[TapTap] Account changed; reloading the active scene with isolated save data."));
    EXPECT_EQ(Game().GetGame().shell.tapAccountStorageKey, platform::BuildAccountStorageKey("bob"));
    EXPECT_EQ(Game().GetGame().shell.playerDisplayName, "bob");
    EXPECT_TRUE(Game().IsAwakeCompleted());
    EXPECT_FLOAT_EQ(stage.TimeScale(), 1);
    EXPECT_FALSE(HasRunSaveFile(Game().GetGame(), false)) << "bob starts afresh";
    EXPECT_TRUE(files.contents.contains(aliceRun));
    for (const auto& [name, content] : files.contents) {
        if (name.find(platform::BuildAccountStorageKey("bob")) != std::string::npos) {
            EXPECT_THAT(content, Not(HasSubstr("\"runFloor\": 7"))) << name;
        }
    }
}

TEST_F(TapGate, AnAuthorizedVerdictWithoutAnAccountIsIgnored) {
    platform::LocalPlatformSettings local;
    local.signIns = {platform::LocalSignIn::Cancel};
    Boot(local);
    Gate().OnFlowStateChanged(TapGateState::Authorized, TapRetryAction::None, "");
    EXPECT_FALSE(Gate().IsGameplayStarted());
    EXPECT_FALSE(GameplayRoot()->active);
    EXPECT_TRUE(driver.IsShown("RetryState"));
}

/// The gate alone, on a scene made by hand.
struct GateOnHandMadeScene : GatedScene, testing::Test {
    // The stage, files and clock come from the GatedScene base and exist before the members below
    // are initialized; the SDK is filled in last, in the constructor body.
    GateOnHandMadeScene() {
        sdk.emplace(platform::LocalPlatformSettings{}, ConfiguredTapSettings(), files, clock, engine::Pace::Lockstep);
    }

    engine::Element& root = stage.Canvas().AddChild("GameplayBootstrapRoot");
    std::unique_ptr<ui::TapLoginGateView> view = ui::TapLoginGateView::Create(stage.Canvas(), GameAssetLibrary());
};

TEST_F(GateOnHandMadeScene, AFaultySceneIsRefusedWithItsReason) {
    struct Case {
        const char* what;
        bool rootActive;
        bool withSettings;
        const char* title;
        const char* message;
        const char* error;
    };
    // The game pointer is null in all three cases, so the first two also show the order of the
    // checks: settings come first, then the active root, and the missing game object is reported
    // only when both are in order.
    for (const Case& scene : {
             Case{"no settings", false, false, "TapTap 配置错误", "客户端参数缺失，无法进入游戏",
                  "[TapTap] Client settings are incomplete."},
             Case{"an active root", true, true, "启动门禁配置错误", "游戏启动对象未被门禁锁定",
                  "[TapTap] Gameplay Bootstrap must be inactive in the authored scene."},
             Case{"no game object", false, true, "启动门禁配置错误", "游戏启动对象缺少 DirUdovoBootstrap，无法进入游戏",
                  "[TapTap] Gameplay Bootstrap is missing DirUdovoBootstrap."},
         }) {
        SCOPED_TRACE(scene.what);
        // The log outlives the round; without clearing it, the exact match below would also see
        // the errors of earlier cases.
        log.errors.clear();
        root.active = scene.rootActive;
        app::TapAndroidBootstrap gate(stage, *sdk,
                                      scene.withSettings ? std::optional(ConfiguredTapSettings()) : std::nullopt,
                                      view.get(), app::GameplayRoot{&root, nullptr}, files, scheduler);
        gate.InitializeAndroidAsync();
        // Gives the asynchronous start ten rounds to finish, handing over due SDK results before
        // the scheduler runs so that a frame can act on them.
        for (int frame = 0; frame < 10; ++frame) {
            sdk->DeliverDue();
            scheduler.RunFrame();
        }
        EXPECT_EQ(driver.TextOf("BlockedTitle"), scene.title);
        EXPECT_EQ(driver.TextOf("BlockedMessage"), scene.message);
        EXPECT_THAT(log.errors, testing::ElementsAre(scene.error));
        EXPECT_FALSE(gate.IsGameplayStarted());
        EXPECT_EQ(root.active, scene.rootActive);
    }
}

TEST_F(GateOnHandMadeScene, WithoutItsScreenOrRootTheGateDoesNothing) {
    app::TapAndroidBootstrap gate(stage, *sdk, ConfiguredTapSettings(), nullptr, app::GameplayRoot{&root, nullptr},
                                  files, scheduler);
    // The error is expected at once, before a frame has run. The fixture's own view was not handed
    // to the gate, so it has to stay hidden.
    gate.InitializeAndroidAsync();
    EXPECT_THAT(log.errors, testing::ElementsAre("[TapTap] Gate view or gameplay bootstrap reference is missing."));
    EXPECT_FALSE(view->IsShown());
}

}  // namespace
}  // namespace zuvazoved::test
