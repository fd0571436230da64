/*
 * Loads a leaderboard through a chain of asynchronous calls and reports once through a callback.
 * LoadLeaderboard creates a shared Load, whose RequestPage and TakePage alternate until the limit
 * is reached or no new page is offered. RequestCurrentPlayer then asks for the player's own score,
 * and TakeCurrentPlayer joins it with the collected entries. A failure at either stage goes to the
 * callback in place of a result, and the entries gathered so far are dropped.
 */
#include "platform/leaderboard_load.h"

#include <algorithm>
#include <memory>
#include <set>
#include <utility>

#include "base/text.h"

namespace zuvazoved::platform {
namespace {

constexpr std::string_view PublicCollection = "public";
constexpr std::string_view DefaultPlayerName = "TapTap玩家";

// Negative ranks and scores become 0, and a blank name becomes the default one. The flag forces
// the current-player mark for a score that was requested as the player's own, even when
// currentOpenId is empty.
TapLeaderboardRecord ToRecord(const TapScore& score, const std::string& currentOpenId, bool isCurrentPlayer) {
    const std::string& openId = score.user.OpenId;
    return {
        .Rank = std::max<std::int64_t>(0, score.rank),
        .PlayerName = IsBlank(score.user.DisplayName) ? std::string(DefaultPlayerName)
                                                      : std::string(Trim(score.user.DisplayName)),
        .OpenId = openId,
        .Score = std::max<std::int64_t>(0, score.score),
        .IsCurrentPlayer = isCurrentPlayer || (!currentOpenId.empty() && currentOpenId == openId),
    };
}

/// Entries without an open id are told apart by rank and name.
std::string BuildIdentityKey(const TapLeaderboardRecord& record) {
    // The prefixes keep the two kinds of key apart, so an open id can never equal a rank-and-name
    // key.
    return record.OpenId.empty() ? "rank:" + std::to_string(record.Rank) + ":" + record.PlayerName
                                 : "user:" + record.OpenId;
}

// Two records without an open id are never the same player, even though their ids compare equal.
bool IsSamePlayer(const TapLeaderboardRecord& a, const TapLeaderboardRecord& b) {
    return !a.OpenId.empty() && a.OpenId == b.OpenId;
}

/// One load in progress. Each answer of the API moves it on; it lives as long as a callback holds it.
struct Load : std::enable_shared_from_this<Load> {
    // Held by reference across all the callbacks, so the API object must outlive the load.
    ITapLeaderboardApi& api;
    TapScoreQuery query;
    std::string currentOpenId;
    std::size_t limit;
    TapCallback<TapLeaderboardModeResult> done;

    std::vector<TapLeaderboardRecord> entries;
    std::set<std::string, std::less<>> seenIdentities;
    // Page tokens already followed, so that a token that comes round again cannot keep the load
    // running forever.
    std::set<std::string, std::less<>> seenPages;

    Load(ITapLeaderboardApi& leaderboardApi, TapScoreQuery scoreQuery, std::string openId, std::size_t maxEntries,
         TapCallback<TapLeaderboardModeResult> finished)
        : api(leaderboardApi),
          query(std::move(scoreQuery)),
          currentOpenId(std::move(openId)),
          limit(maxEntries),
          done(std::move(finished)) {}

    // The captured pointer is what keeps the load alive between calls. shared_from_this needs an
    // existing shared owner, so a Load has to be created with make_shared.
    void RequestPage(const std::string& nextPage) {
        api.LoadLeaderboardScores(query, nextPage, [self = shared_from_this()](const TapResult<TapScorePage>& page) {
            self->TakePage(page);
        });
    }

    void TakePage(const TapResult<TapScorePage>& page) {
        if (page.failure) {
            done(*page.failure);
            return;
        }
        for (const TapScore& score : page.value.scores) {
            if (entries.size() >= limit) {
                break;
            }
            TapLeaderboardRecord record = ToRecord(score, currentOpenId, false);
            // A player can turn up on two pages if the board moves between requests; the first
            // record is kept and the repeat does not count towards the limit.
            if (seenIdentities.insert(BuildIdentityKey(record)).second) {
                entries.push_back(std::move(record));
            }
        }
        const std::string& next = page.value.nextPage;
        // The insert stands last so that a token is remembered only when its page is about to be
        // requested. If the pages answer with tokens 1, 2, 1, the third answer ends the paging.
        if (entries.size() < limit && !IsBlank(next) && seenPages.insert(next).second) {
            RequestPage(next);
        } else {
            RequestCurrentPlayer();
        }
    }

    void RequestCurrentPlayer() {
        api.LoadCurrentPlayerLeaderboardScore(
            query, [self = shared_from_this()](const TapResult<std::optional<TapScore>>& answer) {
                self->TakeCurrentPlayer(answer);
            });
    }

    void TakeCurrentPlayer(const TapResult<std::optional<TapScore>>& answer) {
        if (answer.failure) {
            done(*answer.failure);
            return;
        }
        TapLeaderboardModeResult result;
        // No value means the player has no score on this board. That is no failure: the entries
        // are still delivered, with CurrentPlayer empty.
        if (answer.value) {
            result.CurrentPlayer = ToRecord(*answer.value, currentOpenId, true);
            const auto mine = std::find_if(entries.begin(), entries.end(), [&](const TapLeaderboardRecord& entry) {
                return IsSamePlayer(entry, *result.CurrentPlayer);
            });
            if (mine != entries.end()) {
                // Marks the player's row by the id in the API's own answer, which also works when
                // currentOpenId was empty.
                mine->IsCurrentPlayer = true;
            }
        }
        result.Entries = std::move(entries);
        done(result);
    }
};

}  // namespace

void LoadLeaderboard(ITapLeaderboardApi& api, std::string leaderboardId, std::string currentOpenId, int maxEntries,
                     TapCallback<TapLeaderboardModeResult> done) {
    // Clamped while still signed, since a negative number cast to size_t would become a huge
    // limit: -5 gives 1, and 250 gives 100.
    const auto limit = static_cast<std::size_t>(std::clamp(maxEntries, 1, 100));
    auto load = std::make_shared<Load>(
        api, TapScoreQuery{.leaderboardId = std::move(leaderboardId), .collection = std::string(PublicCollection)},
        std::move(currentOpenId), limit, std::move(done));
    // The empty token asks for the first page.
    load->RequestPage({});
}

}  // namespace zuvazoved::platform
