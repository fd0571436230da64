/*
 * Covers the equipment panel in its two forms, and the text builders behind it. With no drop
 * waiting, it lists worn and wearable pieces and lets the player swap, lock or switch automatic
 * discarding. With a drop waiting, it shows a comparison with the worn piece, and the choice to
 * equip or discard resolves the drop. Pieces enter through AddToInventory or DropPiece before the
 * panel opens; taps then change the character's slots, locks and messages.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "panel_pieces.h"
#include "panel_stage.h"
#include "ui/panels/equipment_texts.h"

namespace zuvazoved::test {
namespace {

using testing::HasSubstr;

struct EquipmentPanel : PanelStage {
    // Each enhancement level adds 10% to the piece's values. At level 2 the attack of 12 gives
    // 14.4, shown as 14, and the crit of 5 gives 6; later checks rely on both numbers.
    EquipItem Sword() {
        EquipItem sword = MakePiece("eq_50", "weapon", "破晓之刃", "atk", 12, "orange");
        sword.enhanceLevel = 2;
        sword.affixes.push_back(EquipAffixLine::Stat("crit", "暴击", 5));
        return sword;
    }
};

TEST_F(EquipmentPanel, ShowsWornAndWearablePiecesAndHidesEmptySlots) {
    // The last argument says whether the piece is worn at once or just carried.
    AddToInventory(game, Sword(), true);
    AddToInventory(game, MakePiece("eq_51", "helmet", "铁盔", "hp", 30, "green"), false);
    Open(FooterFeaturePanel::Equipment);

    EXPECT_EQ(Text("EquipSummary1"), "已装备: 1/5    套装效果: 0");
    // The carried helmet adds nothing to the totals: health stays at 0 although the piece has 30.
    EXPECT_EQ(Text("EquipSummary2"), "装备总加成  攻击+14 法强+0 防御+0 生命+0");
    EXPECT_EQ(Text("EquipCard_weapon/EquipCardTitle"), "⚔️ 武器 · 破晓之刃 [传说] +2");
    EXPECT_EQ(Text("EquipCard_weapon/EquipSwap_weapon"), "更换");
    EXPECT_EQ(Text("EquipCard_helmet/EquipCardTitle"), "🪖 头盔 · 未装备");
    EXPECT_THAT(Text("EquipCard_helmet/EquipCardDesc"), testing::StartsWith("可装备: 铁盔 [精良]\nLv.3"));
    // A worn slot offers to change the piece, while an empty slot with a wearable piece offers to
    // equip it.
    EXPECT_EQ(Text("EquipCard_helmet/EquipSwap_helmet"), "装备");
    EXPECT_FALSE(driver.IsShown("EquipCard_helmet/EquipCardAffixDesc"));
    // No chest piece is worn or carried, so that slot gets no card.
    EXPECT_FALSE(driver.IsShown("EquipCard_chest"));
    EXPECT_FALSE(driver.IsShown("PendingEquipmentComparePanel"));
    EXPECT_EQ(Text("SetLine0"), "暂无激活套装");
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(EquipmentPanel, SwapCyclesTheSlotAndLockToggles) {
    AddToInventory(game, Sword(), true);
    AddToInventory(game, MakePiece("eq_52", "weapon", "旧剑", "atk", 4), false);
    Open(FooterFeaturePanel::Equipment);
    // Two weapons are at hand, so one tap moves from the worn sword to the other.
    ASSERT_TRUE(driver.Tap("EquipCard_weapon/EquipSwap_weapon"));
    EXPECT_EQ(game.character.equippedItemBySlot[EquipSlot("weapon")], "eq_52");
    EXPECT_EQ(game.shell.footerMessage, "已切换【武器】装备。");
    EXPECT_THAT(Text("EquipCard_weapon/EquipCardTitle"), HasSubstr("旧剑"));

    files.contents.clear();
    // Despite its name, this button toggles the slot's lock.
    ASSERT_TRUE(driver.Tap("EquipCard_weapon/EquipEnhance_weapon"));
    EXPECT_TRUE(game.character.lockedEquipSlots[EquipSlot("weapon")]);
    EXPECT_EQ(game.shell.footerMessage, "已锁定【武器】，自动装备不会替换此栏。");
    EXPECT_EQ(Text("EquipCard_weapon/EquipEnhance_weapon"), "解锁");
    EXPECT_TRUE(driver.IsShown("EquipCard_weapon/EquipLockIcon"));
    EXPECT_FALSE(files.contents.empty()) << "a lock is saved at once";
    ASSERT_TRUE(driver.Tap("EquipCard_weapon/EquipEnhance_weapon"));
    EXPECT_EQ(game.shell.footerMessage, "已解锁【武器】，自动装备可替换此栏。");
}

TEST_F(EquipmentPanel, TheDiscardSwitchTurnsEquipIntoDiscardAndDiscardIntoAsk) {
    // Switching on replaces the equip preference with discard, and switching off goes to ask: the
    // earlier equip choice is not restored.
    game.quickSelect.quickEquipPreference = QuickEquipPreference("equip");
    Open(FooterFeaturePanel::Equipment);
    EXPECT_FALSE(driver.IsShown("EquipmentDiscardKnobOn"));
    ASSERT_TRUE(driver.Tap("EquipmentDiscardToggle"));
    EXPECT_EQ(game.quickSelect.quickEquipPreference, QuickEquipPreference("discard"));
    EXPECT_EQ(game.shell.footerMessage, "已开启自动丢弃低品质装备。");
    EXPECT_TRUE(driver.IsShown("EquipmentDiscardKnobOn"));
    ASSERT_TRUE(driver.Tap("EquipmentDiscardToggle"));
    EXPECT_EQ(game.quickSelect.quickEquipPreference, QuickEquipPreference("ask"));
    EXPECT_EQ(game.shell.footerMessage, "已关闭自动丢弃低品质装备。");
}

// The comparison weighs what each piece gives when worn, base lines and enhancement included.
TEST_F(EquipmentPanel, TheComparisonCountsEverythingThatAPieceGives) {
    EquipItem plain = MakePiece("eq_1", "weapon", "木剑", "atk", 10);
    EquipItem enhanced = plain;
    // Level 5 adds 50%, raising attack from 10 to 15, so going back to the plain piece reads -5.
    enhanced.enhanceLevel = 5;
    EquipItem mystic = MakePiece("eq_2", "weapon", "秘刃", "atk", 10);
    mystic.affixes.push_back(EquipAffixLine::Mechanic("生命窃取", "吸血"));
    EquipItem strong = MakePiece("eq_3", "weapon", "巨剑", "atk", 4);
    // The affix adds to the base line: 4 + 12 = 16, which is 6 more than the plain 10.
    strong.affixes.push_back(EquipAffixLine::Stat("atk", "攻击", 12));
    const struct {
        const EquipItem* drop;
        const EquipItem* worn;
        std::string_view diff;
    } cases[] = {
        {&plain, nullptr, "属性变化: 攻击 +10"},    {&plain, &enhanced, "属性变化: 攻击 -5"},
        {&strong, &plain, "属性变化: 攻击 +6"},     {&plain, &plain, "属性变化: 无变化"},
        {&plain, &mystic, "属性变化: ★ -生命窃取"}, {&mystic, &strong, "属性变化: 攻击 -6  ★ +生命窃取"},
    };
    // Mechanic affixes have no number to subtract, so they are listed with a star and a sign for
    // gained or lost. Against the strong piece, the mystic one shows both: 10 - 16 = -6 attack,
    // and its life steal gained.
    for (const auto& [drop, worn, diff] : cases) {
        EXPECT_EQ(ui::BuildPendingEquipmentDiffText(*drop, worn), diff) << drop->name;
    }
}

TEST_F(EquipmentPanel, AFirstWeaponIsComparedWithAnEmptySlotAndWorn) {
    DropPiece(game, MakePiece("eq_60", "weapon", "霜语法杖", "atk", 8, "purple"));
    Open(FooterFeaturePanel::Equipment);
    // While a drop waits, the comparison replaces the usual summary and set card.
    EXPECT_FALSE(driver.IsShown("EquipSummary"));
    EXPECT_FALSE(driver.IsShown("EquipSetCard"));
    EXPECT_EQ(Text("PendingEquipTitle"), "⚔️ 获得新装备！");
    EXPECT_EQ(Text("PendingCurrentEquipName"), "空槽位");
    EXPECT_EQ(Text("PendingCurrentEquipDesc"), "该槽位尚未装备。");
    // With nothing worn, the piece's full value counts as gain.
    EXPECT_EQ(Text("PendingEquipDiff"), "属性变化: 攻击 +8");
    EXPECT_FALSE(driver.IsShown("PendingEquipLockedNotice"));

    // Resolving the drop finishes the event, so the index moves on by one and the panel closes.
    const int eventBefore = game.run.currentEventIndex;
    ASSERT_TRUE(driver.Tap("PendingEquipButton"));
    EXPECT_EQ(game.character.equippedItemBySlot[EquipSlot("weapon")], "eq_60");
    EXPECT_EQ(game.shell.footerMessage, "已装备【霜语法杖】。");
    EXPECT_EQ(game.run.currentEventIndex, eventBefore + 1);
    EXPECT_EQ(game.shell.activeFooterPanel, FooterFeaturePanel::None);
}

TEST_F(EquipmentPanel, ALockedSlotAsksAgainBeforeReplacing) {
    AddToInventory(game, Sword(), true);
    game.character.lockedEquipSlots[EquipSlot("weapon")] = true;
    DropPiece(game, MakePiece("eq_60", "weapon", "霜语法杖", "atk", 8, "purple"));
    Open(FooterFeaturePanel::Equipment);
    EXPECT_EQ(Text("PendingEquipLockedNotice"), "🔒 该槽位已锁定，替换需二次确认。");
    // The drop's 8 attack against the sword's 14 gives -6, and the enhanced crit of 6 is lost
    // entirely.
    EXPECT_EQ(Text("PendingEquipDiff"), "属性变化: 攻击 -6  暴击 -6") << "a loss never reads as a gain";

    const int rendersBefore = host.renders;
    ASSERT_TRUE(driver.Tap("PendingEquipButton"));
    EXPECT_EQ(Text("PendingConfirmReplaceText"), "确定替换已锁定装备？");
    EXPECT_FALSE(driver.IsShown("PendingEquipActionsRow"));
    // Cancelling brings back the equip and discard buttons, so replacing the piece takes both taps
    // again below.
    ASSERT_TRUE(driver.Tap("PendingCancelReplaceButton"));
    EXPECT_TRUE(driver.IsShown("PendingDiscardButton"));
    EXPECT_EQ(host.renders, rendersBefore) << "the two rows switch without a redraw";

    ASSERT_TRUE(driver.Tap("PendingEquipButton"));
    ASSERT_TRUE(driver.Tap("PendingConfirmReplaceButton"));
    EXPECT_EQ(game.character.equippedItemBySlot[EquipSlot("weapon")], "eq_60");
}

TEST_F(EquipmentPanel, DiscardingRemovesTheDrop) {
    DropPiece(game, MakePiece("eq_60", "weapon", "霜语法杖", "atk", 8, "purple"));
    Open(FooterFeaturePanel::Equipment);
    ASSERT_TRUE(driver.Tap("PendingDiscardButton"));
    EXPECT_EQ(game.shell.footerMessage, "已丢弃【霜语法杖】。");
    EXPECT_TRUE(game.character.equipmentInventory.empty());
}

TEST_F(EquipmentPanel, PiecesWithTwentyAffixesLeaveEveryButtonInReach) {
    EquipItem crowded = Sword();
    for (int index = 0; index < 20; ++index) {
        crowded.affixes.push_back(EquipAffixLine::Mechanic("双重施法", "技能有 12% 概率再次释放，造成一半伤害"));
    }
    AddToInventory(game, crowded, true);
    // Slots and the waiting drop refer to pieces by id, so the drop needs one that differs from
    // the worn sword's.
    crowded.id = "eq_98";
    DropPiece(game, crowded);
    Open(FooterFeaturePanel::Equipment);
    // Compared by element pointer, so the equip button itself has to be among the controls that
    // can be tapped.
    const std::vector<engine::Element*> reachable = driver.TappableControls();
    EXPECT_TRUE(std::ranges::find(reachable, driver.Find("PendingEquipButton")) != reachable.end());
    ASSERT_TRUE(driver.Tap("PendingDiscardButton"));

    // The panel is set open again here and after each tap, because controls such as the close
    // button shut it.
    game.shell.activeFooterPanel = FooterFeaturePanel::Equipment;
    Rebind();
    for (const std::string_view control :
         {"EquipmentDiscardToggle", "EquipSwap_weapon", "EquipEnhance_weapon", "FeatureClose"}) {
        EXPECT_TRUE(driver.Tap(control)) << control;
        game.shell.activeFooterPanel = FooterFeaturePanel::Equipment;
        Rebind();
    }
}

TEST(EquipmentTexts, DescribeAPieceAndSplitItsAffixes) {
    EquipItem piece = MakePiece("eq_1", "ring", "戒指", "hp", 5);
    // Without a set, affixes or enhancement, just the level and the base line remain.
    EXPECT_EQ(ui::BuildEquipDescNoName(piece), "Lv.3\n生命 +5");
    piece.setId = "剧毒套装: 中毒伤害+40%";
    piece.enhanceLevel = 1;
    piece.affixes.push_back(EquipAffixLine::Mechanic("被动护盾", "每回合获得护盾"));
    piece.affixes.push_back(EquipAffixLine::Stat("spd", "速度", 2));
    const std::string full = ui::BuildEquipDescNoName(piece);
    EXPECT_EQ(
        full,
        "Lv.3  【套装】剧毒套装: 中毒伤害+40%\n生命 +5\n── 词条 ──\n★ 被动护盾: 每回合获得护盾\n速度 +2\n(强化属性+10%)");
    // The split falls at the affix heading: the heading goes with the second part, and the line
    // break before it belongs to neither.
    const ui::EquipDescription split = ui::SplitEquipAffixDescription(full);
    EXPECT_EQ(split.baseDesc, "Lv.3  【套装】剧毒套装: 中毒伤害+40%\n生命 +5");
    EXPECT_EQ(split.affixDesc, "── 词条 ──\n★ 被动护盾: 每回合获得护盾\n速度 +2\n(强化属性+10%)");
}

}  // namespace
}  // namespace zuvazoved::test
