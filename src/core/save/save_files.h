#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/save/save_outcome.h"
#include "state/game.h"

// The names of the save files, and the steps that their loaders share. Each account has its own runs and meta
// progress; the quick-select settings and the owner marker are shared by the device.
namespace zuvazoved {

inline constexpr std::string_view SaveFilePrefix = "zuvazoved_";
inline constexpr std::string_view RunSaveFileName = "zuvazoved_run_save.json";
inline constexpr std::string_view HardcoreRunSaveFileName = "zuvazoved_hardcore_run_save.json";
inline constexpr std::string_view MetaProgressFileName = "zuvazoved_meta_progress.json";
inline constexpr std::string_view QuickSelectSettingsFileName = "zuvazoved_quick_select_settings.json";
inline constexpr std::string_view LegacySaveOwnerFileName = "zuvazoved_legacy_save_owner.json";

/// The name unchanged without an account; else "zuvazoved_" + key + "_" + the name without its own prefix.
std::string BuildAccountScopedSaveFileName(const Game& game, std::string_view legacyFileName);

std::string GetRunSaveFileName(const Game& game, bool hardcoreMode);
std::string GetMetaProgressFileName(const Game& game);

/// A failure while the account's files must be left alone (see `legacySavesUncopied`).
SaveOutcome CheckAccountFilesWritable(const Game& game);

/// Where the file is, for the player to read.
std::string GetRunSavePath(const Game& game, bool hardcoreMode);

/// The file's text, or nothing when it is missing. A file that the disk fails to give is logged as `failure` followed
/// by the cause and sets `unread`: nothing is known of what it holds, so it stays where it is and nothing may be
/// written over it.
std::optional<std::string> ReadUnlessUnreadable(const Game& game, const std::string& name, std::string_view failure,
                                                bool& unread);

/// A text that the reader takes for no record at all, as if the file were missing: blank, or a JSON null.
bool HoldsNoRecord(std::string_view text);

/// Keeps a file that could not be read for whoever can mend it, as the first free name of "NAME.corrupt",
/// "NAME.corrupt.2", ..., so that an earlier damaged file is never replaced. `what` names the file in the log. False
/// when even that failed: the file then still holds what it held, and nothing may be written over it.
bool SetUnreadableFileAside(Game& game, const std::string& name, std::string_view what);

}  // namespace zuvazoved
