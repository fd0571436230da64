/*
 * Loads a run save into the game, or leaves the game as it was apart from the footer message. The
 * file is first read, decoded and checked without touching the run; only then is the state copied
 * aside and replaced, and an exception on the way puts the copy back. After a successful load,
 * whatever the load itself added is written to disk.
 */
#include <exception>
#include <optional>
#include <string>

#include <fmt/core.h>

#include "base/file_store.h"
#include "base/text.h"
#include "core/floors.h"
#include "core/save/meta_save.h"
#include "core/save/run_save.h"
#include "core/save/run_save_state.h"
#include "core/save/save_files.h"
#include "core/talent_rolls.h"

namespace zuvazoved {
namespace {

/// Why the file cannot be loaded, in the player's words.
struct LoadRefusal {
    std::string message;
};

// Foreseen refusals are thrown as LoadRefusal, which is no std::exception and so needs a catch of
// its own. Other failures pass through as exceptions.
RunSaveData ReadRunSave(const Game& game, bool hardcoreMode) {
    const std::optional<std::string> text = game.files.Read(GetRunSaveFileName(game, hardcoreMode));
    if (!text) {
        throw LoadRefusal{"未找到存档文件。"};
    }
    if (IsBlank(*text)) {
        throw LoadRefusal{"存档文件为空，无法恢复。"};
    }
    // Text that is no JSON object gets a plain message here and not the parser's.
    if (!Trim(*text).starts_with('{')) {
        throw LoadRefusal{"存档解析失败。"};
    }
    RunSaveData save = DecodeRunSave(JsonObject::Parse(*text));
    CheckRunSave(save);
    return save;
}

/// The state that a load replaces, so that a load that fails after all leaves the game as it was.
struct StateSnapshot {
    ShellState shell;
    MetaProgress meta;
    QuickSelectState quickSelect;
    RunState run;
    CharacterState character;
    BattleState battle;

    // Covers the six parts that are restored below; a part of the game that a load newly changes
    // has to be added to both.
    explicit StateSnapshot(const Game& game)
        : shell(game.shell),
          meta(game.meta),
          quickSelect(game.quickSelect),
          run(game.run),
          character(game.character),
          battle(game.battle) {}

    void RestoreInto(Game& game) const {
        game.shell = shell;
        game.meta = meta;
        game.quickSelect = quickSelect;
        game.run = run;
        game.character = character;
        game.battle = battle;
    }
};

// Depends on the restored class and talents, so it runs after RestoreRun. Without a class, two
// talents of three required lead back to the talent page.
ScreenPage PageAfterLoad(const Game& game) {
    if (game.character.HasClass()) {
        return ScreenPage::FloorEvent;
    }
    const bool talentsComplete = Count(game.character.selectedTalents) >= GetRequiredStartupTalentCount(game);
    return talentsComplete ? ScreenPage::TalentConfirm : ScreenPage::Talent;
}

std::string LoadedMessage(bool showBootMessage, bool hardcoreMode) {
    if (showBootMessage) {
        return hardcoreMode ? "硬核读档成功：已恢复职业/天赋/能力点/生命/装备库存/佣兵/背包。"
                            : "本地读档成功：已恢复职业/天赋/能力点/生命/装备库存/佣兵/背包。";
    }
    return hardcoreMode ? "已自动恢复硬核本地存档进度。" : "已自动恢复本地存档进度。";
}

}  // namespace

bool LoadRunStateFromDisk(Game& game, bool showBootMessage, bool hardcoreMode) {
    RunSaveData save;
    try {
        save = ReadRunSave(game, hardcoreMode);
    } catch (const LoadRefusal& refusal) {
        game.shell.footerMessage = refusal.message;
        return false;
    } catch (const std::exception& error) {
        game.shell.footerMessage = fmt::format("读档失败：{}", error.what());
        return false;
    }

    const StateSnapshot before(game);
    bool addedStartupTalents = false;
    try {
        addedStartupTalents = RestoreRun(game, save, hardcoreMode);
        game.shell.currentPage = PageAfterLoad(game);
        game.shell.footerMessage = LoadedMessage(showBootMessage, hardcoreMode);
        TryBeginFloorTalentPick(game);
    } catch (const std::exception& error) {
        before.RestoreInto(game);
        // Set after the restore, which replaces the shell and would wipe the message.
        game.shell.footerMessage = fmt::format("读档失败：{}", error.what());
        return false;
    }

    // Saved at once, so that the next load finds these talents and need not add them again.
    if (addedStartupTalents) {
        SaveRunStateToDisk(game, false);
    }
    // RestoreRun has marked the hardcore mode as entered, and that mark is kept in the account's
    // progress.
    if (hardcoreMode) {
        SaveMetaProgress(game);
    }
    return true;
}

void TryLoadRunStateOnBoot(Game& game) {
    if (HasRunSaveFile(game, false)) {
        LoadRunStateFromDisk(game, false, false);
    }
    // Comes last because a successful load has set a page of its own. The menu is shown whether
    // the load worked or not.
    game.shell.currentPage = ScreenPage::MainMenu;
}

}  // namespace zuvazoved
