/*
 * A save on disk comes before the run in memory. The normal mode falls back to memory, while the
 * hardcore mode continues only from its own save.
 */
#include "core/navigation.h"
#include "core/run_lifecycle.h"
#include "core/save/meta_save.h"
#include "core/save/run_save.h"
#include "core/talent_rolls.h"

// Resuming a run from the main menu, from its save or from memory.
namespace zuvazoved {

void ContinueFromMainMenu(Game& game) {
    if (HasRunSaveFile(game, false)) {
        LoadRunStateFromDisk(game, true, false);
        game.host.Render();
        return;
    }
    if (!game.shell.currentRunHardcoreMode) {
        if (game.character.HasClass()) {
            TryNavigate(game, ScreenPage::FloorEvent);
            return;
        }
        // A run without a class can resume only once the startup talents are complete; with fewer
        // picked, the player gets the message below.
        if (Count(game.character.selectedTalents) >= GetRequiredStartupTalentCount(game)) {
            TryNavigate(game, ScreenPage::TalentConfirm);
            return;
        }
    }
    game.shell.footerMessage = "当前没有可继续的普通模式进度，请点击开始冒险。";
    game.host.Render();
}

void ContinueHardcoreModeFromMainMenu(Game& game) {
    game.meta.metaHasEnteredHardcoreMode = true;
    SaveMetaProgress(game);
    if (HasRunSaveFile(game, true)) {
        LoadRunStateFromDisk(game, true, true);
    } else {
        game.shell.footerMessage = "当前没有可继续的硬核存档，请点击放弃硬核·重新开始。";
    }
    game.host.Render();
}

}  // namespace zuvazoved
