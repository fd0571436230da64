/*
 * Opens the leaderboard panel against a listed service whose answers the test sets, then reads the
 * bound elements through the driver. The service records its calls, can hold the submission until
 * ReleaseSubmission, and can fail or report itself unconfigured. Without a hold the panel is
 * already filled when Open returns, so the answers have to be set before it. The last test also
 * calls the conversion functions directly, without going through the panel.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "support/platform/listed_leaderboard.h"
#include "support/ui/page_harness.h"
#include "ui/leaderboard/leaderboard_panel_opener.h"

namespace zuvazoved::test {
namespace {

using platform::TapLeaderboardModeResult;
using platform::TapLeaderboardRecord;
using testing::ElementsAre;
using testing::IsEmpty;

// Scores fall by one per rank, starting from 199, so a row's text tells which entry filled it.
// Without a second argument CurrentPlayer stays empty, as when the platform has no record of the
// player.
TapLeaderboardModeResult Board(int count, std::optional<TapLeaderboardRecord> me = std::nullopt) {
    TapLeaderboardModeResult result;
    for (int rank = 1; rank <= count; ++rank) {
        result.Entries.push_back({.Rank = rank, .PlayerName = fmt::format("玩家{}", rank), .Score = 200 - rank});
    }
    result.CurrentPlayer = std::move(me);
    return result;
}

struct LeaderboardPanel : PageHarness, testing::Test {
    void Open() { opener.Open(pageRootTemplateRoot, service); }

    // Takes the children in order whether they are shown or not, so a hidden leftover row would
    // also upset the count. The content element must exist, as the result of Find is used
    // unchecked.
    std::vector<std::string> RowNames() {
        std::vector<std::string> names;
        for (const auto& row : driver.Find("LeaderboardContent")->Children()) {
            names.push_back(row->name);
        }
        return names;
    }

    std::shared_ptr<ListedLeaderboard> service = std::make_shared<ListedLeaderboard>();
    ui::LeaderboardPanelOpener opener{game, GameAssetLibrary(), "page_root"};
};

TEST_F(LeaderboardPanel, AFullWeekShowsAHundredRowsAndThePlayersOwnRankBelow) {
    // The held submission keeps the panel in its loading state long enough to be looked at.
    service->holdSubmission = true;
    // Rank 150 lies outside the hundred rows, so the texts about the player can come only from
    // this separate record.
    service->normal =
        Board(100, TapLeaderboardRecord{.Rank = 150, .PlayerName = "我", .Score = 12, .IsCurrentPlayer = true});
    Open();
    EXPECT_TRUE(driver.IsShown("LeaderboardLoadingState"));
    EXPECT_EQ(driver.TextOf("LeaderboardSourceText"), "正在同步 TapTap 本周排行榜");
    EXPECT_EQ(pageRootTemplateRoot.Children().back()->name, "LeaderboardPanel");
    EXPECT_THAT(service->calls, ElementsAre("submit")) << "the waiting floors go first";

    service->ReleaseSubmission();
    // Both boards are loaded as soon as the submission ends, which is why the change of tab
    // further down adds no call.
    EXPECT_THAT(service->calls, ElementsAre("submit", "load normal 100", "load hardcore 100"));
    const std::vector<std::string> rows = RowNames();
    ASSERT_EQ(rows.size(), 100u);
    EXPECT_EQ(rows.front(), "LeaderboardRow_000");
    EXPECT_EQ(rows.back(), "LeaderboardRow_099");
    EXPECT_EQ(driver.TextOf("LeaderboardCountText"), "100 / 100  ·  最多100名");
    EXPECT_EQ(driver.TextOf("LeaderboardSourceText"), "TapTap 本周最高层");
    EXPECT_EQ(driver.TextOf("MyRankText"), "我的排名  #150");
    EXPECT_EQ(driver.TextOf("MyBestFloorText"), "最高 12 层");
    // Row names count from 0 and ranks from 1: LeaderboardRow_004 is rank 5, with a score of 200 -
    // 5 = 195.
    EXPECT_EQ(driver.TextOf("LeaderboardRow_004/BestFloorText"), "195 层");
    EXPECT_FLOAT_EQ(driver.Find("LeaderboardScroll")->scroll->position, 1) << "at the top";
    EXPECT_FALSE(driver.IsShown("LeaderboardLoadingState"));

    // The hardcore answer was left empty, so the player's record on the normal board must not show
    // up under this tab.
    ASSERT_TRUE(driver.Tap("LeaderboardTab_hardcore"));
    EXPECT_TRUE(driver.IsShown("LeaderboardEmptyState"));
    EXPECT_EQ(driver.TextOf("LeaderboardCountText"), "0 / 0  ·  最多100名");
    EXPECT_FALSE(driver.IsShown("MyRankPanel")) << "the platform has no hardcore record of the player";
    EXPECT_TRUE(driver.IsShown("LeaderboardTab_hardcore/Selected"));
    EXPECT_FALSE(driver.IsShown("LeaderboardTab_normal/Selected"));
    EXPECT_EQ(service->calls.size(), 3u) << "a tab needs no new load";

    ASSERT_TRUE(driver.Tap("LeaderboardClose"));
    EXPECT_FALSE(driver.IsShown("LeaderboardPanel"));
}

TEST_F(LeaderboardPanel, RanksShowTheirBadgeAndUnrankedPlayersADash) {
    service->normal.Entries = {
        {.Rank = 1}, {.Rank = 2}, {.Rank = 3}, {.Rank = 4}, {.Rank = 0, .IsCurrentPlayer = true}};
    Open();
    const struct {
        const char* row;
        const char* badge;
        const char* text;
    } cases[] = {
        {"LeaderboardRow_000", "RankFirst", nullptr}, {"LeaderboardRow_001", "RankSecond", nullptr},
        {"LeaderboardRow_002", "RankThird", nullptr}, {"LeaderboardRow_003", "RankDefault", "4"},
        {"LeaderboardRow_004", "RankDefault", "—"},
    };
    for (const auto& [row, badge, text] : cases) {
        SCOPED_TRACE(row);
        // Checks all four badges on each row, so a row that shows its own badge and another one
        // fails too.
        for (const char* each : {"RankFirst", "RankSecond", "RankThird", "RankDefault"}) {
            // Both sides are char pointers; the string_view makes this compare the characters
            // instead of the addresses.
            EXPECT_EQ(driver.IsShown(fmt::format("{}/{}", row, each)), std::string_view(each) == badge) << each;
        }
        if (text) {
            EXPECT_EQ(driver.TextOf(fmt::format("{}/RankDefaultText", row)), text);
        }
        EXPECT_FALSE(driver.IsShown(fmt::format("{}/ClassNameText", row)));
    }
    EXPECT_TRUE(driver.IsShown("LeaderboardRow_004/SelfHighlight"));
    EXPECT_FALSE(driver.IsShown("LeaderboardRow_003/SelfHighlight"));
    // CurrentPlayer was never set, so this text comes from the fifth entry, whose rank 0 reads as
    // unranked.
    EXPECT_EQ(driver.TextOf("MyRankText"), "我的排名  未上榜") << "from the list when the platform gives no own record";
}

TEST_F(LeaderboardPanel, NamesAreShownLiterallyAndCutToTheirRow) {
    const std::string markup = "<color=#FF0000>官方</color><size=200>公告</size>";
    const std::string longName = "Wolfgang Amadeus Theophilus Mozart von Salzburg und Wien der Große";
    // Four kinds of line break. Each break character turns into one space, so the pair \r\n leaves
    // two spaces in the expected text.
    const std::string manyLines = "第一行\n第二行\r\n第三行\u2028第四行\u0085第五行";
    service->normal.Entries = {
        {.Rank = 1, .PlayerName = markup}, {.Rank = 2, .PlayerName = longName}, {.Rank = 3, .PlayerName = manyLines}};
    Open();
    const engine::Element* marked = driver.Find("LeaderboardRow_000/PlayerNameText");
    ASSERT_NE(marked, nullptr);
    EXPECT_EQ(marked->text->value, markup);
    EXPECT_FALSE(marked->text->rich);
    // The long name has to be cut, not merely fit: it must be among the truncated texts, while no
    // text at all may overflow.
    EXPECT_THAT(driver.TruncatedTexts(), testing::Contains(testing::HasSubstr("LeaderboardRow_001/PlayerNameText")));
    EXPECT_EQ(driver.TextOf("LeaderboardRow_002/PlayerNameText"), "第一行 第二行  第三行 第四行 第五行")
        << "a line break in a name would spill onto the rows below";
    EXPECT_THAT(driver.OverflowingTexts(), IsEmpty());
}

TEST_F(LeaderboardPanel, FailuresEndInTheirErrorState) {
    service->failLoad = true;
    Open();
    EXPECT_EQ(driver.TextOf("LeaderboardErrorText"), "排行榜同步失败，请检查网络后重试");
    EXPECT_THAT(log.warnings, ElementsAre("[TapTap] Failed to load leaderboard panel data: TimeoutException"));

    // failLoad is still set, so the message below also shows that the configuration is looked at
    // before any load. The calls are cleared so that the check covers this second Open alone.
    service->configured = false;
    service->calls.clear();
    Open();
    EXPECT_EQ(driver.TextOf("LeaderboardErrorText"), "排行榜服务尚未完成初始化，请重新登录后再试");
    EXPECT_THAT(service->calls, IsEmpty()) << "no platform call";

    // A null service is accepted and ends in the same message as an unconfigured one.
    opener.Open(pageRootTemplateRoot, nullptr);
    EXPECT_EQ(driver.TextOf("LeaderboardErrorText"), "排行榜服务尚未完成初始化，请重新登录后再试");
    EXPECT_TRUE(driver.IsShown("LeaderboardErrorState"));
    EXPECT_FALSE(driver.IsShown("LeaderboardListState"));
}

TEST_F(LeaderboardPanel, WithoutThePanelTheMenuSaysWhichTemplateLacksIt) {
    // With its element gone the panel has nowhere to show an error, so the message goes to the
    // menu's footer, and one render brings it into sight.
    pageRootTemplateRoot.FindChild("LeaderboardPanel")->Destroy();
    Open();
    EXPECT_EQ(game.shell.footerMessage, "排行榜界面资源缺失，请检查 page_root。");
    EXPECT_EQ(host.renders, 1);
    EXPECT_THAT(log.errors, ElementsAre(testing::HasSubstr("LeaderboardPanel")));
}

TEST_F(LeaderboardPanel, AnswersForAnOpenerThatIsGoneAreDropped) {
    service->holdSubmission = true;
    service->normal = Board(3);
    {
        // This opener dies at the end of the block while its submission is still pending. The late
        // answer must then start no load, so "submit" stays the only call.
        ui::LeaderboardPanelOpener gone{game, GameAssetLibrary(), "page_root"};
        gone.Open(pageRootTemplateRoot, service);
    }
    service->ReleaseSubmission();
    EXPECT_THAT(service->calls, ElementsAre("submit"));
    ASSERT_TRUE(driver.Tap("LeaderboardClose")) << "the panel's buttons outlive the controller harmlessly";
}

TEST_F(LeaderboardPanel, ATabSelectsHardcoreOnlyByItsExactKeyAndRecordsAreClamped) {
    // The new key differs from "hardcore" in one capital letter and so selects normal. Only the
    // hardcore board has entries here, so the count of 0 / 0 confirms which list is shown.
    pageRootTemplateRoot.Find("LeaderboardTab_hardcore")->name = "LeaderboardTab_Hardcore";
    service->hardcore = Board(2);
    Open();
    ui::LeaderboardPanelController& panel = *opener.Controller();
    ASSERT_TRUE(driver.Tap("LeaderboardTab_Hardcore"));
    EXPECT_EQ(panel.ActiveMode(), "normal");
    EXPECT_FALSE(driver.IsShown("LeaderboardTab_Hardcore/Selected"));

    EXPECT_EQ(driver.TextOf("LeaderboardCountText"), "0 / 0  ·  最多100名");

    std::vector<ui::LeaderboardEntryData> entries;
    std::vector<ui::LeaderboardEntryData> me;
    // The player's own record goes to the second list, apart from the ranked entries.
    ui::AppendLeaderboardResult(entries, me, Board(2, TapLeaderboardRecord{.IsCurrentPlayer = true}), "hardcore");
    EXPECT_EQ(entries.front().ModeId(), "hardcore");
    EXPECT_EQ(me.size(), 1u);
    EXPECT_EQ(ui::ToLeaderboardEntry({.Rank = -5, .Score = 1LL << 40}, "Hardcore").ModeId(), "normal");
    // 1LL << 40 is 1099511627776, more than a 32-bit int holds, so the floor stops at 2147483647
    // instead of wrapping.
    EXPECT_EQ(ui::ToLeaderboardEntry({.Rank = -5, .Score = 1LL << 40}, "normal").BestFloor(), 2147483647);
}

}  // namespace
}  // namespace zuvazoved::test
