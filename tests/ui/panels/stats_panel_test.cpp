#include "ui/panels/stats_panel.h"

#include <gmock/gmock.h>

#include "content/palette.h"
#include "panel_stage.h"

namespace zuvazoved::test {
namespace {

// The last case pins the short form of large numbers: 12345678901 is 1.2345678901e10 and shows as
// 1.234, so further digits are cut off, as rounding would give 1.235.
TEST(StatsSourceCells, SignAndColourFollowTheValue) {
    const struct {
        CombatNumber value;
        std::string_view text;
        Color color;
    } cases[] = {
        {5, "+5", palette::green},
        {-5, "-5", ui::SourceLossColor},
        {0, "-", palette::textDim},
        {CombatNumber::Parse("12345678901"), "+1.234e10", palette::green},
    };
    for (const auto& [value, text, color] : cases) {
        EXPECT_EQ(ui::FormatSourceDelta(value), text);
        // The colour is worked out from the formatted text and not from the number, so the sign
        // that FormatSourceDelta writes decides it.
        EXPECT_EQ(ui::GetSourceDeltaColor(ui::FormatSourceDelta(value)), color) << text;
    }
    // Without a sign even a positive number counts as neutral.
    EXPECT_EQ(ui::GetSourceDeltaColor("250"), palette::textDim);
}

struct StatsPanel : PanelStage {};

TEST_F(StatsPanel, ShowsProfileStatsSourcesAndTalents) {
    game.run.runGold = 77;
    Open(FooterFeaturePanel::Stats);
    EXPECT_EQ(Text("StatsProfileFloor"), "🏰 第 1 层");
    EXPECT_EQ(Text("StatsProfileGold"), "💰 77");
    EXPECT_EQ(Text("StatsCoreRow0/StatsCoreLabel"), "⚔️ 攻击力");
    EXPECT_EQ(Text("StatsCoreRow7/StatsCoreValue"), "10/回合");
    EXPECT_EQ(ColorOf("StatsCoreRow4/StatsCoreValue"), palette::gold);
    EXPECT_EQ(Text("StatsSourceRow0"), "属性");
    // Row 0 holds the headings, so row 1 is the first with data. Its cells are reached by
    // position, and a new cell in front would shift index 2.
    EXPECT_EQ(driver.Find("StatsSourceRow1")->Children()[2]->text->value, "-");
    EXPECT_EQ(driver.Find("StatsSourceRow1")->Children()[2]->text->color, palette::textDim);
    EXPECT_EQ(Text("StatsTalentTitle"), "🌟 已激活天赋 (3)");
    // Three talents fill tags 0 to 2; the next tag must stay hidden.
    EXPECT_TRUE(driver.IsShown("StatsTalentTag2"));
    EXPECT_FALSE(driver.IsShown("StatsTalentTag3"));
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(StatsPanel, TheDetailButtonOpensTheTalentPanelEvenWhileAPieceWaits) {
    // The waiting drop is an inventory piece that the pending id points to, so both are set.
    game.character.equipmentInventory.push_back({.id = "eq_1", .slot = "ring", .name = "戒指"});
    game.character.pendingEquipmentDropId = "eq_1";
    Open(FooterFeaturePanel::Stats);
    ASSERT_TRUE(driver.Tap("StatsTalentDetailBtn"));
    EXPECT_EQ(game.shell.activeFooterPanel, FooterFeaturePanel::Talent);
    // Shown without a rebind in the test: the tap itself brings up the other panel.
    EXPECT_TRUE(driver.IsShown("TalentInfo0"));
}

TEST_F(StatsPanel, WithoutTalentsTheTagsHideAndTheDetailButtonIsOff) {
    game.character.selectedTalents.clear();
    game.character.selectedClassIndex = -1;  // so that nothing tops the talents up
    Open(FooterFeaturePanel::Stats);
    EXPECT_FALSE(Interactable("StatsTalentDetailBtn"));
    EXPECT_FALSE(driver.IsShown("StatsTalentTag0"));
}

}  // namespace
}  // namespace zuvazoved::test
