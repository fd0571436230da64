/*
 * Ending a run takes three file steps: the run save is renamed, the meta progress is written, and
 * the renamed file is deleted. A failure in the first two returns an error and restores what was
 * changed in memory, while a failed delete is only logged, because the reward already stands.
 * Saving and recovery build the temporary name through the same helper, and that lets recovery
 * tell from the name alone on which side of the meta write the process stopped.
 */
#include "core/save/settlement_save.h"

#include <exception>

#include <fmt/core.h>

#include "base/file_store.h"
#include "base/log.h"
#include "core/save/meta_save.h"
#include "core/save/save_files.h"

namespace zuvazoved {
namespace {

int SettledRuns(const MetaProgress& meta, bool hardcoreMode) {
    return hardcoreMode ? meta.metaHardcoreTotalRuns : meta.metaTotalRuns;
}

/// The run's file while its settlement is under way, named by the runs settled before it.
std::string SettlingName(const std::string& runName, int settledBefore) {
    return fmt::format("{}.settling.{}", runName, settledBefore);
}

}  // namespace

SaveOutcome SaveSettlement(Game& game, const MetaProgress& settled) {
    const bool hardcore = game.shell.currentRunHardcoreMode;
    const std::string runName = GetRunSaveFileName(game, hardcore);
    // The count comes from the old meta progress, not from `settled`: with 7 runs settled the file
    // ends in ".settling.7", and the meta progress written next says 8.
    const std::string aside = SettlingName(runName, SettledRuns(game.meta, hardcore));
    if (SaveOutcome refused = CheckAccountFilesWritable(game); !refused) {
        return refused;
    }
    bool setAside = false;
    try {
        if (game.files.Exists(runName)) {
            game.files.Rename(runName, aside);
            setAside = true;
        }
    } catch (const std::exception& error) {
        LogWarning("[ZuvazoVed] Failed to set the settled run aside: {}", error.what());
        return SaveOutcome::Failure(error.what());
    }

    const MetaProgress before = game.meta;
    // SaveMetaProgress takes the whole game, which means the new values must be in place before
    // the call and be taken back if it fails.
    game.meta = settled;
    if (SaveOutcome outcome = SaveMetaProgress(game); !outcome) {
        game.meta = before;
        try {
            if (setAside) {
                game.files.Rename(aside, runName);
            }
        } catch (const std::exception& error) {
            // The next start puts it back, since the meta progress still counts the runs that name it.
            LogWarning("[ZuvazoVed] Failed to put the unsettled run back: {}", error.what());
        }
        return outcome;
    }

    try {
        game.files.Remove(aside);
    } catch (const std::exception& error) {
        LogWarning("[ZuvazoVed] Failed to clear run save: {}", error.what());
    }
    return {};
}

void RecoverInterruptedSettlements(Game& game) {
    // Both branches below trust the count in memory; with a wrong one they could delete a run that
    // was never paid.
    if (game.meta.fileIsUnread || game.shell.legacySavesUncopied) {
        return;
    }
    for (const bool hardcore : {false, true}) {
        const std::string runName = GetRunSaveFileName(game, hardcore);
        const int settled = SettledRuns(game.meta, hardcore);
        try {
            // With 8 runs settled, ".settling.7" was paid and is deleted, whereas ".settling.8"
            // was not and becomes the run save again.
            if (const std::string paid = SettlingName(runName, settled - 1); settled > 0 && game.files.Exists(paid)) {
                game.files.Remove(paid);
            }
            if (const std::string unpaid = SettlingName(runName, settled); game.files.Exists(unpaid)) {
                game.files.Rename(unpaid, runName);
            }
        } catch (const std::exception& error) {
            LogWarning("[ZuvazoVed] Failed to finish an interrupted settlement: {}", error.what());
        }
    }
}

}  // namespace zuvazoved
