/*
 * Shows the floor event page on a started run and checks both what it displays and what taps do to
 * the game. The fixture starts the run, the tests edit the game's state, and Show or Rebind
 * carries that state over to the elements. Taps go through the real event, shop and equipment
 * actions, so their effects are read back from game as well as from the page. The tests about
 * hasty taps move the clock by hand, because the time between two taps decides whether the second
 * one counts.
 */
#include "ui/pages/floor_event_page.h"

#include <algorithm>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "content/events.h"
#include "content/palette.h"
#include "content/talents.h"
#include "core/item_shop.h"
#include "core/save/save_outcome.h"
#include "support/core/run_fixture.h"
#include "ui/binding/lookup.h"
#include "ui/pages/event_icons.h"
#include "ui/pages/floor_event_options.h"
#include "ui/pages/floor_event_status.h"
#include "ui/pages/run_page.h"
#include "ui/panels/panel_pieces.h"

namespace zuvazoved::ui {
namespace {

using engine::Element;
using testing::ElementsAre;
using testing::IsEmpty;

struct FloorEventPage : test::RunPage {
    FloorEventPage() {
        test::StartRunWithClass(game, 0);
        game.shell.currentPage = ScreenPage::FloorEvent;
    }

    // Valid only while the index points at an event. On a finished floor the index equals the
    // number of events, and this would read past the end.
    TowerEventData& Current() { return game.run.floorEvents[game.run.currentEventIndex]; }

    void SetOptions(std::vector<TowerEventOption> options) { Current().Options = std::move(options); }

