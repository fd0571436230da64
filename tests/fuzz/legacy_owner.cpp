#include "base/file_store.h"
#include "base/json.h"
#include "core/save/legacy_migration.h"
#include "core/save/save_files.h"
#include "fuzz_support.h"
#include "support/state/test_game.h"

// The owner marker of the saves from before accounts, read when an account signs in. Whatever it holds, the
// account's own files are never replaced and the old ones stay, and a marker that cannot be read stays as it is.
namespace zuvazoved::fuzz {
namespace {

/// No record, or an object: what the reader of the marker takes for one.
bool ReadsAsMarker(const std::string& text) {
    if (HoldsNoRecord(text)) {
        return true;
    }
    try {
        JsonObject::Parse(text);
        return true;
    } catch (const JsonError&) {
        return false;
    }
}

}  // namespace

void FuzzOne(const std::string& input) {
    test::SeededTestGame world{SeededRandom(7)};
    Game& game = world.game;
    game.shell.tapAccountStorageKey = "0123456789abcdef";
    world.files.contents[std::string(LegacySaveOwnerFileName)] = input;
    world.files.contents[std::string(RunSaveFileName)] = "old run";
    world.files.contents[std::string(MetaProgressFileName)] = "old progress";
    world.files.contents[GetMetaProgressFileName(game)] = "own progress";
    const bool readable = ReadsAsMarker(*world.files.Read(LegacySaveOwnerFileName));
    MigrateLegacySaveFilesForTapAccount(game);
    Require(world.files.contents.at(GetMetaProgressFileName(game)) == "own progress", "an own file is never replaced");
    Require(world.files.contents.at(std::string(RunSaveFileName)) == "old run", "the old files stay");
    const auto copied = world.files.contents.find(GetRunSaveFileName(game, false));
    Require(copied == world.files.contents.end() || copied->second == "old run", "a copy is the old file");
    Require(readable || (world.files.contents.at(std::string(LegacySaveOwnerFileName)) == input &&
                         copied == world.files.contents.end()),
            "a marker that cannot be read is left as it is and gives nothing");
}

}  // namespace zuvazoved::fuzz
