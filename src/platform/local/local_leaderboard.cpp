/*
 * Keeps a weekly leaderboard in one JSON file and answers queries from it. Submit reads the file,
 * raises the player's best scores and writes everything back. LoadPage and FindScore both go
 * through Ranking, which sorts a board and numbers its players on each call. Nothing is cached
 * between calls, so the order of players inside the file is the only record of who came first.
 */
#include "platform/local/local_leaderboard.h"

#include <algorithm>

#include "base/json.h"
#include "base/text.h"

namespace zuvazoved::platform {
namespace {

/// The file: this week's key, and for each board its players in the order in which they first scored.
struct BoardFile {
    std::string weekKey;
    JsonObject boards;

    // With no file, or one from another week, the result is the current week with empty boards.
    // The file itself stays as it is until the next Write.
    static BoardFile Read(const FileStore& files, const std::string& currentWeek) {
        BoardFile file{.weekKey = currentWeek};
        if (const auto text = files.Read(LocalLeaderboard::FileName)) {
            const JsonObject stored = JsonObject::Parse(*text);
            // An old week's scores are gone, as on the platform.
            if (stored.Find<std::string>("weekKey") == currentWeek) {
                stored.ReadInto("boards", file.boards);
            }
        }
        return file;
    }

    // Empty for a board nobody has scored on. The list is returned by value, so Submit has to set
    // it back into boards after changing it.
    std::vector<JsonObject> Players(std::string_view leaderboardId) const {
        return boards.Find<std::vector<JsonObject>>(leaderboardId).value_or(std::vector<JsonObject>{});
    }

    void Write(FileStore& files) const {
        JsonObject stored;
        stored.Set("weekKey", weekKey);
        stored.Set("boards", boards);
        files.Write(LocalLeaderboard::FileName, stored.Print());
    }
};

std::int64_t ScoreOf(const JsonObject& player) {
    return player.Find<std::int64_t>("score").value_or(0);
}

}  // namespace

// Scores only rise: with 12 stored, submitting 9 keeps and answers 12, yet the display name is
// still updated. A new player starts at 0, so a negative score is stored as 0.
TapSubmission LocalLeaderboard::Submit(const TapAccountIdentity& player, const std::vector<TapScoreItem>& scores) {
    BoardFile file = BoardFile::Read(files, CurrentWeekKey());
    TapSubmission answer;
    for (const TapScoreItem& item : scores) {
        std::vector<JsonObject> players = file.Players(item.leaderboardId);
        auto entry = std::find_if(players.begin(), players.end(), [&](const JsonObject& stored) {
            return stored.Find<std::string>("openId") == player.OpenId;
        });
        if (entry == players.end()) {
            // New players go to the end, because Ranking settles ties by this order. Insert also
            // returns a valid iterator to the new element, whereas the old one may dangle once the
            // vector grows.
            entry = players.insert(players.end(), JsonObject{});
            entry->Set("openId", player.OpenId);
            entry->Set("score", std::int64_t{0});
        }
        entry->Set("name", player.DisplayName);
        const std::int64_t best = std::max(ScoreOf(*entry), item.score);
        entry->Set("score", best);
        answer.push_back({item.leaderboardId, best});
        // Set inside the loop, so that a second item for the same board builds on the first.
        file.boards.Set(item.leaderboardId, players);
    }
    file.Write(files);
    return answer;
}

std::vector<TapScore> LocalLeaderboard::Ranking(std::string_view leaderboardId) const {
    std::vector<TapScore> ranking;
    for (const JsonObject& player : BoardFile::Read(files, CurrentWeekKey()).Players(leaderboardId)) {
        ranking.push_back(
            {.score = ScoreOf(player),
             .user = {player.Find<std::string>("openId").value_or(""), player.Find<std::string>("name").value_or("")}});
    }
    // The sort must be stable to keep equal scores in file order. Ranks are then positions, not
    // shared: scores 30, 20, 20 get ranks 1, 2, 3.
    std::stable_sort(ranking.begin(), ranking.end(),
                     [](const TapScore& a, const TapScore& b) { return a.score > b.score; });
    for (std::size_t index = 0; index < ranking.size(); ++index) {
        ranking[index].rank = static_cast<std::int64_t>(index) + 1;
    }
    return ranking;
}

TapScorePage LocalLeaderboard::LoadPage(std::string_view leaderboardId, std::string_view pageToken) const {
    const std::vector<TapScore> ranking = Ranking(leaderboardId);
    // The token is a page number counted from 0. An empty, unreadable or negative one means the
    // first page.
    const int page = std::max(0, TryParseInt(pageToken).value_or(0));
    // With 60 players, page 1 covers indices 25 to 49 and names page 2 as next; page 2 covers 50
    // to 59 and names none. A page past the end is clamped to an empty one.
    const std::size_t first = std::min(ranking.size(), static_cast<std::size_t>(page) * PageSize);
    const std::size_t last = std::min(ranking.size(), first + PageSize);
    return {.scores = {ranking.begin() + static_cast<std::ptrdiff_t>(first),
                       ranking.begin() + static_cast<std::ptrdiff_t>(last)},
            .nextPage = last < ranking.size() ? std::to_string(page + 1) : ""};
}

// Searches the whole ranking, not one page, so the score found carries its rank on the full board.
std::optional<TapScore> LocalLeaderboard::FindScore(std::string_view leaderboardId, std::string_view openId) const {
    for (const TapScore& score : Ranking(leaderboardId)) {
        if (score.user.OpenId == openId) {
            return score;
        }
    }
    return std::nullopt;
}

}  // namespace zuvazoved::platform
