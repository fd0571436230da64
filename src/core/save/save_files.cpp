/*
 * Builds the save file names for the current account and holds the checks and recovery steps
 * around them. The names depend on `tapAccountStorageKey` at the moment of the call, so the same
 * mode leads to another file once the account changes. Disk errors in the reading and set-aside
 * steps are logged and turned into a return value or flag.
 */
#include "core/save/save_files.h"

#include <exception>
#include <optional>

#include <fmt/core.h>

#include "base/file_store.h"
#include "base/log.h"
#include "base/text.h"

namespace zuvazoved {
namespace {

std::string FreeCorruptName(const Game& game, const std::string& name) {
    const std::string base = name + ".corrupt";
    std::string candidate = base;
    // Counting starts at 2 because the bare ".corrupt" name is the first candidate.
    for (int number = 2; game.files.Exists(candidate); ++number) {
        candidate = fmt::format("{}.{}", base, number);
    }
    return candidate;
}

}  // namespace

std::string BuildAccountScopedSaveFileName(const Game& game, std::string_view legacyFileName) {
    const std::string& key = game.shell.tapAccountStorageKey;
    if (key.empty()) {
        return std::string(legacyFileName);
    }
    std::string_view rest = legacyFileName;
    // With the key "42", "zuvazoved_run_save.json" becomes "zuvazoved_42_run_save.json". Without
    // this cut the prefix would appear twice.
    if (rest.starts_with(SaveFilePrefix)) {
        rest.remove_prefix(SaveFilePrefix.size());
    }
    return std::string(SaveFilePrefix).append(key).append("_").append(rest);
}

std::string GetRunSaveFileName(const Game& game, bool hardcoreMode) {
    return BuildAccountScopedSaveFileName(game, hardcoreMode ? HardcoreRunSaveFileName : RunSaveFileName);
}

std::string GetMetaProgressFileName(const Game& game) {
    return BuildAccountScopedSaveFileName(game, MetaProgressFileName);
}

SaveOutcome CheckAccountFilesWritable(const Game& game) {
    // A default outcome has an empty failure text and so counts as success.
    return game.shell.legacySavesUncopied ? SaveOutcome::Failure("旧存档尚未迁移完成，本次未写入进度。")
                                          : SaveOutcome{};
}

std::string GetRunSavePath(const Game& game, bool hardcoreMode) {
    return game.files.PathOf(GetRunSaveFileName(game, hardcoreMode));
}

bool HoldsNoRecord(std::string_view text) {
    text = Trim(text);
    // Only these two count as no record: "{}" is a record, though an empty one.
    return text.empty() || text == "null";
}

std::optional<std::string> ReadUnlessUnreadable(const Game& game, const std::string& name, std::string_view failure,
                                                bool& unread) {
    try {
        return game.files.Read(name);
    } catch (const FileError& error) {
        LogWarning("{}{}", failure, error.what());
        // The flag is only ever raised here, never lowered. The caller must start it at false, and
        // may pass the same flag through several reads.
        unread = true;
        return std::nullopt;
    }
}

bool SetUnreadableFileAside(Game& game, const std::string& name, std::string_view what) {
    try {
        // Inside the try because the search for a free name asks the disk too, and may fail like
        // the rename.
        const std::string aside = FreeCorruptName(game, name);
        game.files.Rename(name, aside);
        LogWarning("[ZuvazoVed] Moved the unreadable {} aside to {}", what, aside);
        return true;
    } catch (const std::exception& error) {
        LogWarning("[ZuvazoVed] Failed to move the unreadable {} aside: {}", what, error.what());
        return false;
    }
}

}  // namespace zuvazoved
