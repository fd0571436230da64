#include "core/save/legacy_migration.h"
#include "core/save/save_files.h"
#include "fuzz_support.h"
#include "support/state/test_game.h"

// The owner marker of the saves from before accounts, read when an account signs in. Whatever it holds, the
// account's own files are never replaced and the old ones stay.
namespace zuvazoved::fuzz {

void FuzzOne(const std::string& input) {
    test::SeededTestGame world{SeededRandom(7)};
    Game& game = world.game;
    game.shell.tapAccountStorageKey = "0123456789abcdef";
    world.files.contents[std::string(LegacySaveOwnerFileName)] = input;
    world.files.contents[std::string(RunSaveFileName)] = "old run";
    world.files.contents[std::string(MetaProgressFileName)] = "old progress";
    world.files.contents[GetMetaProgressFileName(game)] = "own progress";
    MigrateLegacySaveFilesForTapAccount(game);
    Require(world.files.contents.at(GetMetaProgressFileName(game)) == "own progress", "an own file is never replaced");
    Require(world.files.contents.at(std::string(RunSaveFileName)) == "old run", "the old files stay");
    const auto copied = world.files.contents.find(GetRunSaveFileName(game, false));
    Require(copied == world.files.contents.end() || copied->second == "old run", "a copy is the old file");
}

}  // namespace zuvazoved::fuzz
