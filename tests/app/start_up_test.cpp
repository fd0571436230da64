/*
 * Starts the game over stored files and preferences and checks what the player meets first: title
 * menu, volumes, saved run. The later tests switch off the page-root or page templates, or press
 * debug keys, and look at the log and the current page. Several tests call Start twice on the same
 * file store, which stands for closing the program and opening it again. Expected log lines are
 * matched as a whole list, so an extra message fails a test too.
 */
#include <gmock/gmock.h>

#include "core/save/run_save.h"
#include "support/app/game_on_stage.h"
#include "ui/audio/audio_settings.h"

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
    // The whole list is compared, so this must be the only info line of a first start.
    EXPECT_THAT(log.infos, ElementsAre("[ZuvazoVed] Playable first-run flow loaded."));
    EXPECT_THAT(log.errors, IsEmpty());
    EXPECT_THAT(audio.music, ElementsAre("music_city"));
}

TEST_F(StartUp, VolumesComeFromThePreferencesClampedAndDefaultToThreeTenths) {
    Start();
    EXPECT_FLOAT_EQ(audio.musicVolume, 0.3f);
    EXPECT_FLOAT_EQ(audio.cueVolume, 0.3f);

    // Both values lie outside what is played as stored: 4.0 comes back as 1.0 and 0.0001 as 0.
    // They take effect with the Start below.
    preferences->SetFloat(ui::MusicVolumePrefsKey, 4.0f);
    preferences->SetFloat(ui::SfxVolumePrefsKey, 0.0001f);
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
    const engine::Element* pageRoot = bootstrap->PageRoot();
    EXPECT_EQ(pageRoot->Parent()->Children().back().get(), pageRoot) << "the page lies over the title layer";
    // A floor unlike a new player's 0 lets the title prove that the save was read, as it must then
    // show 7.
    GetGame().run.runFloor = 7;
    ASSERT_TRUE(SaveRunStateToDisk(GetGame(), false));

    Start();
    EXPECT_EQ(GetGame().shell.currentPage, ScreenPage::MainMenu);
    EXPECT_TRUE(driver.IsShown("ContinueGame"));
    EXPECT_EQ(driver.TextOf("RestartGame"), "重 新 开 始");
    EXPECT_THAT(driver.TextOf("TitleInfo"), HasSubstr("最高层数: 7"));
}

TEST_F(StartUp, ASettlementCutShortBeforeItsPaymentGivesTheRunBack) {
    Start();
    ASSERT_TRUE(driver.Tap("RestartGame"));
    GetGame().run.runFloor = 4;
    ASSERT_TRUE(SaveRunStateToDisk(GetGame(), false));
    // The run was set aside, and then the program stopped before the meta progress counted the settlement.
    files.contents["zuvazoved_run_save.json.settling.0"] = files.contents.at("zuvazoved_run_save.json");
    // The run now exists under its settling name alone. The next start must offer it again and
    // leave no settling file behind.
    files.contents.erase("zuvazoved_run_save.json");

    Start();
    EXPECT_TRUE(driver.IsShown("ContinueGame"));
    EXPECT_FALSE(files.contents.contains("zuvazoved_run_save.json.settling.0"));
}

TEST_F(StartUp, APageWithoutItsBinderIsReportedByName) {
    Start();
    // The page is set directly, without navigation and its access rules, so that rendering alone
    // is tested.
    GetGame().shell.currentPage = ScreenPage::Combat;
    bootstrap->usePagePrefabs = false;
    // Clears what came before, since the match below allows exactly one message.
    log.errors.clear();
    GetGame().host.Render();
    EXPECT_THAT(log.errors, ElementsAre("Prefab binding failed for page Combat. Runtime dynamic page construction is "
                                        "disabled; fix the prefab reference or required child names."));
    EXPECT_FALSE(driver.IsShown("TitleMenu"));

    bootstrap->usePagePrefabs = true;
    // A value that names no page must be reported by its number, and the render must survive it.
    GetGame().shell.currentPage = static_cast<ScreenPage>(42);
    log.errors.clear();
    GetGame().host.Render();
    EXPECT_THAT(log.errors, ElementsAre(testing::HasSubstr("for page 42.")));
}

TEST_F(StartUp, WithoutThePageRootTemplateNothingRendersButTheGameStarts) {
    // The fixture's game goes first, because it was given a reference to the preferences replaced
    // on the next line.
    bootstrap = nullptr;
    preferences = std::make_unique<Preferences>(files);
    app::DirUdovoBootstrap game(
        app::GameServices{random, clock, files, *preferences, GameAssetLibrary(), stage, audio, &scheduler});
    // Must be set before Activate, which would otherwise build the page root.
    game.usePageRootPrefab = false;
    game.Activate(stage.Canvas());
    EXPECT_EQ(game.PageRoot(), nullptr);
    EXPECT_TRUE(game.IsAwakeCompleted());
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("page-root template")));
    // There is no root to draw into; the check is that the call returns.
    game.Render();
}

TEST_F(StartUp, DebugKeysMoveBetweenPagesUnderTheAccessRulesOnceAFrame) {
    Start();
    bootstrap->KeyPressed('3');
    EXPECT_EQ(GetGame().shell.currentPage, ScreenPage::MainMenu) << "keys act in the next frame";
    scheduler.RunFrame();
    EXPECT_EQ(GetGame().shell.currentPage, ScreenPage::MainMenu);
    // Key 3 asks for the floor event, which is refused without a chosen class: the page stays and
    // the footer says why.
    EXPECT_EQ(GetGame().shell.footerMessage, "请先完成职业选择，再进入楼层事件。");

    bootstrap->KeyPressed('x');
    bootstrap->KeyPressed('\t');
    // Pressed after Tab and yet obeyed first, so keys of one frame are ranked by key and not by
    // the order of pressing.
    bootstrap->KeyPressed('0');
    scheduler.RunFrame();
    EXPECT_EQ(GetGame().shell.currentPage, ScreenPage::MainMenu) << "0 comes before Tab";
    bootstrap->KeyPressed('\t');
    scheduler.RunFrame();
    EXPECT_EQ(GetGame().shell.currentPage, ScreenPage::MainCity);
    // A frame without a new key must move nothing: the Tab was used up by the frame before.
    scheduler.RunFrame();
    EXPECT_EQ(GetGame().shell.currentPage, ScreenPage::MainCity);
}

}  // namespace
}  // namespace zuvazoved::test

namespace zuvazoved::test {
namespace {

TEST_F(StartUp, WithPagesSwitchedOffEveryPageButTheMenuReportsItselfAndShowsNothing) {
    Start();
    bootstrap->usePagePrefabs = false;
    for (const ScreenPage page :
         {ScreenPage::MainCity, ScreenPage::Growth, ScreenPage::TalentEnhance, ScreenPage::ReincarnateResult}) {
        // Cleared for each page, so the single expected report belongs to the page just drawn.
        log.errors.clear();
        GetGame().shell.currentPage = page;
        bootstrap->Render();
        EXPECT_THAT(log.errors, ElementsAre(HasSubstr("Prefab binding failed for page")));
        // Nothing may be left from the page drawn before, nor a half-built new one.
        EXPECT_TRUE(bootstrap->PageRoot()->Children().empty());
    }
    // The switch is still off here: the menu must render without it and log nothing.
    GetGame().shell.currentPage = ScreenPage::MainMenu;
    log.errors.clear();
    bootstrap->Render();
    EXPECT_THAT(log.errors, IsEmpty());
    EXPECT_TRUE(driver.IsShown("TitleMenu"));
}

}  // namespace
}  // namespace zuvazoved::test
