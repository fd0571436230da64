/*
 * Checks what happens to equipment once it exists: drops, wearing, slot locks, cycling, set and
 * mechanic counts, and upgrades. Pieces live in the inventory, while worn and pending pieces are
 * tracked through their ids. A drop is first judged against the worn piece and then, depending on
 * the preference and the lock, discarded, worn, kept quietly or left pending for the player to
 * decide. Upgrades work on worn pieces and report their result as text.
 */
#include "rules/character/equipment_slots.h"

#include <gtest/gtest.h>

#include "rules/character/equipment_bonuses.h"
#include "rules/character/equipment_drops.h"
#include "rules/character/equipment_upgrades.h"
#include "support/state/test_game.h"

namespace zuvazoved::test {
namespace {

struct Equipment : testing::Test, TestGame {
    int nextId = 1;

    EquipItem Piece(std::string slot, std::string rarity, int level = 1, int enhanceLevel = 0) {
        // The initializers run in the order written, so the id takes nextId and advances it before
        // the name reads it. Subtracting 1 gives both the same number: eq_3 is piece3.
        return {.id = fmt::format("eq_{}", nextId++),
                .slot = std::move(slot),
                .rarity = std::move(rarity),
                .icon = "🗡️",
                .name = fmt::format("piece{}", nextId - 1),
                .level = level,
                .enhanceLevel = enhanceLevel};
    }
    // The reference points into the inventory and may dangle once another piece is added.
    const EquipItem& Own(EquipItem item) { return game.character.equipmentInventory.emplace_back(std::move(item)); }
    std::string Wear(EquipItem item) {
        // The id is copied first because the item is moved from in the next statement.
        const std::string id = item.id;
        WearEquipItem(game, Own(std::move(item)));
        return id;
    }
    std::string WornId(EquipSlot slot) const {
        const EquipItem* item = TryGetEquippedItem(game, slot);
        return item ? item->id : "";
    }
    void Prefer(QuickEquipPreference preference) { game.quickSelect.quickEquipPreference = preference; }
};

TEST_F(Equipment, DiscardPreferenceDropsOnlyWorsePieces) {
    Prefer("discard");
    Wear(Piece("weapon", "blue"));
    EXPECT_EQ(AddEquipmentDrop(game, Piece("weapon", "white")), "已自动丢弃低品质装备【piece2】");
    EXPECT_EQ(game.character.equipmentInventory.size(), 1u);
    EXPECT_FALSE(HasPendingEquipmentDrop(game));

    // An empty slot has nothing better in it, so even a white piece is kept. The player is asked
    // about it, which sets the pending id and opens the equipment panel on the event page.
    EXPECT_EQ(AddEquipmentDrop(game, Piece("ring", "white")), "获得装备【piece3】");
    EXPECT_EQ(game.character.pendingEquipmentDropId, "eq_3");
    EXPECT_EQ(game.shell.currentPage, ScreenPage::FloorEvent);
    EXPECT_EQ(game.shell.activeFooterPanel, FooterFeaturePanel::Equipment);
}

TEST_F(Equipment, EquipPreferenceWearsUpgradesAndAsksOnlyForLockedSlots) {
    Prefer("equip");
    Wear(Piece("chest", "blue", 2));
    EXPECT_EQ(AddEquipmentDrop(game, Piece("chest", "blue", 3)), "已自动装备【piece2】");
    EXPECT_EQ(WornId("chest"), "eq_2");

    // An equal piece is no upgrade: it stays in the inventory, and the worn one is kept without a
    // question.
    EXPECT_EQ(AddEquipmentDrop(game, Piece("chest", "blue", 3)), "获得装备【piece3】");
    EXPECT_EQ(WornId("chest"), "eq_2");
    EXPECT_FALSE(HasPendingEquipmentDrop(game));
    EXPECT_EQ(game.character.equipmentInventory.size(), 3u);

    ToggleEquipSlotLock(game, "chest");
    // Orange would be worn at once in a free slot. The lock holds back the exchange, so the piece
    // waits for an answer instead.
    AddEquipmentDrop(game, Piece("chest", "orange"));
    EXPECT_EQ(WornId("chest"), "eq_2");
    EXPECT_EQ(game.character.pendingEquipmentDropId, "eq_4");
}

TEST_F(Equipment, UpgradeOrder) {
    // Rarity is compared first, then level, then enhancement, and a full tie is no upgrade. A blue
    // piece at level 50 with +9 therefore loses to a purple one at level 5 with +2.
    const EquipItem current = Piece("ring", "purple", 5, 2);
    EXPECT_TRUE(IsEquipUpgrade(current, nullptr));
    EXPECT_TRUE(IsEquipUpgrade(Piece("ring", "orange", 1), &current));
    EXPECT_FALSE(IsEquipUpgrade(Piece("ring", "blue", 50, 9), &current));
    EXPECT_TRUE(IsEquipUpgrade(Piece("ring", "purple", 6), &current));
    EXPECT_TRUE(IsEquipUpgrade(Piece("ring", "purple", 5, 3), &current));
    EXPECT_FALSE(IsEquipUpgrade(Piece("ring", "purple", 5, 2), &current));
}

TEST_F(Equipment, DecidingOnTheWaitingPiece) {
    ToggleEquipSlotLock(game, "helmet");
    AddEquipmentDrop(game, Piece("helmet", "green"));
    EXPECT_TRUE(ResolvePendingEquipmentDrop(game, true));
    EXPECT_EQ(WornId("helmet"), "eq_1");  // the lock only stops automatic equipping
    EXPECT_EQ(game.shell.footerMessage, "已装备【piece1】。");
    // The first answer used up the pending piece, so a second one has nothing to act on.
    EXPECT_FALSE(ResolvePendingEquipmentDrop(game, true));

    AddEquipmentDrop(game, Piece("helmet", "blue"));
    EXPECT_TRUE(ResolvePendingEquipmentDrop(game, false));
    // Declining removes the piece from the inventory as well, not just the pending id.
    EXPECT_FALSE(HasEquipById(game, "eq_2"));
    EXPECT_EQ(game.shell.footerMessage, "已丢弃【piece2】。");
    EXPECT_TRUE(game.character.pendingEquipmentDropId.empty());
}

TEST_F(Equipment, APendingIdOfNoPieceIsForgotten) {
    game.character.pendingEquipmentDropId = "eq_9";
    EXPECT_FALSE(HasPendingEquipmentDrop(game));
    EXPECT_EQ(GetPendingEquipmentDrop(game), nullptr);
    // The lookups above also clean up: a pending id that matches no piece is cleared, so it cannot
    // hold up later drops.
    EXPECT_TRUE(game.character.pendingEquipmentDropId.empty());
    EXPECT_FALSE(TryFocusPendingEquipmentChoice(game, "请选择新装备或丢弃。"));
}

TEST_F(Equipment, CyclingWalksTheSlotsPiecesInInventoryOrder) {
    Own(Piece("amulet", "white"));
    Own(Piece("ring", "white"));
    Wear(Piece("amulet", "white"));
    Own(Piece("amulet", "white"));
    // The amulets in inventory order are eq_1, eq_3 and eq_4. From the worn eq_3 the walk goes to
    // eq_4 and then wraps to eq_1, passing over the ring.
    CycleEquipForSlot(game, "amulet");
    EXPECT_EQ(WornId("amulet"), "eq_4");
    CycleEquipForSlot(game, "amulet");
    EXPECT_EQ(WornId("amulet"), "eq_1");
    // With nothing worn the walk starts at the slot's first piece, and with a single piece it
    // stays there.
    CycleEquipForSlot(game, "ring");
    EXPECT_EQ(WornId("ring"), "eq_2");
    CycleEquipForSlot(game, "ring");
    EXPECT_EQ(WornId("ring"), "eq_2");
    EXPECT_EQ(CountEquippedItems(game), 2);
}

TEST_F(Equipment, SetsNeedTwoPiecesWithTheLabel) {
    // Returns a function that labels a copy of a piece. It keeps just a view of the text, which is
    // fine for the string literals used here.
    const auto label = [](std::string_view text) {
        return [text](EquipItem item) {
            item.setId = text;
            return item;
        };
    };
    Wear(label("疾风套装: 连射次数+1")(Piece("weapon", "white")));
    Wear(label("剧毒套装: 中毒伤害+40%")(Piece("amulet", "white")));
    // Two worn pieces with different labels do not add up to a set.
    EXPECT_TRUE(GetActivePrototypeSets(game).empty());
    Wear(label("疾风套装: 连射次数+1")(Piece("chest", "white")));
    const ActiveSetLabels active = GetActivePrototypeSets(game);
    ASSERT_EQ(active.size(), 1u);
    EXPECT_EQ(active[0], "疾风套装: 连射次数+1");
}

TEST_F(Equipment, MechanicsCountOverWornPiecesOnly) {
    EquipItem piece = Piece("weapon", "blue");
    piece.affixes = {EquipAffixLine::Stat("atk", "攻击", 5), EquipAffixLine::Mechanic("生命窃取", "")};
    EquipItem spare = piece;
    // A separate id keeps the spare from being taken for the worn piece it was copied from.
    spare.id = "eq_spare";
    Wear(piece);
    Own(spare);
    EquipItem ring = Piece("ring", "blue");
    ring.affixes = {EquipAffixLine::Mechanic("生命窃取", "")};
    Wear(ring);
    // Three pieces carry the mechanic, but the spare is not worn, so the count is 2.
    EXPECT_EQ(GetEquippedMechanicAffixCount(game, EquipmentLifestealMechanicName), 2);
    EXPECT_EQ(GetEquippedMechanicAffixCount(game, EquipmentCritBurstMechanicName), 0);
    EXPECT_EQ(GetEquippedMechanicAffixCount(game, {}), 0);
    EXPECT_EQ(GetEquipmentFlatBonuses(game).atk, 5);  // a mechanic affix adds no stat
}

TEST_F(Equipment, StatKeysOutsideTheListAddNothing) {
    EquipStatTotals totals;
    AddEquipStatValue(totals, "hp", 5);
    // Keys are case-sensitive, and an unlisted one is ignored rather than reported. The crit total
    // saturates when 1 is added to the largest value.
    AddEquipStatValue(totals, "HP", 5);
    AddEquipStatValue(totals, "energy", 5);
    AddEquipStatValue(totals, "crit", INT32_MAX);
    AddEquipStatValue(totals, "crit", 1);
    EXPECT_EQ(totals, (EquipStatTotals{.hp = 5, .crit = INT32_MAX}));
}

TEST_F(Equipment, EventEnhancementHasNoCap) {
    EXPECT_EQ(TryEnhanceEquippedItem(game, "weapon", 1), "你没有可强化的武器。");
    Wear(Piece("weapon", "white"));
    for (int time = 0; time < 4; ++time) {
        TryEnhanceEquippedItem(game, "weapon", 1);
    }
    // An amount of 0 counts as 1, taking the piece from 4 to 5.
    EXPECT_EQ(TryEnhanceEquippedItem(game, "weapon", 0), "🗡️piece1 强化+1！");
    EXPECT_EQ(TryGetEquippedItem(game, "weapon")->enhanceLevel, 5);
    EXPECT_EQ(TryEnhanceEquippedItem(game, "weapon", 10), "🗡️piece1 强化+10！");
    EXPECT_EQ(TryGetEquippedItem(game, "weapon")->enhanceLevel, 15);
}

TEST_F(Equipment, RandomEnhancementNeverPicksAPieceTwice) {
    EXPECT_EQ(EnhanceRandomEquippedItems(game, 2), "没有可强化的装备。");
    Wear(Piece("weapon", "white"));
    Wear(Piece("chest", "white"));
    Wear(Piece("ring", "white"));
    // A picked piece leaves the list, so index 1 means the chest the first time and the ring the
    // second.
    random.integers = {1, 1};  // chest of three, then ring of the two left
    EXPECT_EQ(EnhanceRandomEquippedItems(game, 2), "🔨 锻造完毕！🗡️piece2、🗡️piece3 强化+1。");
    EXPECT_EQ(TryGetEquippedItem(game, "weapon")->enhanceLevel, 0);
    EXPECT_EQ(TryGetEquippedItem(game, "ring")->enhanceLevel, 1);
    // A request for more pieces than are worn enhances each of the three once, which takes the
    // ring from 1 to 2.
    EnhanceRandomEquippedItems(game, 9);
    EXPECT_EQ(TryGetEquippedItem(game, "ring")->enhanceLevel, 2);
}

TEST_F(Equipment, RarityUpgradeRollsANewPieceOfTheNextRarity) {
    EXPECT_EQ(TryUpgradeEquippedItem(game, "ring"), "你没有装备戒指。");
    Wear(Piece("ring", "orange"));
    EXPECT_EQ(TryUpgradeEquippedItem(game, "ring"), "🗡️piece1 已经是最高品质。");

    game.run.runFloor = 9;
    // The fixture numbers its pieces without touching the game's counter, which would still start
    // at 1. Moving it to 40 keeps the new piece's id clear of eq_1 and eq_2.
    game.character.equipIdCounter = 40;
    Wear(Piece("helmet", "purple", 3, 4));
    EXPECT_EQ(TryUpgradeEquippedItem(game, "helmet"), "⬆️ 🗡️piece2 品质提升为 传说。");
    const EquipItem* upgraded = TryGetEquippedItem(game, "helmet");
    EXPECT_EQ(upgraded->id, "eq_40");
    EXPECT_EQ(upgraded->rarity, "orange");
    // The new piece takes its level from the current floor, not from the old level 3, while the
    // enhancement of 4 is carried over.
    EXPECT_EQ(upgraded->level, 9);
    EXPECT_EQ(upgraded->enhanceLevel, 4);
    EXPECT_FALSE(HasEquipById(game, "eq_2"));
    EXPECT_EQ(game.character.equipmentInventory.back().id, "eq_40");
}

TEST_F(Equipment, AnExtraAffixGrowsWithTheFloorOnly) {
    EXPECT_EQ(TryAddRandomAffixToEquippedItem(game), "你没有任何装备。");
    Wear(Piece("weapon", "orange"));
    Wear(Piece("ring", "orange"));
    game.run.runFloor = 11;
    // On floor 11 the rolled 20 grows by 30 % to 26. The ring being orange adds nothing, and its
    // own level of 1 plays no part.
    random.integers = {1, 2, 20};  // the ring, the HP affix and its value
    EXPECT_EQ(TryAddRandomAffixToEquippedItem(game), "💎 附魔师为 🗡️piece2 追加了 生命+26。");
    EXPECT_EQ(TryGetEquippedItem(game, "ring")->affixes.back(), EquipAffixLine::Stat("hp", "生命", 26));
}

}  // namespace
}  // namespace zuvazoved::test
