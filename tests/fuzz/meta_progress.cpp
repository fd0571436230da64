/*
 * Loads one input as the meta progress, recovers interrupted settlements on top of it, and then
 * sends the outcome through a save and a second load in the same memory store.
 */
#include "core/save/meta_save.h"
#include "core/save/save_files.h"
#include "core/save/settlement_save.h"
#include "fuzz_support.h"
#include "support/state/test_game.h"

// The meta progress, loaded as at start-up. What loads is never negative, and saves and loads the same again.
namespace zuvazoved::fuzz {

void FuzzOne(const std::string& input) {
    test::SeededTestGame world{SeededRandom(7)};
    Game& game = world.game;
    world.files.contents[std::string(MetaProgressFileName)] = input;
    LoadMetaProgress(game);
    RecoverInterruptedSettlements(game);

    const MetaProgress& meta = game.meta;
    Require(meta.metaBestFloor >= 0 && meta.metaTotalRuns >= 0 && meta.metaTalentPoints >= 0 &&
                meta.metaTalentPityCounter >= 0 && meta.metaHardcoreBestFloor >= 0 && meta.metaHardcoreTotalRuns >= 0,
            "loaded counts are never negative");
    // Progress with this flag set is not held to the round trip below.
    if (meta.fileIsUnread) {
        return;
    }
    // A copy, because `meta` refers to game.meta, which the second load writes to; comparing
    // through the reference would compare the new values with themselves.
    const MetaProgress loaded = meta;
    Require(static_cast<bool>(SaveMetaProgress(game)), "loaded progress saves");
    LoadMetaProgress(game);
    Require(game.meta.metaTalentPoints == loaded.metaTalentPoints && game.meta.metaBestFloor == loaded.metaBestFloor &&
                game.meta.metaTotalRuns == loaded.metaTotalRuns &&
                game.meta.metaHardcoreTotalRuns == loaded.metaHardcoreTotalRuns,
            "saved progress loads the same again");
}

}  // namespace zuvazoved::fuzz
