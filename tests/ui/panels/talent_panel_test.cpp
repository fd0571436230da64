/*
 * Checks the talent panel's rows, the fallbacks of its rarity lookups and its behaviour with very
 * few or very many talents. The panel tests edit the selected talents before Open and then read
 * the header count and the numbered rows. Opening can itself add talents to a run that has none,
 * so the list in the game may differ from what a test left there.
 */
#include "ui/panels/talent_panel.h"

#include <gmock/gmock.h>

#include "content/talents.h"
#include "panel_stage.h"

namespace zuvazoved::test {
namespace {

struct TalentPanel : PanelStage {};

// The rows follow the order of the selected list, so the hidden talent pushed first is row 0.
TEST_F(TalentPanel, ListsEveryTalentWithItsRarityIconAndPlate) {
    game.character.selectedTalents.clear();
    TalentOption bare = HiddenTalents().front();
    // With no icon of its own, the talent falls back on its rarity's icon, the ✨ expected below.
    // Only a copy is changed, so the shared pool keeps its icon.
    bare.Icon = {};
    game.character.selectedTalents.push_back(bare);
    game.character.selectedTalents.push_back(NormalTalentPool().back());
    game.character.selectedTalents.push_back(NormalTalentPool().front());
    Open(FooterFeaturePanel::Talent);

    EXPECT_EQ(Text("TalentInfoHeaderTitle"), "✨ 已觉醒天赋 (3)");
    EXPECT_EQ(Text("TalentInfo0/TalentInfoName"), fmt::format("[超神级] ✨ {}", bare.Name));
    EXPECT_EQ(ColorOf("TalentInfo0/TalentInfoName"), GetRarityColor("超神级"));
    EXPECT_EQ(driver.Find("TalentInfo0")->image->sprite, GameAssetLibrary().FindSprite("talents/quality_6"));
    const TalentOption& own = NormalTalentPool().back();
    // Pool entries may lack an icon, in which case there is nothing of their own to look for.
    if (!own.Icon.empty()) {
        EXPECT_THAT(Text("TalentInfo1/TalentInfoName"), testing::HasSubstr(own.Icon));
    }
    EXPECT_TRUE(log.errors.empty());
}

TEST(TalentLookups, AnUnknownRarityCountsAsCommon) {
    EXPECT_EQ(ui::GetRarityIcon("稀有"), "●");
    EXPECT_EQ(ui::GetRarityIcon("神级"), "🔴");
    EXPECT_EQ(ui::GetRarityIcon("未知"), "⚪");
    // A local set of templates, so that clearing a sprite below does not touch the shared one.
    ui::PanelTemplates templates;
    EXPECT_EQ(ui::GetTalentQualitySprite(GameAssetLibrary(), templates, "未知"),
              GameAssetLibrary().FindSprite("talents/quality_1"));
    // A known rarity with an empty sprite name gives no sprite at all; only an unknown rarity
    // falls back on the common plate.
    templates.talentQualityQ3Sprite.clear();
    EXPECT_EQ(ui::GetTalentQualitySprite(GameAssetLibrary(), templates, "史诗"), nullptr);
}

TEST_F(TalentPanel, ARunWithoutItsStartupTalentsIsToppedUp) {
    game.character.selectedTalents.clear();
    Open(FooterFeaturePanel::Talent);
    EXPECT_EQ(Text("TalentInfoHeaderTitle"), "✨ 已觉醒天赋 (3)");
    EXPECT_TRUE(driver.IsShown("TalentInfo2"));
}

// The list is not cleared here: 30 rounds of 3 join the 3 startup talents, which makes 93 rows,
// the last with index 92.
TEST_F(TalentPanel, NinetyTalentsLeaveTheCloseButtonAndTheFooterInReach) {
    for (int index = 0; index < 30; ++index) {
        for (const TalentOption& talent : {HiddenTalents()[0], NormalTalentPool()[3], NormalTalentPool()[40]}) {
            game.character.selectedTalents.push_back(talent);
        }
    }
    Open(FooterFeaturePanel::Talent);
    EXPECT_TRUE(driver.IsShown("TalentInfo92"));
    // The footer goes first while the long list is open; the card's close button must still be in
    // reach afterwards.
    EXPECT_TRUE(driver.Tap("FooterButton5"));
    EXPECT_TRUE(driver.Tap("FeatureClose"));
}

}  // namespace
}  // namespace zuvazoved::test
