#include "core/event_results.h"

#include <gtest/gtest.h>

#include "core/event_effects.h"
#include "support/core/run_fixture.h"
#include "support/state/test_game.h"

namespace zuvazoved::test {
namespace {

struct EventResults : testing::Test, TestGame {
    void SetUp() override { StartRunWithClass(game); }

    void Choose(std::string_view result, int cost = 0) {
        StandOnEvent(game, result, cost);
        HandleEventChoice(game, std::string(result));
    }
};

/// The keys that open something instead of finishing the event with a result card.
bool OpensSomething(std::string_view key) {
    return key == "tavern_recruit" || key == "tavern_revive" || key == "buy_item" || key.starts_with("fight_") ||
           key == "bounty_elite";
}

TEST_F(EventResults, EveryKeyOfThePoolHasItsEffectAndItsText) {
    std::set<std::string> keys;
    for (const TowerEventData& event : BuildTowerEventPool()) {
        for (const TowerEventOption& option : event.Options) {
            keys.insert(option.Result);
        }
    }
    for (const std::string& key : keys) {
        EXPECT_TRUE(IsKnownEventResult(key)) << key;
        if (OpensSomething(key)) {
            continue;
        }
        TestGame fresh;
        StartRunWithClass(fresh.game);
        StandOnEvent(fresh.game, key);
        fresh.game.quickSelect.quickEquipPreference = "equip";  // A drop that waits shows no card.
        fresh.game.shell.footerMessage.clear();
        HandleEventChoice(fresh.game, key);
        EXPECT_FALSE(fresh.game.run.pendingEventResultMessage.empty()) << key;
        EXPECT_NE(fresh.game.run.pendingEventResultMessage, "已完成事件操作。") << key;
        EXPECT_EQ(fresh.game.run.currentEventIndex, 0) << key;
    }
}

TEST_F(EventResults, TheResultCardMovesOnOnceAndSaves) {
    files.contents.clear();
    Choose("gold_small");
    EXPECT_FALSE(files.Exists("zuvazoved_run_save.json")) << "nothing is saved before the card is continued";
    ContinueFromEventResult(game);
    EXPECT_EQ(game.run.currentEventIndex, 1);
    EXPECT_TRUE(files.Exists("zuvazoved_run_save.json"));
    ContinueFromEventResult(game);
    EXPECT_EQ(game.run.currentEventIndex, 1);
    EXPECT_FALSE(game.run.deferEventAdvanceForResult);
}

TEST_F(EventResults, AGambleIsPaidFirstAndPaysTwiceItsStake) {
    game.run.runGold = 100;
    random.values = {0.2f};
    Choose("gamble_80", 80);
    EXPECT_EQ(game.run.runGold, 180);
    EXPECT_EQ(game.shell.footerMessage, "🎲 你赢了！获得 160 金币！");

    TestGame losing;
    StartRunWithClass(losing.game);
    losing.game.run.runGold = 100;
    losing.random.values = {0.7f};
    StandOnEvent(losing.game, "gamble_80", 80);
    HandleEventChoice(losing.game, "gamble_80");
    EXPECT_EQ(losing.game.run.runGold, 20);
    EXPECT_EQ(losing.game.shell.footerMessage, "🎲 你输了...80 金币没了。");
}

TEST_F(EventResults, ADropThatWaitsForADecisionIsSavedAtOnce) {
    files.contents.clear();
    Choose("treasure_equip");
    EXPECT_TRUE(game.run.pendingEventResultMessage.empty());
    EXPECT_EQ(game.shell.activeFooterPanel, FooterFeaturePanel::Equipment);
    EXPECT_TRUE(files.Exists("zuvazoved_run_save.json"));
    Choose("gold_small");
    EXPECT_EQ(game.shell.footerMessage, "请先选择新装备或丢弃。");
}

TEST_F(EventResults, TooLittleGoldChangesNothing) {
    game.run.runGold = 10;
    Choose("enhance_ring", 40);
    EXPECT_EQ(game.shell.footerMessage, "金币不足，需要 40 金币。");
    EXPECT_EQ(game.run.runGold, 10);
    EXPECT_TRUE(game.run.pendingEventResultMessage.empty());
}

TEST_F(EventResults, AnEmptyKeyDoesNothingAtAll) {
    const int renders = host.renders;
    HandleEventChoice(game, "");
    EXPECT_EQ(host.renders, renders);
}

TEST_F(EventResults, DamageNeverKillsAndSkipsTheDead) {
    game.character.playerHp = 1;
    game.character.hiredMercenaries = {{.name = "活", .currentHp = 1}, {.name = "死", .alive = false, .currentHp = 0}};
    Choose("trap_damage");
    EXPECT_EQ(game.character.playerHp, 1);
    EXPECT_EQ(game.character.hiredMercenaries[0].currentHp, 1);
    EXPECT_EQ(game.character.hiredMercenaries[1].currentHp, 0);
}

TEST_F(EventResults, SpringWaterRaisesTheMaximumBeforeItHeals) {
    game.run.runFloor = 3;
    Choose("spring_drink");
    EXPECT_EQ(game.character.eventStatBonuses["hp"], 13);
    EXPECT_EQ(game.shell.footerMessage, "甘甜的泉水流入身体，你感到生命力在增强！永久最大生命+13。");
    EXPECT_LE(game.character.playerHp, game.character.playerMaxHp);
}

TEST_F(EventResults, FloorScaledAmountsFollowTheFloor) {
    game.run.runFloor = 10;
    Choose("arena_all");
    EXPECT_EQ(game.shell.footerMessage, "🌟 全能特训完成！攻击+6，法强+6，防御+4，HP+25，速度+2。");
    Choose("mirror_gaze");
    EXPECT_TRUE(game.shell.footerMessage.starts_with("凝视镜中的自我，你顿悟了！获得 50 经验，升级至 Lv."));
    Choose("library_magic");
    EXPECT_EQ(game.character.availableSkillPoints, game.character.runSkillPoints);
}

TEST_F(EventResults, EventShieldsWaitForTheNextBattle) {
    game.character.playerMaxHp = 1000;
    Choose("npc_help");
    Choose("bounty_intel");
    Choose("shrine_pay");
    EXPECT_EQ(game.character.eventShield, 150 + 150 + 120);
    EXPECT_EQ(game.character.playerShield, 0);
}

TEST_F(EventResults, ABountyBecomesAnEliteFightAndKeepsItsCost) {
    game.run.runGold = 100;
    Choose("bounty_elite", 30);
    EXPECT_EQ(game.run.runGold, 70);
    EXPECT_EQ(game.run.floorEvents[0].Name, "精英悬赏");
    EXPECT_EQ(game.shell.currentPage, ScreenPage::Combat);
}

TEST_F(EventResults, OptionDescriptionsCarryTheFloorsFigures) {
    game.run.runFloor = 10;
    const TowerEventData training{.Id = "evt_training"};
    const TowerEventOption train{.Desc = "固定", .Result = "train_atk"};
    const TowerEventOption other{.Desc = "固定", .Result = "train_hp"};
    EXPECT_EQ(GetEventOptionDesc(game, &training, &train), "永久攻击+11");
    EXPECT_EQ(GetEventOptionDesc(game, &training, &other), "固定");
    EXPECT_EQ(GetEventOptionDesc(game, nullptr, &train), "");
    EXPECT_EQ(GetEventStatDisplayName("gold"), "gold");
    EXPECT_EQ(GetEquipSlotFromEventResult("upgrade_amulet"), "amulet");
}

}  // namespace
}  // namespace zuvazoved::test
