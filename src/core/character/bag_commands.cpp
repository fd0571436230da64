/*
 * Uses a bag item outside battle, reports the result in the footer, and saves only when the item
 * was used and the caller asked for it.
 */
#include "core/character/bag_commands.h"

#include <fmt/core.h>

#include "core/save/run_save.h"
#include "rules/character/bag.h"

namespace zuvazoved {

bool TryUseBagItemFromPanel(Game& game, ItemId item, bool saveRunState) {
    const bool used = UseItemOutOfCombat(game, item);
    game.shell.footerMessage =
        used ? fmt::format("已在事件页使用道具【{}】。", item) : GetBagItemUnavailableMessage(game, item);
    if (used && saveRunState) {
        SaveRunStateToDisk(game, false);
    }
    return used;
}

}  // namespace zuvazoved
