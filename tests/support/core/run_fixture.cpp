/*
 * Puts a game into a known starting position: talents come from the front of the pool in pool
 * order, the class is chosen after them, and a scripted event can then take the place of the
 * current one.
 */
#include "support/core/run_fixture.h"

#include "core/talent_pick.h"

namespace zuvazoved::test {

void SelectStartupTalents(Game& game, int count) {
    for (const TalentOption& talent : NormalTalentPool()) {
        if (count == 0) {
            return;
        }
        // Skipped talents do not use up the count. A pool that runs out first leaves fewer
        // selected, without an error.
        if (!talent.ClassReq && talent.PassiveId != "reincarnation_admin") {
            game.character.selectedTalents.push_back(talent);
            --count;
        }
    }
}

void StartRunWithClass(Game& game, int classIndex) {
    SelectStartupTalents(game);
    SelectClass(game, classIndex);
}

void StandOnEvent(Game& game, std::string_view result, int cost, std::string_view id) {
    TowerEventData event{.Id = std::string(id), .Name = "测试", .Type = "story"};
    event.Options.push_back({.Text = "选择", .Result = std::string(result), .Cost = cost});
    event.Options.push_back({.Text = "离开", .Result = "nothing"});
    RunState& run = game.run;
    // An empty floor gets the event and a boss after it; otherwise the current index must already
    // be valid.
    if (run.floorEvents.empty()) {
        run.floorEvents.push_back(event);
        run.floorEvents.push_back({.Id = "evt_boss", .Type = "boss"});
        run.currentEventIndex = 0;
    } else {
        run.floorEvents[run.currentEventIndex] = event;
    }
}

}  // namespace zuvazoved::test
