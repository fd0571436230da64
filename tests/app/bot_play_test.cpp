/*
 * Plays the game with a seeded bot, fails on a fault that the bot reports, and checks the bot's
 * own state checker. The short games merge what each seed reached into one coverage record and
 * hold it to exact counts; a table of deliberately damaged states shows that Bot::BrokenInvariant
 * notices them. The soak plays one bot in stints and prints speed and memory after each. Seeds and
 * lengths come from environment variables, so a game can be repeated without a rebuild.
 */
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

#include <gmock/gmock.h>
#include <malloc.h>

#include "support/app/game_on_stage.h"
#include "support/bot/bot.h"
#include "support/state/test_game.h"

namespace zuvazoved::test {
namespace {

struct BotFindings : GameOnStage, testing::Test {};

/// A growth level without a stat bonus shows the level card beside the empty bonus card, which is then narrow.
TEST_F(BotFindings, TheEmptyBonusTipFitsBesideTheLevelCard) {
    Start();
    GetGame().meta.metaGrowthLevels["g_mythic_w"] = 1;
    ASSERT_TRUE(driver.Tap("RestartGame"));
    ASSERT_TRUE(driver.IsShown("GrowthLevelCard"));
    ASSERT_TRUE(driver.IsShown("PermanentGrowthCard/TipsText"));
    EXPECT_THAT(driver.OverflowingTexts(), testing::IsEmpty());
    EXPECT_THAT(driver.TruncatedTexts(), testing::IsEmpty());
}

// Unset and empty both give the fallback. Text that is no number gives 0, as strtol does, so
// BOT_SEEDS=abc plays no game and the coverage checks then fail.
long Setting(const char* name, long fallback) {
    const char* value = std::getenv(name);
    return value && *value ? std::strtol(value, nullptr, 10) : fallback;
}

/// A few seeds, each a bounded game: together they reach the pages, popups, panels, classes and both modes.
TEST(BotPlay, SeededGamesEndWithoutAFault) {
    BotCoverage reached;
    // BOT_FIRST_SEED=5 BOT_SEEDS=1 repeats the game of seed 5 alone.
    const auto firstSeed = static_cast<std::uint64_t>(Setting("BOT_FIRST_SEED", 1));
    // The end is exclusive: the defaults play seeds 1 to 8, and BOT_FIRST_SEED=5 with BOT_SEEDS=1
    // stops before 6.
    for (std::uint64_t seed = firstSeed; seed < firstSeed + static_cast<std::uint64_t>(Setting("BOT_SEEDS", 8));
         ++seed) {
        const long tapsEach = Setting("BOT_TAPS", 500);
        Bot bot(seed);
        bot.checkTextBoxes = Setting("BOT_TEXT_BOXES", 1) != 0;
        if (std::optional<std::string> fault = bot.Play(tapsEach)) {
            // Not fatal, so the remaining seeds still play and this seed's coverage still counts.
            ADD_FAILURE() << *fault;
        }
        const BotCoverage& coverage = bot.Coverage();
        reached.pages.insert(coverage.pages.begin(), coverage.pages.end());
        reached.footerPanels.insert(coverage.footerPanels.begin(), coverage.footerPanels.end());
        reached.popups.insert(coverage.popups.begin(), coverage.popups.end());
        reached.classes.insert(coverage.classes.begin(), coverage.classes.end());
        reached.hardcoreModes.insert(coverage.hardcoreModes.begin(), coverage.hardcoreModes.end());
        for (const auto& [name, taps] : coverage.controls) {
            reached.controls[name] += taps;
        }
        reached.reloads += coverage.reloads;
        reached.highestFloor = std::max(reached.highestFloor, coverage.highestFloor);
    }
    std::cout << reached.Summary() << '\n';
    // These hold for the seeds together, not for each one, so a run narrowed by the variables may
    // fall short here without any fault.
    EXPECT_EQ(reached.pages.size(), 11u);
    EXPECT_EQ(reached.footerPanels.size(), 7u);
    EXPECT_THAT(reached.popups, testing::UnorderedElementsAre("settings", "reincarnation", "promotion", "quick select",
                                                              "tavern", "item shop", "ad prompt", "leaderboard"));
    EXPECT_EQ(reached.classes.size(), 6u);
    EXPECT_EQ(reached.hardcoreModes.size(), 2u);
    EXPECT_GT(reached.reloads, 0);
}

TEST(BotPlay, EachBrokenInvariantIsReported) {
    const struct {
        // Part of the report that the damage has to produce, which ties each case to its own
        // check.
        const char* broken;
        void (*breakIt)(Game& game);
    } cases[] = {
        {"HP", [](Game& game) { game.character.playerHp = game.character.playerMaxHp + 1; }},
        {"HP", [](Game& game) { game.character.playerHp = -1; }},
        {"gold", [](Game& game) { game.run.runGold = -1; }},
        {"talent points", [](Game& game) { game.meta.metaTalentPoints = -5; }},
        {"energy", [](Game& game) { game.character.playerMp = -1; }},
        {"not of slot", [](Game& game) { game.character.equippedItemBySlot["ring"] = "e1"; }},
        {"not in the bag", [](Game& game) { game.character.equippedItemBySlot["weapon"] = "e9"; }},
        {"is worn",
         [](Game& game) {
             game.character.equippedItemBySlot["weapon"] = "e1";
             game.character.pendingEquipmentDropId = "e1";
         }},
        {"pending piece e9", [](Game& game) { game.character.pendingEquipmentDropId = "e9"; }},
        {"class index 6", [](Game& game) { game.character.selectedClassIndex = 6; }},
        {"skill points 3 differ",
         [](Game& game) {
             game.character.selectedClassIndex = 0;
             game.character.availableSkillPoints = 3;
             game.character.runSkillPoints = 2;
         }},
        {"event index 1 outside 0 to 0", [](Game& game) { game.run.currentEventIndex = 1; }},
        {"ad revives 2", [](Game& game) { game.run.combatAdReviveCount = 2; }},
        {"ability points of def", [](Game& game) { game.character.pendingAbilityPoints[StatKey("def")] = -1; }},
    };
    for (const auto& invariant : cases) {
        TestGame world;
        // The piece e1 is in the bag and worn as the weapon, and the cases build on that: e1 on
        // the ring is in the wrong slot, and e9 is not in the bag.
        world.game.character.equipmentInventory.push_back({.id = "e1", .slot = "weapon"});
        world.game.character.equippedItemBySlot["weapon"] = "e1";
        // Starting from a valid state makes the damage the only source of the report.
        ASSERT_EQ(Bot::BrokenInvariant(world.game), std::nullopt);
        invariant.breakIt(world.game);
        // No report at all becomes an empty string, which holds none of the expected parts and
        // fails.
        EXPECT_THAT(Bot::BrokenInvariant(world.game).value_or(""), testing::HasSubstr(invariant.broken));
    }
}

/// Resident memory, and the heap's own count of the bytes in use and of the free bytes it holds: resident memory
/// that rises while the bytes in use stay put is the heap's free space, not a leak.
std::string MemoryLine() {
    std::ifstream status("/proc/self/status");
    std::string line;
    std::string memory;
    while (std::getline(status, line)) {
        if (line.starts_with("VmRSS") || line.starts_with("VmHWM")) {
            // The padding goes and the tab becomes one space, so a value of 1234 kB prints as
            // "VmRSS: 1234kB".
            std::erase(line, ' ');
            std::replace(line.begin(), line.end(), '\t', ' ');
            memory += line + "  ";
        }
    }
    const struct mallinfo2 heap = mallinfo2();
    // Blocks that malloc maps on their own are counted in hblkhd and not in uordblks, so the bytes
    // in use are the sum.
    return memory + fmt::format("heap in use {} kB, free in the heap {} kB", (heap.uordblks + heap.hblkhd) / 1024,
                                heap.fordblks / 1024);
}

/// The long run of scripts/soak: BOT_TAPS taps from BOT_SEED, with the memory in use along the way.
TEST(BotPlay, DISABLED_Soak) {
    const long taps = Setting("BOT_TAPS", 1'000'000);
    const auto seed = static_cast<std::uint64_t>(Setting("BOT_SEED", 1));
    const long stint = 20'000;
    const auto started = std::chrono::steady_clock::now();
    Bot bot(seed);
    // Text boxes are checked by the short games; over a million taps they would cost most of the time.
    bot.checkTextBoxes = Setting("BOT_TEXT_BOXES", 0) != 0;
    std::cout << fmt::format("0 taps, {}", MemoryLine()) << std::endl;
    for (long done = 0; done < taps; done += stint) {
        // The last stint is cut to what remains: 50,000 taps are played as 20,000, 20,000 and
        // 10,000.
        if (std::optional<std::string> fault = bot.Play(std::min(stint, taps - done))) {
            FAIL() << *fault;
        }
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        // The rate is an average since the start, as taps and seconds are both totals; endl
        // flushes, so the lines so far survive if the process is killed.
        std::cout << fmt::format("{} taps, {:.0f} taps/s, {}", bot.TapsDone(), bot.TapsDone() / seconds, MemoryLine())
                  << std::endl;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::cout << bot.Coverage().Summary() << '\n'
              << fmt::format("{} taps in {:.0f} s, {:.0f} taps/s", bot.TapsDone(), seconds, bot.TapsDone() / seconds)
              << '\n'
              << "memory at the end: " << MemoryLine() << std::endl;
    // The bot is still alive here, so a drop from the line above is free heap space alone, not the
    // release of its game.
    malloc_trim(0);
    std::cout << "once the heap has handed its free pages back: " << MemoryLine() << std::endl;
}

}  // namespace
}  // namespace zuvazoved::test
