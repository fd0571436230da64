/*
 * Checks the tavern popup in both its forms, the one bound from a template and the one built in
 * code, and the rounding of the output percentage. The fixture opens the popup by its flag and
 * sets gold and two offers; ShowPage then binds the page. Taps on hire or close are followed into
 * the roster, the footer message and the flag. State that a test changes after showing the page
 * needs a Rebind before the labels are read again.
 */
#include <gmock/gmock.h>

#include "panel_stage.h"
#include "rules/character/mercenary_roster.h"
#include "ui/panels/mercenary_texts.h"

namespace zuvazoved::test {
namespace {

// An offer with a fixed level, icon, class name and output. The class name stays 法师 whatever the
// class id, so only the icon sprite tells the classes apart.
MercRecruitOption Offer(std::string classId, std::string name, int cost, std::string quality = "blue") {
    return {.classId = std::move(classId),
            .className = "法师",
            .icon = "🔮",
            .name = std::move(name),
            .quality = std::move(quality),
            .cost = cost,
            .level = 3,
            .outputMul = 0.65f};
}

struct TavernPopup : PanelStage {
    TavernPopup() {
        game.run.tavernPopupOpen = true;
        // Enough for either offer, at 60 or 80, but not for both.
        game.run.runGold = 100;
        game.run.currentTavernRecruits = {Offer("mage", "艾琳", 60), Offer("vampire", "夜枭", 80, "orange")};
    }

    // Five is the whole capacity, as in "0/5", so an empty roster is full afterwards.
    void FillRoster() {
        for (int index = 0; index < 5; ++index) {
            AddMercenaryToRoster(game, Offer("priest", "修女", 0));
        }
    }
};

TEST_F(TavernPopup, ShowsTheOffersAndHidesSpareSlots) {
    ShowPage();
    EXPECT_EQ(Text("TavernPopup/TavernTitle"), "🍺 佣兵酒馆");
    EXPECT_EQ(Text("TavernSummary"), "编制: 0/5    💰 100");
    EXPECT_EQ(Text("MercCard0/MercMeta"), "法师 | Lv.3 | 输出x65%");
    EXPECT_EQ(Text("MercCard1/MercQuality"), "[传说]");
    EXPECT_EQ(Text("MercCard0/MercHire"), "招募 (60金)");
    // The template has more cards than there are offers; the spare ones must hide.
    EXPECT_FALSE(driver.IsShown("MercCard2"));
    EXPECT_EQ(driver.Find("MercCard0/MercIcon")->image->sprite, GameAssetLibrary().FindSprite("classes/mage"));
    EXPECT_EQ(driver.Find("MercCard1/MercIcon")->image->sprite, GameAssetLibrary().FindSprite("classes/vampire"))
        << "the vampire keeps the card's own icon";
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(TavernPopup, HiringByTapJoinsTheRosterAndClosesThePopup) {
    ShowPage();
    ASSERT_TRUE(driver.Tap("MercCard0/MercHire"));
    ASSERT_EQ(game.character.hiredMercenaries.size(), 1u);
    EXPECT_EQ(game.shell.footerMessage, "已招募佣兵【艾琳】。");
    EXPECT_FALSE(driver.IsShown("TavernPopup"));
}

TEST_F(TavernPopup, HireLabelsSayWhyAHireIsRefused) {
    // Between the two prices: 70 pays for the offer at 60 but not for the one at 80.
    game.run.runGold = 70;
    ShowPage();
    EXPECT_EQ(Text("MercCard1/MercHire"), "金币不足");
    EXPECT_FALSE(Interactable("MercCard1/MercHire"));
    EXPECT_TRUE(Interactable("MercCard0/MercHire"));
    FillRoster();
    Rebind();
    EXPECT_EQ(Text("MercCard0/MercHire"), "编制已满");
    // Both reasons hold for this card now, a full roster and too little gold, and the lack of gold
    // is the one named.
    EXPECT_EQ(Text("MercCard1/MercHire"), "金币不足");
    EXPECT_FALSE(Interactable("MercCard0/MercHire"));
}

TEST_F(TavernPopup, TheShadeAndTheCloseButtonCloseItAndKeepTheOffers) {
    for (const bool onShade : {false, true}) {
        // The previous pass closed the popup, so it is opened again for each way of closing.
        game.run.tavernPopupOpen = true;
        ShowPage();
        if (onShade) {
            driver.TapAt({40, 2300});  // above the card
        } else {
            ASSERT_TRUE(driver.Tap("TavernClose"));
        }
        EXPECT_FALSE(game.run.tavernPopupOpen);
        EXPECT_EQ(game.shell.footerMessage, "已关闭佣兵酒馆。");
        EXPECT_EQ(game.run.currentTavernRecruits.size(), 2u);
        EXPECT_FALSE(driver.IsShown("TavernPopup"));
    }
}

TEST_F(TavernPopup, DrawsOnlyOverTheFloorEventPage) {
    // The popup's flag stays set; the current page alone keeps it from being drawn.
    game.shell.currentPage = ScreenPage::SkillTree;
    ShowPage();
    EXPECT_FALSE(driver.IsShown("TavernPopup"));
}

TEST_F(TavernPopup, WithoutATemplateItIsBuiltInCode) {
    // An empty template name selects the form built in code, whose title lies under a different
    // path.
    TestPanelTemplates().tavernPopupPrefab.clear();
    game.run.runGold = 70;
    ShowPage();
    EXPECT_EQ(Text("TavernPopup/TavernHead/TavernTitle"), "🍺 佣兵酒馆");
    EXPECT_EQ(Text("MercCard1/MercHire"), "招募 (80金)") << "this form has no gold-short label";
    EXPECT_FALSE(Interactable("MercCard1/MercHire"));
    ASSERT_TRUE(driver.Tap("MercCard0/MercHire"));
    EXPECT_EQ(game.shell.footerMessage, "已招募佣兵【艾琳】。");
    EXPECT_TRUE(host.cues.empty()) << "the code-built buttons play no cue";

    // Hiring closed the popup. The hired mercenary already takes a place, so five more are enough
    // to reach the limit.
    game.run.tavernPopupOpen = true;
    FillRoster();
    Rebind();
    EXPECT_EQ(Text("MercCard0/MercHire"), "编制已满");
    ASSERT_TRUE(driver.Tap("TavernClose"));
    EXPECT_FALSE(game.run.tavernPopupOpen);
}

// 0.125 gives exactly 12.5 and goes down to the even 12, where rounding halves up would give 13;
// 0.135 goes to 14. 0.58f is stored slightly below 0.58 and must still read 58.
TEST(MercenaryOutput, RoundsAHalfToEven) {
    EXPECT_EQ(ui::OutputPercentage(0.58f), 58);
    EXPECT_EQ(ui::OutputPercentage(0.65f), 65);
    EXPECT_EQ(ui::OutputPercentage(0.125f), 12);
    EXPECT_EQ(ui::OutputPercentage(0.135f), 14);
}

}  // namespace
}  // namespace zuvazoved::test
