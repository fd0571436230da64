#include <gmock/gmock.h>

#include "content/palette.h"
#include "engine/draw/draw_list.h"
#include "panel_stage.h"
#include "rules/character/mercenary_roster.h"

namespace zuvazoved::test {
namespace {

// One roster covers the cases that matter: a living first, a dead second and a living last
// mercenary, so move limits and revival can be checked side by side.
struct MercenaryPanel : PanelStage {
    MercenaryPanel() {
        for (const char* name : {"艾琳", "夜枭", "修女"}) {
            AddMercenaryToRoster(game, {.classId = "mage",
                                        .className = "法师",
                                        .icon = "🔮",
                                        .name = name,
                                        .quality = "blue",
                                        .cost = 0,
                                        .level = 4,
                                        .outputMul = 0.65f});
        }
        game.character.hiredMercenaries[1].alive = false;
        game.character.hiredMercenaries[1].currentHp = 0;
        // Set after the hiring, so the tests start from exactly 500 gold.
        game.run.runGold = 500;
    }
};

TEST_F(MercenaryPanel, ShowsTheRosterInFightingOrder) {
    // A negative number of extra slots must not shrink the roster: the capacity still reads 5 in
    // "3/5".
    game.character.accumulators.runExtraMercSlots = -3;
    // More experience than the level needs: the text shows the raw 99/30, while the bar stops at a
    // fill of 1.
    game.character.hiredMercenaries[2].exp = 99;
    Open(FooterFeaturePanel::Mercenary);
    EXPECT_EQ(Text("StatRow0/StatValue"), "3/5  存活: 2");
    EXPECT_EQ(Text("StatRow1/StatValue"), "500");
    EXPECT_EQ(Text("MercUnit0/MercUnitName"), "⚔️ #1 🔮 艾琳  [稀有]");
    // The dead second mercenary loses the ⚔️ mark, and the living third does not inherit it.
    EXPECT_EQ(Text("MercUnit1/MercUnitName"), "📋 #2 ☠️ 🔮 夜枭  [稀有]");
    EXPECT_EQ(ColorOf("MercUnit1/MercUnitName"), palette::textDim);
    EXPECT_EQ(Text("MercUnit2/MercUnitName"), "📋 #3 🔮 修女  [稀有]");
    EXPECT_EQ(Text("MercUnit0/MercUnitMeta"), "法师 | Lv.4 | 输出x65%");
    EXPECT_EQ(Text("MercUnit1/MercHpText"), "已阵亡");
    EXPECT_EQ(driver.Find("MercUnit1/MercHpFill")->image->fillAmount, 0.0f);
    EXPECT_EQ(Text("MercUnit2/MercExpText"), "EXP 99/30");
    EXPECT_EQ(driver.Find("MercUnit2/MercExpFill")->image->fillAmount, 1.0f);

    // The fixture hired at a cost of 0, so the price follows the quality and not what was paid.
    EXPECT_EQ(Text("MercUnit1/MercReviveBtn"), "复活 (75金)") << "half of the 150 that a blue recruit costs";
    EXPECT_TRUE(Interactable("MercUnit1/MercReviveBtn"));
    EXPECT_FALSE(Interactable("MercUnit0/MercReviveBtn"));
    // The first cannot move up nor the last down; being dead does not stop the second from moving.
    EXPECT_FALSE(Interactable("MercUnit0/MercUpBtn"));
    EXPECT_FALSE(Interactable("MercUnit2/MercDownBtn"));
    EXPECT_TRUE(Interactable("MercUnit1/MercUpBtn"));
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(MercenaryPanel, MovesRevivesAndDismissesByTaps) {
    Open(FooterFeaturePanel::Mercenary);
    // Swaps the last two, so the dead mercenary now stands at index 2, where the next tap revives
    // it.
    ASSERT_TRUE(driver.Tap("MercUnit2/MercUpBtn"));
    EXPECT_EQ(game.character.hiredMercenaries[1].name, "修女");
    EXPECT_EQ(game.shell.footerMessage, "已调整佣兵编制顺序。");
    EXPECT_EQ(Text("MercUnit1/MercUnitName"), "⚔️ #2 🔮 修女  [稀有]");

    ASSERT_TRUE(driver.Tap("MercUnit2/MercReviveBtn"));
    EXPECT_TRUE(game.character.hiredMercenaries[2].alive);
    EXPECT_EQ(game.shell.footerMessage, "佣兵【夜枭】已复活。");
    EXPECT_EQ(game.run.runGold, 500 - 75);

    // A marker text: finding it unchanged after the tap proves that dismissing wrote no message.
    game.shell.footerMessage = "之前的消息";
    ASSERT_TRUE(driver.Tap("MercUnit0/MercDismissBtn"));
    EXPECT_EQ(game.character.hiredMercenaries.size(), 2u);
    // The count is kept apart from the list, so both must drop to 2.
    EXPECT_EQ(game.character.mercenaryCount, 2);
    EXPECT_EQ(game.shell.footerMessage, "之前的消息") << "dismissing asks nothing and says nothing";
    EXPECT_FALSE(driver.IsShown("MercUnit2"));
}

/// How opaque the label of the button at the path is drawn, or -1 when it is not drawn.
float DrawnLabelAlpha(engine::Stage& stage, const StageDriver& driver, std::string_view path) {
    // A text draw is recognised by having the same box as the label, and the first match wins. The
    // path must lead to an element with a text in it.
    const engine::Element* label = driver.Find(path)->FindWith(&engine::ElementProperties::text);
    stage.Refresh();
    for (const engine::Draw& draw : stage.Draws()) {
        if (std::holds_alternative<engine::TextDraw>(draw.content) && draw.box == label->Bounds()) {
            return draw.alpha;
        }
    }
    return -1;
}

TEST_F(MercenaryPanel, AButtonThatCannotBeTappedLooksFaded) {
    Open(FooterFeaturePanel::Mercenary);
    ASSERT_FALSE(Interactable("MercUnit0/MercUpBtn"));
    ASSERT_FALSE(Interactable("MercUnit0/MercReviveBtn"));
    const float enabled = DrawnLabelAlpha(stage, driver, "MercUnit1/MercUpBtn");
    // Checked first, because the comparisons below are relative to it: at an alpha of 1 a disabled
    // label must be drawn below 0.6.
    EXPECT_GT(enabled, 0.9f);
    EXPECT_LT(DrawnLabelAlpha(stage, driver, "MercUnit0/MercUpBtn"), enabled * 0.6f);
    EXPECT_LT(DrawnLabelAlpha(stage, driver, "MercUnit0/MercReviveBtn"),
              DrawnLabelAlpha(stage, driver, "MercUnit1/MercReviveBtn") * 0.6f);
}

TEST_F(MercenaryPanel, WithoutItsRowTemplateOnlyTheStatRowsShow) {
    // Must precede Open, which builds from these templates. They are shared between tests, and the
    // next fixture's constructor resets them.
    TestPanelTemplates().mercUnitPrefab.clear();
    Open(FooterFeaturePanel::Mercenary);
    EXPECT_EQ(Text("StatRow1/StatValue"), "500");
    EXPECT_FALSE(driver.IsShown("MercUnit0"));
    // Exactly one error, although three mercenaries lack their row.
    EXPECT_THAT(log.errors, testing::ElementsAre(testing::HasSubstr("mercUnitPrefab")));
}

}  // namespace
}  // namespace zuvazoved::test
