#include "core/save/save_files.h"

#include "base/file_store.h"

namespace zuvazoved {

std::string BuildAccountScopedSaveFileName(const Game& game, std::string_view legacyFileName) {
    const std::string& key = game.shell.tapAccountStorageKey;
    if (key.empty()) {
        return std::string(legacyFileName);
    }
    std::string_view rest = legacyFileName;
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
    return game.shell.legacySavesUncopied ? SaveOutcome::Failure("旧存档尚未迁移完成，本次未写入进度。")
                                          : SaveOutcome{};
}

std::string GetRunSavePath(const Game& game, bool hardcoreMode) {
    return game.files.PathOf(GetRunSaveFileName(game, hardcoreMode));
}

}  // namespace zuvazoved
