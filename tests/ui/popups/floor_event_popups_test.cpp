/*
 * Exercises three popups of the floor-event page: the settings, the confirmation of a
 * reincarnation and the choice of a promotion. Their open state lives in flags of the game, so a
 * test sets a flag or taps the page's button, shows the page from its prefab, and then follows
 * taps into the flags, the footer message and the cues. A value changed directly after the page is
 * shown appears only after a Rebind. The slider is the exception to redrawing: it must update its
 * own label without a new render.
 */
#include "ui/popups/floor_event_popups.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "content/classes.h"
#include "content/palette.h"
#include "support/core/run_fixture.h"
#include "ui/pages/floor_event_page.h"
#include "ui/pages/run_page.h"

namespace zuvazoved::ui {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

// Starts a run on its floor-event page and replaces the audio callback with a counter, so a test
// can tell how often a volume change asks to be saved and applied.
struct FloorEventPopups : test::RunPage {
    int audioSaves = 0;

    FloorEventPopups() {
        test::StartRunWithClass(game, 0);
        game.shell.currentPage = ScreenPage::FloorEvent;
        context.saveAndApplyAudioSettings = [this] { ++audioSaves; };
    }
};

// 0.125 is 12.5 percent and goes to the even 12, 0.135 goes to 14. Values outside 0 to 1 are
// clamped first, so -0.2 reads 0% and 3.0 reads 100%.
TEST_F(FloorEventPopups, VolumesRoundHalvesToEven) {
    EXPECT_EQ(FormatSettingsVolume(0.3f), "30%");
    EXPECT_EQ(FormatSettingsVolume(0.125f), "12%");
    EXPECT_EQ(FormatSettingsVolume(0.135f), "14%");
    EXPECT_EQ(FormatSettingsVolume(1.0f), "100%");
    EXPECT_EQ(FormatSettingsVolume(-0.2f), "0%");
    EXPECT_EQ(FormatSettingsVolume(3.0f), "100%");
}

TEST_F(FloorEventPopups, ASliderChangesTheVolumeInPlace) {
    game.shell.settingsPanelOpen = true;
    ASSERT_TRUE(Show(TryBuildFloorEventPageFromPrefab));
    EXPECT_EQ(driver.TextOf("SettingsMusicValue"), "30%");
    // The render count and the page's address are kept from before the slide; finding both
    // unchanged shows that the page was not rebuilt under the finger.
    const int renders = host.renders;
    const engine::Element* page = Page();
    ASSERT_TRUE(driver.Slide("SettingsMusicSlider", 0.5f));
    // The slide may land slightly beside the middle, hence the tolerance, and hence the label is
    // compared with the volume reached and not with "50%".
    EXPECT_NEAR(game.shell.musicVolume, 0.5f, 0.01f);
    EXPECT_EQ(audioSaves, 1);
    EXPECT_EQ(driver.TextOf("SettingsMusicValue"), FormatSettingsVolume(game.shell.musicVolume));
    EXPECT_EQ(driver.TextOf("SettingsSfxValue"), "30%");
    EXPECT_EQ(host.renders, renders);
    EXPECT_EQ(Page(), page);
}

TEST_F(FloorEventPopups, SavingFromTheSettingsReportsTheOutcomeAndCloses) {
    game.shell.settingsPanelOpen = true;
    Show(TryBuildFloorEventPageFromPrefab);
    ASSERT_TRUE(driver.Tap("SettingsSaveButton"));
    EXPECT_EQ(game.shell.footerMessage, "已保存当前游戏进度。");
    EXPECT_FALSE(driver.IsShown("SettingsPanel"));
    EXPECT_EQ(host.cues.back(), SfxCue::UiConfirm);

    // The first save closed the panel. It is opened again with writes failing, and the failure
    // must close it too, with the reason in the footer.
    game.shell.settingsPanelOpen = true;
    files.FailWrites();
    Rebind();
    ASSERT_TRUE(driver.Tap("SettingsSaveButton"));
    EXPECT_THAT(game.shell.footerMessage, StartsWith("存档失败："));
    EXPECT_FALSE(game.shell.settingsPanelOpen);
}

TEST_F(FloorEventPopups, TheShadeAndTheCloseButtonDismissTheSettings) {
    game.shell.settingsPanelOpen = true;
    Show(TryBuildFloorEventPageFromPrefab);
    // The shade lies over the whole page: nothing below it can be reached.
    EXPECT_FALSE(driver.Tap("QuickSelect"));
    ASSERT_TRUE(driver.Tap("SettingsClose"));
    EXPECT_FALSE(game.shell.settingsPanelOpen);
    // Closing plays the cancel cue, where saving plays the confirm cue.
    EXPECT_EQ(host.cues.back(), SfxCue::UiCancel);
}

TEST_F(FloorEventPopups, TheReincarnationConfirmationCountsThePoints) {
    // Floors count from 0: runFloor 0 is shown as floor 1 and earns 1 point, so 10 points become
    // 11. With runFloor 6 the gain below is 7.
    game.run.runFloor = 0;
    game.meta.metaTalentPoints = 10;
    Show(TryBuildFloorEventPageFromPrefab);
    ASSERT_TRUE(driver.Tap("ReincarnateBtn"));
    EXPECT_TRUE(game.shell.reincarnateConfirmOpen);
    EXPECT_EQ(game.shell.footerMessage, "确认转生后会结束本轮探索，并按当前层数结算天赋点。");
    EXPECT_EQ(driver.TextOf("ReincarnateFloor"), "当前在第 1 层");
    EXPECT_EQ(driver.TextOf("ReincarnateGain"), "本次获得: +1 天赋点");
    EXPECT_EQ(driver.TextOf("ReincarnateTotal"), "转生后累计: 11 点");
    // Nothing beneath the popup can be tapped.
    EXPECT_FALSE(driver.Tap("QuickSelect"));

    game.run.runFloor = 6;
    Rebind();
    EXPECT_EQ(driver.TextOf("ReincarnateGain"), "本次获得: +7 天赋点");
}

TEST_F(FloorEventPopups, AHardcoreRunGainsNoPoints) {
    game.shell.currentRunHardcoreMode = true;
    game.shell.reincarnateConfirmOpen = true;
    game.run.runFloor = 4;
    // The larger of the stored best and runFloor is shown: 9 against 4 gives 9, and with the best
    // lowered to 2 below, the 4 of this run wins.
    game.meta.metaHardcoreBestFloor = 9;
    Show(TryBuildFloorEventPageFromPrefab);
    EXPECT_EQ(driver.TextOf("ReincarnateGain"), "硬核模式不会获得天赋点");
    EXPECT_EQ(driver.Find("ReincarnateGain")->text->color, palette::textDim);
    EXPECT_EQ(driver.TextOf("ReincarnateTotal"), "硬核最高: 9 层");
    game.meta.metaHardcoreBestFloor = 2;
    Rebind();
    EXPECT_EQ(driver.TextOf("ReincarnateTotal"), "硬核最高: 4 层");
}

TEST_F(FloorEventPopups, TheConfirmationClosesThreeWays) {
    game.shell.footerMessage = "原来的消息";
    // Cancel has to come last: it alone writes a message, which would replace the one that the
    // other two must leave untouched.
    for (const std::string_view button : {"ReincarnateShade", "ReincarnateClose", "ReincarnateCancel"}) {
        game.shell.reincarnateConfirmOpen = true;
        Show(TryBuildFloorEventPageFromPrefab);
        // The shade is tapped near a corner, away from the card. The comma expression turns that
        // tap into true, so both branches give a bool for the assertion.
        ASSERT_TRUE(button == "ReincarnateShade" ? (driver.TapAt({40, 40}), true) : bool(driver.Tap(button)));
        EXPECT_FALSE(game.shell.reincarnateConfirmOpen) << button;
        EXPECT_FALSE(driver.IsShown("ReincarnateCard")) << button;
        EXPECT_EQ(game.shell.footerMessage, button == "ReincarnateCancel" ? "已取消转生。" : "原来的消息") << button;
    }
}

TEST_F(FloorEventPopups, PromotionsShowTheirStatsAgainstTheBaseClass) {
    const PromotionClassDef* berserker = TryGetPromotionClass("berserker");
    ASSERT_NE(berserker, nullptr);
    // Differences are taken against the class of the run, which the fixture starts with index 0.
    // Gains carry a plus sign, and a zero is written without any sign.
    EXPECT_EQ(BuildPromotionStatDiffText(game, *berserker), "HP-50 攻击+3 法强+2 防御-4 速度+4");
    EXPECT_EQ(FormatSignedShort(CombatNumber(0)), "0");
    EXPECT_EQ(FormatSignedShort(CombatNumber(12)), "+12");

    game.run.promotionPopupOpen = true;
    Show(TryBuildFloorEventPageFromPrefab);
    EXPECT_EQ(driver.TextOf("PromotionOption0/PromotionClassTitle"), "🔥 狂战士");
    // Only a choice leaves the popup: the page beneath stays out of reach.
    EXPECT_FALSE(driver.Tap("QuickSelect"));
    clock.Advance(1);  // It opens under the finger that tapped a victory's continue, and waits to be read.
    // Takes the second route, so the test does not depend on the first option alone being wired
    // up.
    ASSERT_TRUE(driver.Tap("PromotionOption1/PromotionChoose"));
    EXPECT_FALSE(game.run.promotionPopupOpen);
    EXPECT_TRUE(game.character.promoted);
}

TEST_F(FloorEventPopups, AMissingPromotionOptionIsReportedAndTheOtherShown) {
    game.run.promotionPopupOpen = true;
    Show(TryBuildFloorEventPageFromPrefab);
    // Removes one option from the tree already shown and drops the errors logged so far. The
    // builder is then called directly on that damaged tree, as showing the page again would bring
    // the option back.
    driver.Find("PromotionOption1")->Destroy();
    log.errors.clear();
    BuildPromotionChoicePopup(context);
    // One line for the lost option and nothing else; the first option is still filled in.
    EXPECT_THAT(log.errors, ElementsAre("Promotion option prefab node missing: PromotionOption1."));
    EXPECT_EQ(driver.TextOf("PromotionOption0/PromotionChoose"), "选择此路线");
}

}  // namespace
}  // namespace zuvazoved::ui
