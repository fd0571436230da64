/*
 * Runs event choices by their result keys and checks the effect, the text and the moment of
 * saving. A choice normally pays its cost, applies its effect and leaves its text on a result
 * card; the event stays current until ContinueFromEventResult advances and saves. Some keys open a
 * fight, a shop or a tavern instead, and an equipment drop may wait for a decision. The random
 * source is scripted, so each amount and roll can be traced to a queued draw.
 */
#include "core/event_results.h"

#include <deque>

#include <gtest/gtest.h>

#include "core/event_effects.h"
#include "support/core/run_fixture.h"
#include "support/state/test_game.h"

namespace zuvazoved::test {
namespace {

struct EventResults : testing::Test, TestGame {
    void SetUp() override { StartRunWithClass(game); }

    // Replaces the current event with one offering this key at this cost, then picks it, so a test
    // can make several choices in a row without walking the floor.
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
    // Several options may share a key, and a set tests each key once.
    std::set<std::string> keys;
    for (const TowerEventData& event : BuildTowerEventPool()) {
        for (const TowerEventOption& option : event.Options) {
            keys.insert(option.Result);
        }
    }
    for (const std::string& key : keys) {
        EXPECT_TRUE(IsKnownEventResult(key)) << key;
        // These keys must still be known, but they leave no card to check.
        if (OpensSomething(key)) {
            continue;
        }
        // A new game for each key keeps gold, bonuses and cards from one key out of the next.
        TestGame fresh;
        StartRunWithClass(fresh.game);
        StandOnEvent(fresh.game, key);
        fresh.game.quickSelect.quickEquipPreference = "equip";  // A drop that waits shows no card.
        // An empty footer makes a key without text of its own fall back to the generic message,
        // which the check below rejects.
        fresh.game.shell.footerMessage.clear();
        HandleEventChoice(fresh.game, key);
        EXPECT_FALSE(fresh.game.run.pendingEventResultMessage.empty()) << key;
        EXPECT_NE(fresh.game.run.pendingEventResultMessage, "已完成事件操作。") << key;
        EXPECT_EQ(fresh.game.run.currentEventIndex, 0) << key;
    }
}

TEST_F(EventResults, TheResultCardMovesOnOnceAndSaves) {
    // Drops whatever starting the run may have saved, so a file found later was written by the
    // calls under test.
    files.contents.clear();
    Choose("gold_small");
    EXPECT_FALSE(files.Exists("zuvazoved_run_save.json")) << "nothing is saved before the card is continued";
    ContinueFromEventResult(game);
    EXPECT_EQ(game.run.currentEventIndex, 1);
    EXPECT_TRUE(files.Exists("zuvazoved_run_save.json"));
    // A second click on the card must not skip an event, so the index stays at 1.
    ContinueFromEventResult(game);
    EXPECT_EQ(game.run.currentEventIndex, 1);
    EXPECT_FALSE(game.run.deferEventAdvanceForResult);
}

TEST_F(EventResults, AGambleIsPaidFirstAndPaysTwiceItsStake) {
    game.run.runGold = 100;
    // A draw of 0.2 wins and the 0.7 used below loses. The stake goes first: 100 - 80 leaves 20,
    // and the win adds 160 to make 180.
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
    // No equip preference is set here, so the piece waits: the equipment panel opens in place of a
    // card, and the save is written without a continue.
    Choose("treasure_equip");
    EXPECT_TRUE(game.run.pendingEventResultMessage.empty());
    EXPECT_EQ(game.shell.activeFooterPanel, FooterFeaturePanel::Equipment);
    EXPECT_TRUE(files.Exists("zuvazoved_run_save.json"));
    // Until the piece is worn or discarded, a further choice is turned away with a reminder.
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
    // One mercenary is alive at 1 health and one is dead at 0. The damage stops at 1 for the
    // living, and that lower limit must not lift the dead one from 0 to 1.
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
    // The maximum has to grow before the healing, and current health may not end above it.
    EXPECT_LE(game.character.playerHp, game.character.playerMaxHp);
}

TEST_F(EventResults, FloorScaledAmountsFollowTheFloor) {
    game.run.runFloor = 10;
    Choose("arena_all");
    EXPECT_EQ(game.shell.footerMessage, "🌟 全能特训完成！攻击+6，法强+6，防御+4，HP+25，速度+2。");
    Choose("mirror_gaze");
    // Just the start is compared, because the level reached follows in the text.
    EXPECT_TRUE(game.shell.footerMessage.starts_with("凝视镜中的自我，你顿悟了！获得 50 经验，升级至 Lv."));
    Choose("library_magic");
    // The run's points and the character's available points are separate fields, and a reward must
    // leave them equal.
    EXPECT_EQ(game.character.availableSkillPoints, game.character.runSkillPoints);
}

TEST_F(EventResults, EachKeyGivesItsFloorScaledAmountAndSaysSo) {
    // Floor 7: a tenth of the floor is 0.7, so every ⌊k × F⌋ below is cut.
    struct Case {
        std::string_view key;
        // Integers the scripted random source hands out in this order.
        std::deque<int> draws;
        std::string_view text;
        // A key may raise several stats, so a row names the one it checks; forge_all has three
        // rows for that reason.
        StatKey stat;
        int gain;
    };
    // A queued draw works in one of two ways. For the forge keys it is part of the amount:
    // forge_atk draws 9 and gives 13, so floor 7 adds 4, and forge_hp draws 30 and gives 44. For
    // wish_small and mirror_touch it picks the stat: 0 is health, 1 attack, 3 defence and 4 speed,
    // with the amount set by the floor.
    const Case cases[] = {
        {"train_atk", {}, "⚔️ 攻击特训完成！永久攻击+9。", "atk", 9},
        {"train_matk", {}, "灵力修炼有成！法强永久提升了 9 点。", "matk", 9},
        {"train_def", {}, "🛡️ 防御特训完成！永久防御+5。", "def", 5},
        {"potion_atk", {}, "💪 力量秘药入口！永久攻击+11。", "atk", 11},
        {"potion_matk", {}, "✨ 法力秘药入口！永久法强+11。", "matk", 11},
        {"potion_def", {}, "🛡️ 铁壁秘药入口！永久防御+7。", "def", 7},
        {"potion_spd", {}, "⚡ 疾风秘药入口！永久速度+3。", "spd", 3},
        {"forge_atk", {9}, "🔥 灵魂熔炉燃烧！永久攻击+13。", "atk", 13},
        {"forge_matk", {14}, "🔥 灵魂熔炉燃烧！永久法强+18。", "matk", 18},
        {"alch_stat", {}, "🧪 强化药剂入口！永久攻击+5，防御+3。", "def", 3},
        {"prisoner_free", {}, "勇者感激涕零：攻击+6，防御+5。", "atk", 6},
        {"arena_atk", {}, "⚔️ 攻击特训完成！永久攻击+7，速度+1。", "spd", 1},
        {"arena_def", {}, "🛡️ 防御特训完成！永久防御+6，HP+22。", "hp", 22},
        {"sacrifice_hp_atk", {}, "鲜血洒在祭坛上……你的攻击永久提升 15 点，但当前HP-30%。", "atk", 15},
        {"spring_drink", {}, "甘甜的泉水流入身体，你感到生命力在增强！永久最大生命+17。", "hp", 17},
        {"train_hp", {}, "生命修炼有成！永久HP提升了 34 点。", "hp", 34},
        {"potion_hp", {}, "❤️ 生命秘药入口！永久HP+44。", "hp", 44},
        {"forge_hp", {30}, "🔥 灵魂熔炉燃烧！永久HP+44。", "hp", 44},
        {"alch_hp", {}, "💊 生命精华温暖全身！永久HP+27，全员回复30%。", "hp", 27},
        {"spring_bottle", {}, "你小心翼翼地将泉水收集起来，生命滋养转化为永久HP+12。", "hp", 12},
        {"wish_small", {3}, "⛲ 许愿池泛起涟漪……防御永久+3。", "def", 3},
        {"wish_small", {0}, "⛲ 许愿池泛起涟漪……生命永久+22。", "hp", 22},
        {"mirror_touch", {1}, "镜中的力量涌入你的身体！攻击永久+11。", "atk", 11},
        {"mirror_touch", {4}, "镜中的力量涌入你的身体！速度永久+2。", "spd", 2},
        {"wanderer_right", {55}, "🃏 右牌翻开--战意燃烧！永久攻击+17。", "atk", 17},
        {"wish_big", {}, "⛲ 许愿池绽放金光！全属性永久提升。", "hp", 34},
        {"wanderer_mid", {}, "🃏 中牌翻开--柔和光芒笼罩全身！全属性获得提升。", "matk", 7},
        {"forge_all", {8, 3, 6, 30, 3}, "🔥 灵魂熔炉全力燃烧！全属性永久提升。", "def", 8},
        {"forge_all", {8, 3, 6, 30, 3}, "🔥 灵魂熔炉全力燃烧！全属性永久提升。", "hp", 37},
        {"forge_all", {8, 3, 6, 30, 3}, "🔥 灵魂熔炉全力燃烧！全属性永久提升。", "spd", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        TestGame fresh;
        StartRunWithClass(fresh.game);
        fresh.game.run.runFloor = 7;
        StandOnEvent(fresh.game, c.key);
        // Queued after the run and the event are set up, so that nothing before the choice can use
        // up a draw.
        fresh.random.integers = c.draws;
        // The gain is measured against this value, so bonuses present from the start do not count.
        const CombatNumber before = fresh.game.character.eventStatBonuses[c.stat];
        HandleEventChoice(fresh.game, std::string(c.key));
        EXPECT_EQ(fresh.game.run.pendingEventResultMessage, c.text);
        EXPECT_EQ(fresh.game.character.eventStatBonuses[c.stat] - before, c.gain);
        EXPECT_TRUE(fresh.random.integers.empty()) << "every amount is drawn";
    }
}

TEST_F(EventResults, GoldKeysDrawTheirAmountsAndRollsInOrder) {
    struct Case {
        std::string_view key;
        std::deque<int> draws;
        std::string_view text;
        int gold;
        // True where the roll also costs the party a tenth of its health.
        bool hurt;
    };
    // The order of draws differs by key. mirror_break draws the gold first and then rolls: 40
    // hurts, 41 does not, and the gold is kept either way. wish_steal rolls first: 40 succeeds and
    // then draws 22 gold, while 41 fails and draws no amount, so its queue holds a single number.
    const Case cases[] = {
        {"gold_small", {25}, "你小心翼翼地获得了 25 金币。", 25, false},
        {"npc_loot", {40}, "你搜刮了 40 金币...良心有些不安。", 40, false},
        {"prisoner_deal", {45}, "勇者叹息着给了你 45 金币作为酬谢。", 45, false},
        {"library_sell", {35}, "你找到了一本珍贵的古籍！卖掉获得 35 金币。", 35, false},
        {"treasure_gold", {120}, "金山银海！你搜刮了 120 金币！", 120, false},
        {"wanderer_left", {50}, "🃏 左牌翻开--金光闪耀！你获得了 50 金币！", 50, false},
        {"mirror_break", {30, 40}, "镜子碎片割伤了你！获得 30 金币，但全员HP-10%。", 30, true},
        {"mirror_break", {30, 41}, "碎片化为金币！获得 30 金币。", 30, false},
        {"wish_steal", {40, 22}, "⛲ 你捞到了 22 枚金币！浑身湿透但值了！", 22, false},
        {"wish_steal", {41}, "⛲ 池水突然沸腾！你被烫伤了！全员HP-10%。", 0, true},
        {"casino_allin", {33}, "🎰 大奖！！！金币如雨点般落下！获得 360 金币。", 360, false},
        {"casino_allin", {67}, "🎰 一片寂静……你输光了所有赌注。", 0, false},
    };
    for (const Case& c : cases) {
        // The last draw is part of the trace because a key alone does not identify a row.
        SCOPED_TRACE(testing::Message() << c.key << " " << c.draws.back());
        TestGame fresh;
        StartRunWithClass(fresh.game);
        // A round figure, so that the 10 % loss shows as 90.
        fresh.game.character.playerHp = 100;
        StandOnEvent(fresh.game, c.key);
        fresh.random.integers = c.draws;
        const int gold = fresh.game.run.runGold;
        HandleEventChoice(fresh.game, std::string(c.key));
        EXPECT_EQ(fresh.game.run.pendingEventResultMessage, c.text);
        EXPECT_EQ(fresh.game.run.runGold - gold, c.gold);
        EXPECT_EQ(fresh.game.character.playerHp, c.hurt ? 90 : 100);
        EXPECT_TRUE(fresh.random.integers.empty());
    }
}

TEST_F(EventResults, EventShieldsWaitForTheNextBattle) {
    // With a maximum of 1000 the three shields come to 150, 150 and 120. They add up in
    // eventShield, and the shield used in battle stays at 0 for now.
    game.character.playerMaxHp = 1000;
    Choose("npc_help");
    Choose("bounty_intel");
    Choose("shrine_pay");
    EXPECT_EQ(game.character.eventShield, 150 + 150 + 120);
    EXPECT_EQ(game.character.playerShield, 0);
}

TEST_F(EventResults, ABountyBecomesAnEliteFightAndKeepsItsCost) {
    game.run.runGold = 100;
    // The current event itself is turned into the elite fight, so index 0 has a new name. The cost
    // of 30 is still taken, leaving 70.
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
    // For train_hp this event has no computed text, so the option's own description is returned.
    EXPECT_EQ(GetEventOptionDesc(game, &training, &other), "固定");
    // Without an event the result is empty, even though the option has a description.
    EXPECT_EQ(GetEventOptionDesc(game, nullptr, &train), "");
    // A name that is not a known stat comes back unchanged.
    EXPECT_EQ(GetEventStatDisplayName("gold"), "gold");
    EXPECT_EQ(GetEquipSlotFromEventResult("upgrade_amulet"), "amulet");
}

}  // namespace
}  // namespace zuvazoved::test
