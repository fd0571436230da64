/*
 * Loads one input as a run save, once for each mode, and takes a run that loads through save, load
 * and save. A refusal is a valid outcome as long as it leaves a footer message.
 */
#include "core/save/run_save.h"

#include "core/save/save_files.h"
#include "fuzz_support.h"
#include "support/state/test_game.h"

// The run save of either mode, loaded as on continuing a run. A run that loads must also save and load again.
namespace zuvazoved::fuzz {

void FuzzOne(const std::string& input) {
    for (const bool hardcoreMode : {false, true}) {
        // A new world for each mode, so that the hardcore pass sees nothing that the normal pass
        // loaded or saved.
        test::SeededTestGame world{SeededRandom(7)};
        Game& game = world.game;
        const std::string name = GetRunSaveFileName(game, hardcoreMode);
        world.files.contents[name] = input;
        if (!LoadRunStateFromDisk(game, true, hardcoreMode)) {
            Require(!game.shell.footerMessage.empty(), "a refused file says why");
            continue;
        }
        Require(game.run.runGold >= 0 && game.run.runFloor >= 1, "a loaded run has sound gold and floor");
        Require(game.character.playerHp >= 0 && game.character.playerHp <= game.character.playerMaxHp,
                "a loaded run has its HP within its maximum");
        Require(static_cast<bool>(SaveRunStateToDisk(game, false)), "a loaded run saves");
        const std::string saved = world.files.contents.at(name);
        Require(LoadRunStateFromDisk(game, true, hardcoreMode), "a saved run loads again");
        Require(static_cast<bool>(SaveRunStateToDisk(game, false)), "a reloaded run saves");
        // The second save is held to a size above zero and not to the text of the first.
        Require(world.files.contents.at(name).size() > 0, "the second save is not empty");
    }
}

}  // namespace zuvazoved::fuzz
