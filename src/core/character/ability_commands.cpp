#include "core/character/ability_commands.h"

#include <fmt/core.h>

#include "core/save/run_save.h"
#include "rules/character/ability_points.h"

namespace zuvazoved {
namespace {

/// The points stay paid for when the file cannot be written; the footer then says that the save failed.
void SaveAndReport(Game& game, const std::string& message) {
    const SaveOutcome outcome = SaveRunStateToDisk(game, false);
    game.shell.footerMessage = outcome.MessageOr(message);
}

}  // namespace

void CommitAbilityPoint(Game& game, StatKey key, std::string_view label) {
    const int points = PayStagedAbilityPoints(game, key, label);
    if (points > 0) {
        SaveAndReport(game, fmt::format("已提交【{}】能力加点 +{}%，属性已更新并写入存档。", label, points));
    }
}

void CommitAllAbilityPoints(Game& game) {
    const int points = PayAllStagedAbilityPoints(game);
    if (points > 0) {
        SaveAndReport(game, fmt::format("已提交全部能力加点 {} 点，属性已更新并写入存档。", points));
    }
}

void ResetAllAbilityPoints(Game& game) {
    const int points = RefundAbilityPoints(game);
    if (points > 0) {
        SaveAndReport(game, fmt::format("已重置全部能力加点，返还 {} 技能点。", points));
    }
}

}  // namespace zuvazoved
