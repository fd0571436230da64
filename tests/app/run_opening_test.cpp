/*
 * Opens a run as a player does, from the title through three talent picks and the class choice to
 * the first floor, then visits the skill tree and both settings panels from there. It is one long
 * walk in which each tap needs the page before it.
 */
#include <gmock/gmock.h>

#include "support/app/game_on_stage.h"

namespace zuvazoved::test {
namespace {

struct RunOpening : testing::Test, GameOnStage {};

TEST_F(RunOpening, FromTheCityThroughTheTalentsAndTheClassOntoTheFirstFloor) {
    Start();
    ASSERT_TRUE(driver.Tap("RestartGame"));
    ASSERT_TRUE(driver.Tap("MainCityDepart"));
    // The selection page must still be there for the second and third pick; the confirmation page
    // is expected after the third.
    for (int pick = 1; pick <= 3; ++pick) {
        ASSERT_TRUE(driver.IsShown("TalentSelectionPage")) << pick;
        ASSERT_TRUE(driver.Tap("TalentCard0/SelectButton")) << pick;
    }
    ASSERT_TRUE(driver.IsShown("TalentConfirmPage"));
    ASSERT_TRUE(driver.Tap("ContinueToClassButton"));
    ASSERT_TRUE(driver.IsShown("ClassSelectPage"));
    ASSERT_TRUE(driver.Tap("ClassCard3/SelectButton"));
    ASSERT_TRUE(driver.IsShown("FloorEventPage"));
    EXPECT_EQ(GetGame().character.selectedClassIndex, 3);
    // The number of events is read from the run instead of being written here, while the first
    // event is shown as 1.
    EXPECT_EQ(driver.TextOf("Progress"), "事件 1/" + std::to_string(GetGame().run.floorEvents.size()));

    // The skill tree and back, by the footer.
    ASSERT_TRUE(driver.Tap("FooterSkills"));
    ASSERT_TRUE(driver.IsShown("SkillTreeActivePage"));
    ASSERT_TRUE(driver.Tap("SkillBack"));
    ASSERT_TRUE(driver.IsShown("FloorEventPage"));

    // The settings, whose slider plays at once at the new volume.
    ASSERT_TRUE(driver.Tap("FooterSettings"));
    ASSERT_TRUE(driver.Slide("SettingsMusicSlider", 0.8f));
    EXPECT_NEAR(GetGame().shell.musicVolume, 0.8f, 0.01f);
    EXPECT_NEAR(audio.musicVolume, 0.8f, 0.01f);
    ASSERT_TRUE(driver.Tap("SettingsClose"));

    ASSERT_TRUE(driver.Tap("QuickSettings"));
    ASSERT_TRUE(driver.IsShown("QuickSelectSettingsPanel"));
    ASSERT_TRUE(driver.Tap("QuickSelectSettingsClose"));
    EXPECT_FALSE(driver.IsShown("QuickSelectSettingsPanel"));
    // Checked last, so an error logged at any step of the walk fails the test.
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

}  // namespace
}  // namespace zuvazoved::test