    // Replaces the selection with the first talents of the normal pool, in pool order. A pool
    // smaller than the count would give fewer talents, without a failure here.
    void SelectTalents(int count) {
        game.character.selectedTalents.clear();
        for (const TalentOption& talent : NormalTalentPool()) {
            if (Count(game.character.selectedTalents) == count) {
                break;
            }
            game.character.selectedTalents.push_back(talent);
        }
    }
};

TEST_F(FloorEventPage, APriceIsShownAndTheShortfallToo) {
    // The prices lie on both sides of the purse: 30 is just affordable with 30 gold, and 31 is one
    // short. The free option shows no price, and its leading emoji is dropped from the label.
    game.run.runGold = 30;
    SetOptions({{.Text = "🎁 免费", .Result = "free"},
                {.Text = "刚好", .Result = "exact", .Cost = 30},
                {.Text = "差一点", .Result = "short", .Cost = 31}});
    ASSERT_TRUE(Show(TryBuildFloorEventPageFromPrefab));
    EXPECT_EQ(driver.TextOf("OptBtn0"), "免费");
    EXPECT_EQ(driver.TextOf("OptBtn1"), "刚好 [30金]");
    EXPECT_EQ(driver.TextOf("OptBtn2"), "差一点 [31金] (金币不足)");
    EXPECT_FALSE(driver.IsShown("OptWrap3"));

    // The option the player cannot afford is tappable, and the refusal comes from the event itself.
    ASSERT_TRUE(driver.Tap("OptBtn2"));
    EXPECT_EQ(game.shell.footerMessage, "金币不足，需要 31 金币。");
    EXPECT_EQ(driver.TextOf("EventFeedback"), "金币不足，需要 31 金币。");
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(FloorEventPage, AnEventWithoutOptionsShowsNoSlot) {
    SetOptions({});
    Show(TryBuildFloorEventPageFromPrefab);
    EXPECT_FALSE(driver.IsShown("OptWrap0"));
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(FloorEventPage, TooFewSlotsAreReportedAndTheRestShown) {
    Element root("FloorEventPage");
    // Builds the least that the binding needs: a wrap, a button inside it and a label with a text.
    // Three of these meet four options, so the last option has no slot while the first three are
    // still filled.
    for (int k = 0; k < 3; ++k) {
        Element& wrap = root.AddChild(fmt::format("OptWrap{}", k));
        Element& button = wrap.AddChild(fmt::format("OptBtn{}", k));
        button.button.emplace();
        button.AddChild("Label").text.emplace();
    }
    PrefabOptions options;
    for (int k = 0; k < 4; ++k) {
        options.Add(fmt::format("选项{}", k), "", nullptr);
    }
    BindPrefabOptions(host, &root, options);
    EXPECT_THAT(log.errors, ElementsAre("FloorEventPage prefab has 3 OptWrap slots, but 4 are required. Add explicit "
                                        "OptWrap objects to the prefab."));
    EXPECT_EQ(root.Find("OptBtn2")->Find("Label")->text->value, "选项2");
}

TEST_F(FloorEventPage, APendingPieceComesBeforeAPendingResult) {
    // Both are pending at once, and the piece must win: its text and button take over the result
    // card while the message waits its turn.
    game.run.pendingEventResultMessage = "你获得了 10 金币。";
    game.character.equipmentInventory.push_back({.id = "eq_new", .slot = "weapon", .rarity = "blue", .name = "长剑"});
    game.character.pendingEquipmentDropId = "eq_new";
    Show(TryBuildFloorEventPageFromPrefab);
    EXPECT_EQ(driver.TextOf("EventResultText"), "获得新装备，请先选择装备或丢弃。");
    EXPECT_EQ(driver.TextOf("EventResultContinue"), "处理装备");
    EXPECT_FALSE(driver.IsShown("EventCard"));
    EXPECT_FALSE(driver.IsShown("ReincarnateBtn"));

    // Only the pending id is cleared. The piece stays in the inventory, so it is the id and not
    // the inventory that holds the message back.
    game.character.pendingEquipmentDropId.clear();
    Rebind();
    EXPECT_EQ(driver.TextOf("EventResultText"), "你获得了 10 金币。");
    EXPECT_EQ(driver.TextOf("EventResultContinue"), "继续");
    EXPECT_FALSE(driver.IsShown("EventFeedback"));
    ASSERT_TRUE(driver.Tap("EventResultContinue"));
    EXPECT_TRUE(game.run.pendingEventResultMessage.empty());
    EXPECT_TRUE(driver.IsShown("EventCard"));
}

TEST_F(FloorEventPage, AFailedSaveStaysInSightOverTheResultCard) {
    game.run.pendingEventResultMessage = "你获得了 10 金币。";
    // The result view otherwise hides the feedback line, as the test before shows. A message that
    // starts with the save failure prefix is the exception.
    game.shell.footerMessage = std::string(SaveFailurePrefix) + "disk failure";
    Show(TryBuildFloorEventPageFromPrefab);
    EXPECT_TRUE(driver.IsShown("EventResultCard"));
    EXPECT_EQ(driver.TextOf("EventFeedback"), "存档失败：disk failure");
}

TEST_F(FloorEventPage, TalentTagsOverflowIntoTheTalentPanel) {
    // Counts active children only, since tags that are not in use stay in the tree.
    const auto tagsShown = [&] {
        int shown = 0;
        for (const auto& tag : driver.Find("EventTalentTags")->Children()) {
            shown += tag->active ? 1 : 0;
        }
        return shown;
    };
    SelectTalents(9);
    Show(TryBuildFloorEventPageFromPrefab);
    EXPECT_EQ(tagsShown(), 9);
    EXPECT_FALSE(driver.Find("EventTalentTags")->Children()[0]->button->interactable);

    // There are ten tags. Up to nine talents each get a name; from ten on, the last tag counts
    // those without one: 10 - 9 = 1 here and 12 - 9 = 3 below.
    SelectTalents(10);
    Rebind();
    EXPECT_EQ(tagsShown(), 10);
    EXPECT_EQ(driver.TextOf("TalentTag9"), "+1个...");
    SelectTalents(12);
    Rebind();
    EXPECT_EQ(driver.TextOf("TalentTag9"), "+3个...");
    // The name above the counting tag is only a name, to its very edge.
    stage.Layout();
    const engine::Rect above = driver.Find("TalentTag4")->Bounds();
    // One unit inside the edge, so a touch area of the counting tag that reached over its
    // neighbour would open the panel here.
    driver.TapAt({above.Center().x, above.min.y + 1});
    EXPECT_EQ(game.shell.activeFooterPanel, FooterFeaturePanel::None);
    ASSERT_TRUE(driver.Tap("TalentTag9"));
    EXPECT_EQ(game.shell.activeFooterPanel, FooterFeaturePanel::Talent);
    EXPECT_THAT(host.cues, IsEmpty());
}

TEST_F(FloorEventPage, TheBarsShowHealthMagicAndExperience) {
    // A maximum of 0 must give an empty bar and not a division by zero.
    game.character.playerMaxMp = 0;
    game.character.playerMp = 0;
    game.run.runLevel = 2;
    // More than the 23 that level 2 needs, so the fill has to stop at 1.
    game.run.runExp = 30;
    Show(TryBuildFloorEventPageFromPrefab);
    const std::vector<Element*> bars = FindDescendantsByName(Page(), "BarFrame");
    EXPECT_EQ(bars[1]->Find("BarFill")->image->fillAmount, 0.0f);
    EXPECT_EQ(bars[2]->Find("BarFill")->image->fillAmount, 1.0f);
    EXPECT_EQ(driver.TextOf("BarValue"), fmt::format("{0}/{0}", game.character.playerMaxHp.ToCompactString()));
    // These three values fit 15 plus 8 for each level past the first: level 10 gives 15 + 8 * 9 =
    // 87.
    EXPECT_EQ(GetFloorEventExpNeed(1), 15);
    EXPECT_EQ(GetFloorEventExpNeed(2), 23);
    EXPECT_EQ(GetFloorEventExpNeed(10), 87);
    EXPECT_EQ(driver.TextOf("PlayerName"), "冒险者 Lv.2");
    EXPECT_FALSE(driver.Find("PlayerName")->text->rich);
}

TEST_F(FloorEventPage, TheBossCanBeSkippedToOnlyFromAnEarlierEvent) {
    Show(TryBuildFloorEventPageFromPrefab);
    // The boss is the last event, so skipping needs at least one event before it. Once there, the
    // button goes dead.
    ASSERT_GT(Count(game.run.floorEvents), 1);
    ASSERT_TRUE(driver.Tap("SkipBoss"));
    EXPECT_EQ(game.run.currentEventIndex, Count(game.run.floorEvents) - 1);
    EXPECT_EQ(game.shell.footerMessage, "已跳过中间事件，直接挑战本层 Boss。");
    EXPECT_FALSE(driver.Find("SkipBoss")->button->interactable);
}

TEST_F(FloorEventPage, AFinishedFloorOffersTheNextOneAndOnlyTheReincarnationPopup) {
    // An index one past the last event marks the floor as finished. The progress line must then
    // read N/N and not run on to N + 1.
    game.run.currentEventIndex = Count(game.run.floorEvents);
    // Three popups ask to be shown at once, and on a finished floor only the reincarnation one may
    // appear.
    game.run.promotionPopupOpen = true;
    game.shell.quickSelectSettingsOpen = true;
    game.shell.reincarnateConfirmOpen = true;
    const int events = Count(game.run.floorEvents);
    Show(TryBuildFloorEventPageFromPrefab);
    EXPECT_EQ(driver.TextOf("Progress"), fmt::format("事件 {0}/{0}", events));
    EXPECT_EQ(driver.TextOf("EventTitle"), "本层探索完成");
    EXPECT_FALSE(driver.Find("SkipBoss")->button->interactable) << "no boss is left to skip to";
    EXPECT_EQ(driver.TextOf("OptBtn0"), "进入第 2 层");
    EXPECT_FALSE(driver.IsShown("OptDesc0"));
    EXPECT_FALSE(driver.IsShown("PromotionCard"));
    EXPECT_FALSE(driver.IsShown("QuickSelectSettingsPanel"));
    EXPECT_TRUE(driver.IsShown("ReincarnateCard"));
    game.shell.reincarnateConfirmOpen = false;
    Rebind();
    ASSERT_TRUE(driver.Tap("OptBtn0"));
    EXPECT_EQ(game.run.runFloor, 2);
}

TEST_F(FloorEventPage, AShopWithNothingToBuyStillLetsThePlayerLeave) {
    Current() = CreateItemShopEvent();
    game.run.itemShopOpen = true;
    game.run.runGold = 0;
    Show(TryBuildFloorEventPageFromPrefab);
    // The test puts no goods in itself; the two are counted after Show. They take options 0 and 1,
    // which leaves option 2 for the way out.
    ASSERT_EQ(Count(game.run.currentItemShopItems), 2);
    // Gives each of the two goods a different reason not to be bought: the first is sold out, the
    // second costs more than the empty purse holds.
    game.run.itemShopSoldOut.insert(0);
    Rebind();
    EXPECT_EQ(driver.TextOf("OptBtn0"), "已售罄");
    EXPECT_FALSE(driver.Find("OptBtn0")->button->interactable);
    EXPECT_THAT(driver.TextOf("OptBtn1"), testing::EndsWith("金不足]"));
    EXPECT_EQ(driver.TextOf("OptBtn2"), "离开商店");
    EXPECT_EQ(driver.TextOf("OptDesc2"), "结束行商事件，继续探索。");
    ASSERT_TRUE(driver.Tap("OptBtn2"));
    EXPECT_FALSE(game.run.itemShopOpen);
}

TEST_F(FloorEventPage, EventNamesAreNormalisedForTheirIcons) {
    // Spaces around the name are trimmed, and a boss name of either case, with an ASCII or a
    // full-width colon, comes down to "Boss". Names without a rule pass through unchanged.
    EXPECT_EQ(NormalizeEventIconSpriteName("  Boss: 深渊领主 "), "Boss");
    EXPECT_EQ(NormalizeEventIconSpriteName("boss：骷髅王"), "Boss");
    EXPECT_EQ(NormalizeEventIconSpriteName("精英悬赏"), "精英遭遇");
    EXPECT_EQ(NormalizeEventIconSpriteName(" 藏宝室 "), "藏宝室");
    EXPECT_EQ(NormalizeEventIconSpriteName(""), "");
    const engine::AssetLibrary& assets = test::GameAssetLibrary();
    // The lookup normalises the name itself, so callers can pass an event's name as it is.
    EXPECT_EQ(GetEventIconSpriteByName(assets, "BOSS: 巨龙", EventIconSpriteBindings()),
              assets.FindSprite("events/boss"));
    EXPECT_EQ(GetEventIconSpriteByName(assets, "未知事件", EventIconSpriteBindings()), nullptr);
    EXPECT_EQ(GetEventIconSpriteByName(assets, "藏宝室", {}), nullptr);
    // A name that is added to the list without a binding or a sprite fails here.
    for (const std::string_view name : EventIconSpriteNames()) {
        EXPECT_NE(GetEventIconSpriteByName(assets, name, EventIconSpriteBindings()), nullptr) << name;
    }
}

TEST_F(FloorEventPage, TheMainControlsHoldTheirPlacesWhateverTheEventShows) {
    // Writes each control's box as text, so a failed comparison names the control. One that Find
    // does not return becomes "missing", which lets hidden controls be compared without reading a
    // null.
    const auto places = [this] {
        stage.Layout();
        std::vector<std::string> found;
        for (const char* name :
             {"ReincarnateBtn", "SkipBoss", "QuickSettings", "QuickSelect", "FooterBag", "FooterBack"}) {
            const Element* control = driver.Find(name);
            found.push_back(control
                                ? fmt::format("{} {} {} {} {}", name, control->Bounds().min.x, control->Bounds().min.y,
                                              control->Bounds().max.x, control->Bounds().max.y)
                                : fmt::format("{} missing", name));
        }
        return found;
    };
    SetOptions({{.Text = "迎战", .Result = "a"}});
    Show(TryBuildFloorEventPageFromPrefab);
    const std::vector<std::string> oneOption = places();

    // Six options and a very long message push on the layout as hard as this test can, against the
    // single option measured before.
    SetOptions(std::vector<TowerEventOption>(6, {.Text = "选项", .Result = "a"}));
    game.shell.footerMessage = std::string(200, 'x');
    Show(TryBuildFloorEventPageFromPrefab);
    EXPECT_EQ(places(), oneOption);

    // The result view hides the progress line and the reincarnation button, and moves nothing that it keeps.
    game.run.pendingEventResultMessage = "你获得了 10 金币。";
    Show(TryBuildFloorEventPageFromPrefab);
    std::vector<std::string> kept = oneOption;
    // The indexes follow the order of the names in places(), so a change to that list has to be
    // carried over here.
    kept[0] = "ReincarnateBtn missing";
    kept[1] = "SkipBoss missing";
    EXPECT_EQ(places(), kept);
}

TEST_F(FloorEventPage, AnEventThatOpensUnderTheFingerWaitsUntilTapsPause) {
    // The last purchase that the purse allows leaves the shop, and a result's 继续 goes on: each opens the next event
    // where the finger is, and a player tapping on must not choose there unread. An event that the player came to,
    // and a shop that its own option opened, take a tap at once.
    for (TowerEventData& event : game.run.floorEvents) {
        // Gives every event the same single free option, so its outcome is known whichever event
        // comes next. Event 0 is then replaced by the shop.
        event = {
            .Id = "evt_story", .Name = "路口", .Type = "story", .Options = {{.Text = "前行", .Result = "nothing"}}};
    }
    game.run.floorEvents[0] = CreateItemShopEvent();
    game.run.runGold = 1000;
    Show(TryBuildFloorEventPageFromPrefab);
    ASSERT_TRUE(driver.Tap("OptBtn0"));
    ASSERT_TRUE(game.run.itemShopOpen);
    // A reference to the live stock, and cheapest points into it. Both are used only before the
    // purchase, which may change the stock.
    const std::vector<ItemId>& stock = game.run.currentItemShopItems;
    const auto cheapest =
        std::ranges::min_element(stock, {}, [&](ItemId item) { return GetDiscountedItemShopPrice(game, item); });
    // With exactly the lowest price in the purse, the purchase leaves 0 gold. Nothing else is
    // affordable then, so the shop closes by itself and the index moves to 1.
    game.run.runGold = GetDiscountedItemShopPrice(game, *cheapest);
    ASSERT_TRUE(driver.Tap(fmt::format("OptBtn{}", cheapest - stock.begin())));
    EXPECT_EQ(game.run.runGold, 0) << "the shop buys at once";
    ASSERT_FALSE(game.run.itemShopOpen) << "with nothing more to afford, it leaves";
    ASSERT_EQ(game.run.currentEventIndex, 1);

    host.cues.clear();
    // Each held tap starts the wait anew. The three gaps add up to 1.7 s, yet the last tap is
    // still held, because only the 0.3 s since the tap before it count.
    for (const double after : {0.5, 0.9, 0.3}) {
        clock.Advance(after);
        ASSERT_TRUE(driver.Tap("OptBtn0"));
        // Tap also returns true for a tap that is held, so only the missing result shows that the
        // option was not taken.
        EXPECT_THAT(game.run.pendingEventResultMessage, IsEmpty()) << "a tap " << after << " s after the last is held";
    }
    EXPECT_THAT(host.cues, IsEmpty()) << "not even a click";
    clock.Advance(1);
    ASSERT_TRUE(driver.Tap("OptBtn0"));
    ASSERT_EQ(game.run.pendingEventResultMessage, "你继续前行。") << "a tap after a pause goes through";

    ASSERT_TRUE(driver.Tap("EventResultContinue"));
    ASSERT_EQ(game.run.currentEventIndex, 2);
    clock.Advance(0.3);
    ASSERT_TRUE(driver.Tap("OptBtn0"));
    EXPECT_THAT(game.run.pendingEventResultMessage, IsEmpty());

    // Keeping or discarding a piece goes on to the next event, where the finger is.
    clock.Advance(1);
    // The second on the clock has ended the earlier wait, so the discard below goes through at
    // once, and the wait that follows it comes from the discard alone.
    test::DropPiece(game, test::MakePiece("eq_60", "weapon", "霜语法杖", "atk", 8, "purple"));
    game.run.pendingEventResultMessage.clear();
    game.shell.activeFooterPanel = FooterFeaturePanel::Equipment;
    Rebind();
    ASSERT_TRUE(driver.Tap("PendingDiscardButton"));
    ASSERT_TRUE(game.character.equipmentInventory.empty()) << "the piece was looked at on purpose";
    clock.Advance(0.3);
    ASSERT_TRUE(driver.Tap("OptBtn0"));
    EXPECT_THAT(game.run.pendingEventResultMessage, IsEmpty());
}

TEST_F(FloorEventPage, APieceThatAnOptionBringsWaitsUntilTapsPause) {
    test::StandOnEvent(game, "treasure_equip");
    Show(TryBuildFloorEventPageFromPrefab);
    ASSERT_TRUE(driver.Tap("OptBtn0"));
    ASSERT_TRUE(driver.IsShown("PendingDiscardButton")) << "the piece asks what to do with it";
    // Half a second is too soon, so the piece survives this tap. The tap still counts for the
    // wait, and the full second below is measured from it.
    clock.Advance(0.5);
    ASSERT_TRUE(driver.Tap("PendingDiscardButton"));
    EXPECT_EQ(game.character.equipmentInventory.size(), 1u) << "it is not discarded unread";
    clock.Advance(1);
    ASSERT_TRUE(driver.Tap("PendingDiscardButton"));
    EXPECT_TRUE(game.character.equipmentInventory.empty());
}

TEST_F(FloorEventPage, TheQuickSelectButtonContinuesFromAResult) {
    game.run.pendingEventResultMessage = "你获得了 10 金币。";
    Show(TryBuildFloorEventPageFromPrefab);
    // While a result is pending this button does the work of the continue button and clears the
    // message.
    ASSERT_TRUE(driver.Tap("QuickSelect"));
    EXPECT_TRUE(game.run.pendingEventResultMessage.empty());
}

}  // namespace
}  // namespace zuvazoved::ui
