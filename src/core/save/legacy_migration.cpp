#include "core/save/legacy_migration.h"

#include <exception>
#include <string>

#include "base/file_store.h"
#include "base/json.h"
#include "base/log.h"
#include "core/save/save_files.h"

namespace zuvazoved {
namespace {

/// Which account inherited the saves from before accounts, and whether it has its copies.
struct LegacySaveOwnerData {
    std::string accountKey;
    bool migrated = false;
};

/// A missing marker, and one that holds no record, leaves the saves unclaimed. Any other that is not a marker throws:
/// it may name another account, and taken for none it would be claimed anew and the old saves inherited twice.
LegacySaveOwnerData ReadOwnerMarker(const Game& game) {
    LegacySaveOwnerData owner;
    const std::optional<std::string> text = game.files.Read(LegacySaveOwnerFileName);
    if (text && !HoldsNoRecord(*text)) {
        const JsonObject json = JsonObject::Parse(*text);
        json.ReadInto("accountKey", owner.accountKey);
        json.ReadInto("migrated", owner.migrated);
    }
    return owner;
}

void WriteOwnerMarker(Game& game, const LegacySaveOwnerData& owner) {
    JsonObject json;
    json.Set("accountKey", owner.accountKey);
    if (owner.migrated) {
        json.Set("migrated", true);
    }
    game.files.Write(LegacySaveOwnerFileName, json.Print());
}

/// An account's own file is never replaced, and the original stays where it is. The copy is byte for byte.
void CopyLegacySaveIfMissing(Game& game, std::string_view legacyFileName) {
    const std::string scopedName = BuildAccountScopedSaveFileName(game, legacyFileName);
    if (game.files.Exists(scopedName)) {
        return;
    }
    if (const std::optional<std::string> content = game.files.ReadBytes(legacyFileName)) {
        game.files.Write(scopedName, *content);
    }
}

std::string_view ErrorTypeName(const std::exception& error) {
    if (dynamic_cast<const FileError*>(&error)) {
        return "FileError";
    }
    return dynamic_cast<const JsonError*>(&error) ? "JsonError" : "Exception";
}

}  // namespace

void MigrateLegacySaveFilesForTapAccount(Game& game) {
    const std::string& key = game.shell.tapAccountStorageKey;
    if (key.empty()) {
        return;
    }
    try {
        LegacySaveOwnerData owner = ReadOwnerMarker(game);
        if (owner.accountKey.empty()) {
            owner = {.accountKey = key};
            WriteOwnerMarker(game, owner);
        }
        // Copied once: the account may have ended those runs since, and a copy would bring them back.
        if (owner.accountKey != key || owner.migrated) {
            return;
        }
        for (const std::string_view name : {RunSaveFileName, HardcoreRunSaveFileName, MetaProgressFileName}) {
            CopyLegacySaveIfMissing(game, name);
        }
        owner.migrated = true;
        WriteOwnerMarker(game, owner);
    } catch (const std::exception& error) {
        // A disk that failed may work at the next start, which copies what is missing; a damaged marker will not heal.
        game.shell.legacySavesUncopied = dynamic_cast<const FileError*>(&error) != nullptr;
        LogWarning("[TapTap] Legacy save migration failed: {}", ErrorTypeName(error));
    }
}

}  // namespace zuvazoved
