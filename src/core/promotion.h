#pragma once

#include <string_view>
#include <vector>

#include "content/classes.h"
#include "state/game.h"

// The one promotion of a run, offered after a boss from this floor on.
namespace zuvazoved {

inline constexpr int PromotionFloor = 3;

/// The base class that a promotion came from; the base class while there is none.
ClassId GetCurrentTalentBaseClassId(const Game& game);

/// The two advanced classes of the chosen base class, in table order.
std::vector<PromotionClassDef> GetPromotionOptionsForCurrentClass(const Game& game);

bool CanPromoteAfterCurrentCombat(const Game& game);

/// The continue button after a won battle. The caller redraws.
void ContinueAfterCombatVictory(Game& game);

/// A choice of the promotion popup. An unknown class does nothing.
void ApplyPromotionAndContinue(Game& game, std::string_view classId);

/// Leaves the won battle's event and saves. The footer keeps the step's message, or the save's failure.
void FinishCombatVictoryAdvance(Game& game);

}  // namespace zuvazoved
