/*
 * Saves, looks up and removes the file of the run in progress, one file for each mode. Saving and
 * clearing first ask `CheckAccountFilesWritable` and leave the disk alone when it refuses; the
 * lookup writes nothing and does not ask. File errors become a footer text, a log line or a plain
 * answer here.
 */
#include "core/save/run_save.h"

#include <exception>

#include <fmt/core.h>

#include "base/file_store.h"
#include "base/log.h"
#include "core/save/run_save_record.h"
#include "core/save/run_save_state.h"
#include "core/save/save_files.h"

namespace zuvazoved {

SaveOutcome SaveRunStateToDisk(Game& game, bool updateFooterMessage) {
    const bool hardcore = game.shell.currentRunHardcoreMode;
    // A refusal skips the write but still reaches the reporting below, just like a failed write.
    SaveOutcome outcome = CheckAccountFilesWritable(game);
    try {
        if (outcome) {
            // Capturing, encoding and printing finish before `Write` is entered, so an exception
            // in them leaves the existing file as it was.
            game.files.Write(GetRunSaveFileName(game, hardcore), EncodeRunSave(CaptureRun(game)).Print());
        }
    } catch (const std::exception& error) {
        outcome = SaveOutcome::Failure(error.what());
    }

    if (updateFooterMessage) {
        game.shell.footerMessage = outcome.MessageOr(
            fmt::format("本地存档成功：{}（含生命/护盾/装备库存/背包/佣兵编制）", GetRunSavePath(game, hardcore)));
    } else if (!outcome) {
        // The log line has its own introduction, so the footer's prefix is cut. The cut stays in
        // range because a failed outcome is made by `Failure`, which puts that prefix first.
        LogWarning("[ZuvazoVed] Auto-save failed: {}", outcome.failureText.substr(SaveFailurePrefix.size()));
    }
    return outcome;
}

bool HasRunSaveFile(const Game& game, bool hardcoreMode) {
    try {
        return game.files.Exists(GetRunSaveFileName(game, hardcoreMode));
    } catch (const FileError&) {
        // A file that cannot be examined may still hold the run: offering to continue it lets the load say why not.
        return true;
    }
}

void ClearRunSaveFile(Game& game, bool hardcoreMode) {
    if (const SaveOutcome refused = CheckAccountFilesWritable(game); !refused) {
        LogWarning("[ZuvazoVed] Failed to clear run save: {}", refused.failureText.substr(SaveFailurePrefix.size()));
        return;
    }
    try {
        game.files.Remove(GetRunSaveFileName(game, hardcoreMode));
    } catch (const std::exception& error) {
        LogWarning("[ZuvazoVed] Failed to clear run save: {}", error.what());
    }
}

}  // namespace zuvazoved
