#pragma once

#include <set>
#include <string>
#include <vector>

#include "content/events.h"
#include "content/talents.h"
#include "state/mercenary.h"

namespace zuvazoved {

inline constexpr int MinimumStartupTalentCount = 3;
inline constexpr int MaxCombatAdRevivesPerRun = 1;

/// Where the run stands: its floor, its purse and whatever waits for a decision. A new adventure starts from the
/// default value.
struct RunState {
    int runFloor = 1;
    int runLevel = 1;
    int runExp = 0;
    int runGold = 50;
    int combatAdReviveCount = 0;

    bool explorationInitialized = false;
    std::vector<TowerEventData> floorEvents;
    int currentEventIndex = 0;              ///< Equal to the number of events once the floor is finished.
    std::string pendingEventResultMessage;  ///< The result card that waits to be acknowledged; empty when none.
    bool deferEventAdvanceForResult = false;

    std::vector<TalentOption> currentTalentCandidates;
    int currentTalentCandidateRound = -1;  ///< The round that the candidates were drawn for; -1 when none were.
    bool floorTalentPickActive = false;
    int floorTalentPickFloor = 0;
    std::set<int> talentPickedFloors;  ///< Floors whose pick is finished, picked or skipped.
    bool startupExtraTalentPickActive = false;
    bool startupExtraTalentPickUsed = false;

    bool promotionPopupOpen = false;

    bool tavernPopupOpen = false;
    bool tavernRecruitCompleted = false;
    std::vector<MercRecruitOption> currentTavernRecruits;

    bool itemShopOpen = false;
    std::vector<ItemId> currentItemShopItems;
    std::set<int> itemShopSoldOut;  ///< Indexes into the stock.

    bool operator==(const RunState&) const = default;
};

}  // namespace zuvazoved
