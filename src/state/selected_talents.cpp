/*
 * Keeps the position table in step with the list as talents are added and taken off at the end.
 */
#include "state/selected_talents.h"

#include "base/collections.h"

namespace zuvazoved {

void SelectedTalents::push_back(const TalentOption& talent) {
    // Read before the push, which may move the element that `talent` refers to.
    const TalentPassiveId passiveId = talent.PassiveId;
    talents.push_back(talent);
    if (passiveId && firstPositions[passiveId] == 0) {
        firstPositions[passiveId] = Count(talents);
    }
}

void SelectedTalents::pop_back() {
    const TalentPassiveId passiveId = talents.back().PassiveId;
    // Only the first carrier clears the entry: after picks A, B, A, popping the last leaves A at
    // 1. The list must not be empty.
    if (passiveId && firstPositions[passiveId] == Count(talents)) {
        firstPositions[passiveId] = 0;
    }
    talents.pop_back();
}

}  // namespace zuvazoved
