#include "platform/local/local_leaderboard.h"

#include "base/file_store.h"
#include "base/json.h"
#include "fuzz_support.h"
#include "support/base/memory_file_store.h"

// The local leaderboard file, read on every submission and every page the panel asks for. A file that cannot be
// read fails the operation with an error, which the platform stand-in hands to its caller.
namespace zuvazoved::fuzz {

void FuzzOne(const std::string& input) {
    test::MemoryFileStore files;
    const ManualClock clock;
    const platform::TapSdkSettings settings;
    files.contents[std::string(platform::LocalLeaderboard::FileName)] = input;
    platform::LocalLeaderboard board(files, settings, clock);
    const std::string boardId = settings.NormalLeaderboardId();
    try {
        std::string token;
        for (int page = 0; page < 8; ++page) {
            const platform::TapScorePage scores = board.LoadPage(boardId, token);
            Require(scores.scores.size() <= platform::LocalLeaderboard::PageSize, "a page holds at most a page");
            if (scores.nextPage.empty()) {
                break;
            }
            token = scores.nextPage;
        }
        board.FindScore(boardId, "player");
        const platform::TapSubmission answer = board.Submit({"player", "玩家"}, {{boardId, 9}});
        Require(answer.size() == 1 && answer.front().rawScore >= 9, "a submission is acknowledged");
        const std::optional<platform::TapScore> mine = board.FindScore(boardId, "player");
        Require(mine && mine->score >= 9 && mine->rank >= 1, "the submitted score is on the board");
    } catch (const JsonError&) {
    } catch (const FileError&) {
    }
}

}  // namespace zuvazoved::fuzz
