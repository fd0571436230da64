#include "core/save/quick_select_save.h"
#include "core/save/save_files.h"
#include "fuzz_support.h"
#include "support/state/test_game.h"

// The quick-select settings, loaded as at start-up: every remembered choice is an index of at least 0.
namespace zuvazoved::fuzz {

void FuzzOne(const std::string& input) {
    test::SeededTestGame world{SeededRandom(7)};
    world.files.contents[std::string(QuickSelectSettingsFileName)] = input;
    LoadQuickSelectSettings(world.game);
    for (const auto& [eventId, index] : world.game.quickSelect.quickEventChoiceIndices) {
        Require(!eventId.empty() && index >= 0, "a remembered choice has an event and an index of at least 0");
    }
    SaveQuickSelectSettings(world.game);
    const QuickSelectState loaded = world.game.quickSelect;
    LoadQuickSelectSettings(world.game);
    Require(world.game.quickSelect.quickEventChoiceIndices.size() == loaded.quickEventChoiceIndices.size(),
            "saved settings load the same again");
}

}  // namespace zuvazoved::fuzz
