#pragma once

#include "state/game.h"

namespace zuvazoved {

/// Copies the saves from before there were accounts to the first account that signs in, once. The originals stay,
/// and a file that the account has already is never replaced. A failure is only logged.
void MigrateLegacySaveFilesForTapAccount(Game& game);

}  // namespace zuvazoved
