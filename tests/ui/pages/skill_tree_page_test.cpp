/*
 * Follows the skill tree page from its template to play: flattening a nested prefab, binding slots
 * and cards, and learning, upgrading, equipping and removing skills by tapping. Some tests hand
 * the helpers a small element tree or call them for a text; the others show the whole page and
 * compare game.character with what is drawn. Elements are addressed by paths such as
 * "SkillCard1/EquipSkill". Skills put straight into the character must be there before Show, or be
 * followed by Rebind.
 */
#include "ui/pages/skill_tree_page.h"

#include <algorithm>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "content/palette.h"
#include "rules/character/skill_lists.h"
#include "support/core/run_fixture.h"
#include "ui/pages/run_page.h"

namespace zuvazoved::ui {
namespace {

using engine::Element;
using testing::ElementsAre;
using testing::IsEmpty;

// A warrior: 斩击 is the basic skill, then 盾击, 嘲讽 and 反击姿态.
struct SkillTreePage : test::RunPage {
    SkillTreePage() {
        // The class decides which skills exist, so the run is started before any test binds the
        // page.
        test::StartRunWithClass(game, 0);
        game.shell.currentPage = ScreenPage::SkillTree;
    }

    // Dereferences the lookup, so the card must exist; Button searches below that card and hands
    // back a pointer.
    Element& Card(int index) { return *driver.Find(fmt::format("SkillCard{}", index)); }
    Element* Button(int card, std::string_view name) { return Card(card).Find(name); }
};

TEST_F(SkillTreePage, ANestedPageTemplateIsFlattened) {
    Element root("SkillTreeActivePage");
    Element& wrapper = root.AddChild("Wrapper").AddChild("SkillTreeActivePage");
    // Three elements now bear the page's name, one inside the other, and two of them have a bar
    // and a viewport.
    Element& inner = wrapper.AddChild("SkillTreeActivePage");
    inner.AddChild("SkillTopBar");
    inner.AddChild("SkillViewport");
    // Present in the innermost copy alone, so finding it in the result shows whose children were
    // lifted to the root. The wrappers, the second bar and viewport, and "Leftover" must all be
    // gone.
    inner.AddChild("Extra");
    wrapper.AddChild("SkillTopBar");
    wrapper.AddChild("SkillViewport");
    root.AddChild("Leftover");
    NormalizeSkillTreePagePrefabInstance(root);
    std::vector<std::string> names;
    for (const auto& child : root.Children()) {
        names.push_back(child->name);
    }
    EXPECT_THAT(names, ElementsAre("SkillTopBar", "SkillViewport", "Extra"));
}

TEST_F(SkillTreePage, SlotsAreBoundInSlotOrderAndOnlyWithinTheLoadout) {
    Element root("SkillTreeActivePage");
    Element& grid = root.AddChild("EquipObj");
    // Added out of order on purpose: the slots must come back sorted by number, not by their place
    // in the tree.
    for (const std::string_view name : {"Slot2", "Slot0", "Slot6", "Slot1"}) {
        Element& slot = grid.AddChild(std::string(name));
        // The text is an optional part of an element and has to be created here for the binder to
        // have something to write to.
        slot.AddChild("SlotText").text.emplace();
    }
    std::vector<std::string> order;
    for (Element* slot : GetSkillEquipSlots(&root)) {
        order.push_back(slot->name);
    }
    EXPECT_THAT(order, ElementsAre("Slot0", "Slot1", "Slot2", "Slot6"));
    BindSkillEquipGridPrefab(game, &root);
    // GetSkillEquipSlots still returns Slot6, but it lies beyond the loadout, so binding switches
    // it off.
    EXPECT_FALSE(grid.FindChild("Slot6")->active);
    EXPECT_EQ(grid.FindChild("Slot0")->Find("SlotText")->text->value, "斩击");
    EXPECT_EQ(grid.FindChild("Slot1")->Find("SlotText")->text->value, "空");
}

TEST_F(SkillTreePage, TheBaseSlotCanBeSelectedButNeverEmptied) {
    ASSERT_TRUE(Show(TryBuildSkillTreePageFromPrefab));
    EXPECT_FALSE(driver.IsShown("Slot0/Remove"));
    // Slot index 1 is selected from the start, as index 0 is reserved for the basic skill.
    EXPECT_TRUE(driver.IsShown("Slot1/SlotSelectedHighlight"));
    ASSERT_TRUE(driver.Tap("Slot0"));
    EXPECT_EQ(game.character.selectedEquipSlotIndex, 0);
    // Messages count slots from one and the code counts from zero: Slot0 is called 槽位 1, and Slot3
    // below is called 槽位 4.
    EXPECT_EQ(game.shell.footerMessage, "槽位 1 为基础技能位，不能替换，但你仍然可以查看当前构成。");
    EXPECT_TRUE(driver.IsShown("Slot0/SlotSelectedHighlight"));
    ASSERT_TRUE(driver.Tap("Slot3"));
    EXPECT_EQ(game.shell.footerMessage, "已选中槽位 4，现在可以把任意已解锁主动技能装备到这里。");
    EXPECT_EQ(driver.TextOf("PageFooterMessage"), game.shell.footerMessage) << "the player sees what a tap did";
    EXPECT_THAT(host.cues, IsEmpty());
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(SkillTreePage, AFilledSlotIsSelectedFromAllItsFaceAndEmptiedByItsBadge) {
    // Positions count from one while cards count from zero, so position 2 is 盾击 and its card is
    // SkillCard1.
    const SkillName shieldBash = GetSkillNameByPosition(game, 2);
    game.character.unlockedSkillNames.insert(shieldBash);
    game.character.equippedSkills[1] = shieldBash;
    ASSERT_TRUE(Show(TryBuildSkillTreePageFromPrefab));
    ASSERT_TRUE(driver.IsShown("Slot1/Remove"));
    // Bounds are read next and turned into tap points, so the layout has to be up to date first.
    stage.Layout();
    const engine::Rect slot = driver.Find("Slot1")->Bounds();
    // Where a thumb aiming at the slot lands: on the name, in a far corner, and left of and below the badge.
    for (const engine::Vec2 spot : {engine::Vec2{0.5f, 0.5f}, {0.05f, 0.95f}, {0.95f, 0.05f}, {0.8f, 0.2f}}) {
        // Another slot is selected before every tap, so a tap that misses cannot pass on the
        // selection left by the previous one. The skill must also still be in place, which shows
        // that the badge did not take the tap.
        game.character.selectedEquipSlotIndex = 3;
        driver.TapAt(slot.At(spot));
        EXPECT_EQ(game.character.selectedEquipSlotIndex, 1) << spot.x << ", " << spot.y;
        EXPECT_EQ(game.character.equippedSkills[1], shieldBash) << spot.x << ", " << spot.y;
    }
    ASSERT_TRUE(driver.Tap("Slot1/Remove"));
    EXPECT_FALSE(game.character.equippedSkills[1]);
    EXPECT_EQ(game.shell.footerMessage, fmt::format("已卸下【{}】。", shieldBash));
    EXPECT_FALSE(driver.IsShown("Slot1/Remove"));
}

TEST_F(SkillTreePage, ALockedSkillSaysWhatStandsInTheWay) {
    const SkillName shieldBash = GetSkillNameByPosition(game, 2);
    const SkillName taunt = GetSkillNameByPosition(game, 3);
    game.run.runLevel = 2;
    // 嘲讽 lacks both the level and its predecessor here, and the level is named first. Once level 3
    // is reached the hint moves on to the unlearned 盾击.
    EXPECT_EQ(BuildSkillCardHint(game, taunt, false, false), "需要等级 3（当前 2）");
    game.run.runLevel = 3;
    EXPECT_EQ(BuildSkillCardHint(game, taunt, false, false), fmt::format("需先学习「{}」", shieldBash));
    // With level and predecessor settled, the last argument decides: true reads as learnable,
    // false as short of the 1 SP.
    EXPECT_EQ(BuildSkillCardHint(game, shieldBash, false, true), "可学习");
    EXPECT_EQ(BuildSkillCardHint(game, shieldBash, false, false), "技能点不足（需要 1 SP）");
}

TEST_F(SkillTreePage, ALearnedSkillCanBeUpgradedAndEquipped) {
    Show(TryBuildSkillTreePageFromPrefab);
    ASSERT_TRUE(driver.Tap("SkillCard1/LearnSkill"));
    const SkillName shieldBash = GetSkillNameByPosition(game, 2);
    ASSERT_TRUE(game.character.unlockedSkillNames.contains(shieldBash));
    // Learning equips the skill at once; take it off to see the unequipped card.
    if (game.character.equippedSkills[1] == shieldBash) {
        // The same button equips and takes off, so tapping it on an equipped skill empties the
        // slot.
        ASSERT_TRUE(driver.Tap("SkillCard1/EquipSkill"));
    }
    ASSERT_NE(game.character.equippedSkills[1], shieldBash);
    // The mark before the name tells the states apart: ☑ for learned but not equipped, ✅ for
    // equipped.
    EXPECT_EQ(driver.TextOf("SkillCard1/SkillName"), fmt::format("☑ {}", shieldBash));
    EXPECT_EQ(driver.TextOf("SkillCard1/SkillStars"), "Lv.1");
    EXPECT_EQ(Card(1).outline->color, palette::goldSoft);
    EXPECT_FALSE(Button(1, "LearnSkill")->active);
    EXPECT_TRUE(Button(1, "UpgradeSkill")->active);
    EXPECT_EQ(driver.TextOf("SkillCard1/EquipSkill"), "装备");
    ASSERT_TRUE(driver.Tap("SkillCard1/EquipSkill"));
    EXPECT_EQ(driver.TextOf("SkillCard1/SkillName"), fmt::format("✅ {}", shieldBash));
    EXPECT_EQ(driver.TextOf("SkillCard1/EquipSkill"), "卸下");

    // The basic skill's card follows the rule of slot 0: its button reads 固定 and cannot be used.
    EXPECT_EQ(driver.TextOf("SkillCard0/EquipSkill"), "固定");
    EXPECT_FALSE(Button(0, "EquipSkill")->button->interactable);
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(SkillTreePage, AnUpgradedCardShowsItsResolvedCostAndTheNextStep) {
    // 盾击 costs 20 energy on a 2-turn cooldown; its second and third upgrades each take 5 off the cost.
    const SkillName shieldBash = GetSkillNameByPosition(game, 2);
    game.character.unlockedSkillNames.insert(shieldBash);
    game.character.skillLevels[shieldBash] = 2;
    Show(TryBuildSkillTreePageFromPrefab);
    // At level 2 one reduction applies, 20 - 5 = 15; at level 3 below there are two, 20 - 10 = 10.
    EXPECT_EQ(driver.TextOf("SkillCard1/Cost"), "消耗:15⚡");
    EXPECT_EQ(driver.TextOf("SkillCard1/Cooldown"), "冷却:2回合");
    EXPECT_EQ(driver.TextOf("SkillCard1/SkillStars"), "Lv.2");
    // This line describes the level still to come, so at level 2 it announces Lv3, and at level 3
    // it has nothing left to announce.
    EXPECT_EQ(driver.TextOf("SkillCard1/Upgrade"), "Lv3: 眩晕概率+15%，消耗-5");
    EXPECT_EQ(Card(1).outline->color, palette::green);

    game.character.skillLevels[shieldBash] = 3;
    Rebind();
    EXPECT_EQ(driver.TextOf("SkillCard1/Cost"), "消耗:10⚡");
    EXPECT_EQ(driver.TextOf("SkillCard1/Upgrade"), "已满级");
    EXPECT_EQ(driver.TextOf("SkillCard1/UpgradeSkill"), "已满级");
    EXPECT_FALSE(Button(1, "UpgradeSkill")->button->interactable);
    // The outline follows the level: soft gold at 1, green at 2, full gold at the maximum of 3.
    EXPECT_EQ(Card(1).outline->color, palette::gold);
}

TEST_F(SkillTreePage, AMissingCardTemplateIsReportedAndTheRestBound) {
    // Cleared before Show, because the cards are made while the page is bound. Binding must still
    // succeed, with a single error, filled slots and no cards.
    context.prefabs.skillCardPrefab = "";
    ASSERT_TRUE(Show(TryBuildSkillTreePageFromPrefab));
    EXPECT_THAT(log.errors, ElementsAre("The skill card template is missing and must be assigned to skillCardPrefab."));
    EXPECT_EQ(driver.TextOf("Slot0/SlotText"), "斩击");
    EXPECT_FALSE(driver.IsShown("SkillCard0"));
}

TEST_F(SkillTreePage, LevelsZeroAndOneBothReadLevelOne) {
    // Zero is raised to one, so a learned skill with no stored level does not read Lv.0.
    EXPECT_EQ(BuildSkillLevelText(0), "Lv.1");
    EXPECT_EQ(BuildSkillLevelText(1), "Lv.1");
    EXPECT_EQ(BuildSkillLevelText(3), "Lv.3");
}

TEST_F(SkillTreePage, ThePassiveTabShowsOnlyThePassives) {
    Show(TryBuildSkillTreePageFromPrefab);
    ASSERT_TRUE(driver.Tap("PassiveTab"));
    EXPECT_EQ(game.shell.currentSkillTab, SkillTab::Passive);
    EXPECT_FALSE(driver.IsShown("EquipObj"));
    EXPECT_FALSE(driver.IsShown("SkillCard0"));
    const std::vector<PassiveSkillEntry>& passives = GetCurrentPassiveSkills(game);
    EXPECT_EQ(driver.TextOf("PassiveCard0/PassiveName"), passives[0].Name.Text());
    // PassiveCard4 is the fifth card, so it may appear only if the class has at least five
    // passives; the comparison holds for shorter lists too.
    EXPECT_EQ(driver.IsShown("PassiveCard4"), passives.size() >= 5);

    // Grants exactly the price of the first passive, the smallest amount that allows the unlock.
    // The page has to be bound again before its button can respond to the new points.
    game.character.SetSkillPoints(passives[0].SpCost);
    Rebind();
    ASSERT_TRUE(driver.Tap("PassiveCard0/UnlockPassive"));
    EXPECT_TRUE(game.character.activatedPassives.contains(passives[0].Name.Text()));
    EXPECT_EQ(driver.TextOf("PassiveCard0/PassiveCost"), "已解锁");
    EXPECT_EQ(driver.Find("PassiveCard0")->outline->color, palette::gold);
    EXPECT_FALSE(driver.Find("PassiveCard0/UnlockPassive")->button->interactable);
    EXPECT_THAT(log.errors, IsEmpty());
}

}  // namespace
}  // namespace zuvazoved::ui
