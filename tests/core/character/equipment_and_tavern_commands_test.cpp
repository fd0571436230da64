/*
 * Checks two choices that end a floor event: deciding on a waiting piece of equipment and hiring a
 * mercenary. When either succeeds, it changes the character, sets the footer, moves on to the next
 * event, saves and redraws once. When nothing can be done the event stays current, and the tests
 * tell apart a silent no-op from a refusal that redraws to show its message.
 */
#include <gtest/gtest.h>

#include "core/character/equipment_commands.h"
#include "core/character/tavern_commands.h"
#include "core/save/run_save.h"
#include "rules/character/equipment_drops.h"
#include "rules/character/equipment_slots.h"
#include "support/state/test_game.h"

namespace zuvazoved::test {
namespace {

struct EventCommands : testing::Test, TestGame {
    void SetUp() override {
        game.character.selectedClassIndex = ClassId("warrior").Index();
        // Two events are needed so that leaving the first lands on index 1 and does not finish the
        // floor.
        game.run.floorEvents = {{.Id = "evt_tavern", .Type = "tavern"}, {.Id = "evt_fountain", .Type = "rest"}};
        game.shell.currentPage = ScreenPage::FloorEvent;
    }
    // Adds a blue piece worth 40 health and leaves it waiting for a decision, which
    // ConfirmPendingEquipmentChoice then takes up.
    void Drop(std::string slot, std::string name) {
        AddEquipmentDrop(game, {.id = "eq_7",
                                .slot = std::move(slot),
                                .rarity = "blue",
                                .name = std::move(name),
                                .baseStats = {{"hp", "生命", 40}}});
    }
};

TEST_F(EventCommands, WearingTheWaitingPieceRefreshesLeavesTheEventAndSaves) {
    Drop("chest", "秘银铠甲");
    // Text is put here beforehand so that the later emptiness check proves the choice clears it.
    game.run.pendingEventResultMessage = "card";
    ConfirmPendingEquipmentChoice(game, true);
    EXPECT_EQ(TryGetEquippedItem(game, "chest")->id, "eq_7");
    // The warrior's 250 plus the 40 of the new piece.
    EXPECT_EQ(game.character.playerMaxHp, 290);  // the refresh counts the new piece
    EXPECT_EQ(game.shell.footerMessage, "已装备【秘银铠甲】。");
    EXPECT_EQ(game.run.currentEventIndex, 1);
    EXPECT_TRUE(game.run.pendingEventResultMessage.empty());
    EXPECT_EQ(game.shell.activeFooterPanel, FooterFeaturePanel::None);
    EXPECT_TRUE(HasRunSaveFile(game, false));
    EXPECT_EQ(host.renders, 1);
}

TEST_F(EventCommands, DiscardingRemovesThePiece) {
    Drop("ring", "秘银指环");
    ConfirmPendingEquipmentChoice(game, false);
    EXPECT_TRUE(game.character.equipmentInventory.empty());
    EXPECT_EQ(game.shell.footerMessage, "已丢弃【秘银指环】。");
    EXPECT_EQ(game.run.currentEventIndex, 1);
}

TEST_F(EventCommands, WithoutAWaitingPieceNothingHappens) {
    // The id matches no piece in the inventory. The command clears it, so it cannot block later
    // choices, and does nothing else.
    game.character.pendingEquipmentDropId = "eq_99";
    ConfirmPendingEquipmentChoice(game, true);
    EXPECT_TRUE(game.character.pendingEquipmentDropId.empty());
    EXPECT_EQ(game.run.currentEventIndex, 0);
    EXPECT_EQ(host.renders, 0);
    EXPECT_FALSE(HasRunSaveFile(game, false));
}

TEST_F(EventCommands, AHireLeavesTheTavernAndSaves) {
    game.run.runGold = 60;
    game.run.tavernPopupOpen = true;
    game.run.currentTavernRecruits = {{.classId = "mage", .name = "奥术师", .quality = "white", .cost = 50}};
    // There is one offer, so index 3 is out of range and the call returns without even a redraw.
    RecruitMercenaryFromTavern(game, 3);
    EXPECT_EQ(host.renders, 0);

    RecruitMercenaryFromTavern(game, 0);
    EXPECT_EQ(game.character.hiredMercenaries.size(), 1u);
    EXPECT_EQ(game.run.runGold, 10);
    EXPECT_EQ(game.run.currentEventIndex, 1);
    EXPECT_FALSE(game.run.tavernRecruitCompleted);  // the advance clears it again
    EXPECT_EQ(game.shell.footerMessage, "已招募佣兵【奥术师】。");
    EXPECT_TRUE(HasRunSaveFile(game, false));
    EXPECT_EQ(host.renders, 1);
}

TEST_F(EventCommands, ARefusedHireStaysInTheTavern) {
    game.run.runGold = 10;
    game.run.currentTavernRecruits = {{.classId = "mage", .name = "奥术师", .cost = 50}};
    // The index is valid but 10 gold does not cover 50, so this refusal does redraw, once, to show
    // its message.
    RecruitMercenaryFromTavern(game, 0);
    EXPECT_EQ(game.shell.footerMessage, "金币不足，无法招募。");
    EXPECT_EQ(game.run.currentEventIndex, 0);
    EXPECT_FALSE(HasRunSaveFile(game, false));
    EXPECT_EQ(host.renders, 1);
}

}  // namespace
}  // namespace zuvazoved::test
