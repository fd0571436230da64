#pragma once

#include <functional>
#include <string>
#include <vector>

#include "state/game.h"
#include "support/base/memory_file_store.h"
#include "support/base/scripted_random.h"

namespace zuvazoved::test {

/// Records what the game asks of its host.
struct RecordingHost final : GameHost {
    int renders = 0;
    int floorsRecorded = 0;
    std::vector<SfxCue> cues;
    std::string adScene;
    std::function<bool()> adReward;  ///< Of the last ad asked for; call it to complete that ad.
    std::function<void()> onRender;

    void Render() override {
        ++renders;
        if (onRender) {
            onRender();
        }
    }
    void PlaySfx(SfxCue cue) override { cues.push_back(cue); }
    void ShowRewardedAdThen(std::string_view scene, std::function<bool()> rewardedAction) override {
        adScene = scene;
        adReward = std::move(rewardedAction);
    }
    void RecordLeaderboardFloorReached() override { ++floorsRecorded; }
};

/// A fresh game with all its services in memory. Test suites derive from it.
template <typename RandomSource>
struct BasicTestGame {
    RandomSource random;
    ManualClock clock{};
    MemoryFileStore files{};
    RecordingHost host{};
    Game game{random, clock, files, host};
};

using TestGame = BasicTestGame<ScriptedRandom>;

/// `SeededTestGame world{SeededRandom(7)};`
using SeededTestGame = BasicTestGame<SeededRandom>;

/// Selects the catalogue's talent that carries the passive, enhanced to `enhanceLevel`. Stats are not refreshed.
void GiveTalent(Game& game, TalentPassiveId passiveId, int enhanceLevel = 0);

void GivePassive(Game& game, PassiveName name);

}  // namespace zuvazoved::test
