#pragma once

#include "base/clock.h"
#include "base/random.h"
#include "state/battle_state.h"
#include "state/character_state.h"
#include "state/game_host.h"
#include "state/meta_progress.h"
#include "state/quick_select_state.h"
#include "state/run_state.h"
#include "state/shell_state.h"

namespace zuvazoved {

class FileStore;

/// The whole game: its services, and all of its state grouped by lifetime. Operations are free functions that
/// take it as their first argument. Main thread only.
struct Game {
    Random& random;
    const Clock& clock;
    FileStore& files;
    GameHost& host;

    ShellState shell{};
    MetaProgress meta{};
    QuickSelectState quickSelect{};
    RunState run{};
    CharacterState character{};
    BattleState battle{};
};

}  // namespace zuvazoved
