#include <gmock/gmock.h>

#include "core/save/meta_save.h"
#include "core/save/run_save.h"
#include "support/app/game_on_stage.h"

namespace zuvazoved::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct StartUp : GameOnStage, testing::Test {};

TEST_F(StartUp, FirstStartShowsTheTitleMenuForANewPlayer) {
    app::DirUdovoBootstrap& game = Start();

    EXPECT_TRUE(game.IsAwakeCompleted());
    ASSERT_NE(game.PageRootTemplateRoot(), nullptr);
    EXPECT_EQ(game.PageRootTemplateRoot()->name, "PageRoot");
    EXPECT_EQ(game.PageRoot()->name, "RuntimeGeneratedContent");
    EXPECT_EQ(driver.TextOf("TitleText"), "ZuvazoVed");
    EXPECT_FALSE(driver.IsShown("ContinueGame"));
    EXPECT_EQ(driver.TextOf("RestartGame"), "开 始 冒 险");
    EXPECT_EQ(driver.TextOf("TitleInfo"), "最高层数: 0  轮回次数: 0");
    EXPECT_THAT(log.infos, ElementsAre("[ZuvazoVed] Playable first-run flow loaded."));
    EXPECT_THAT(log.errors, IsEmpty());
    EXPECT_THAT(audio.music, ElementsAre("music_city"));
}

TEST_F(StartUp, VolumesComeFromThePreferencesClampedAndDefaultToThreeTenths) {
    Start();
    EXPECT_FLOAT_EQ(audio.musicVolume, 0.3f);
    EXPECT_FLOAT_EQ(audio.cueVolume, 0.3f);

    preferences->SetFloat(app::DirUdovoBootstrap::MusicVolumePrefsKey, 4.0f);
    preferences->SetFloat(app::DirUdovoBootstrap::SfxVolumePrefsKey, 0.0001f);
    preferences->Save();
    Start();
    EXPECT_FLOAT_EQ(GetGame().shell.musicVolume, 1.0f);
    EXPECT_FLOAT_EQ(audio.musicVolume, 1.0f);
    EXPECT_FLOAT_EQ(audio.cueVolume, 0.0f) << "a volume this low is silence";
}

TEST_F(StartUp, ASavedRunIsLoadedButTheFirstPageIsTheMainMenu) {
    Start();
    ASSERT_TRUE(driver.Tap("RestartGame"));
    ASSERT_EQ(GetGame().shell.currentPage, ScreenPage::MainCity);
    GetGame().run.runFloor = 7;
    ASSERT_TRUE(SaveRunStateToDisk(GetGame(), false));

    Start();
    EXPECT_EQ(GetGame().shell.currentPage, ScreenPage::MainMenu);
    EXPECT_TRUE(driver.IsShown("ContinueGame"));
    EXPECT_EQ(driver.TextOf("RestartGame"), "重 新 开 始");
    EXPECT_THAT(driver.TextOf("TitleInfo"), HasSubstr("最高层数: 7"));
}

TEST_F(StartUp, APageWithoutItsBinderIsReportedByName) {
    Start();
    GetGame().shell.currentPage = ScreenPage::Combat;
    log.errors.clear();
    GetGame().host.Render();
    EXPECT_THAT(log.errors, ElementsAre("Prefab binding failed for page Combat. Runtime dynamic page construction is "
                                        "disabled; fix the prefab reference or required child names."));
    EXPECT_FALSE(driver.IsShown("TitleMenu"));
}

TEST_F(StartUp, WithoutThePageRootTemplateNothingRendersButTheGameStarts) {
    bootstrap = nullptr;
    preferences = std::make_unique<Preferences>(files);
    app::DirUdovoBootstrap game(
        app::GameServices{random, clock, files, *preferences, GameAssetLibrary(), stage, audio});
    game.usePageRootPrefab = false;
    game.Activate(stage.Canvas());
    EXPECT_EQ(game.PageRoot(), nullptr);
    EXPECT_TRUE(game.IsAwakeCompleted());
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("page-root template")));
    game.Render();
}

TEST_F(StartUp, DebugKeysMoveBetweenPagesUnderTheAccessRules) {
    Start();
    bootstrap->KeyPressed('3');
    EXPECT_EQ(GetGame().shell.currentPage, ScreenPage::MainMenu);
    EXPECT_EQ(GetGame().shell.footerMessage, "请先完成职业选择，再进入楼层事件。");
    bootstrap->KeyPressed('\t');
    EXPECT_EQ(GetGame().shell.currentPage, ScreenPage::MainCity);
    bootstrap->KeyPressed('x');
    EXPECT_EQ(GetGame().shell.currentPage, ScreenPage::MainCity);
}

}  // namespace
}  // namespace zuvazoved::test
