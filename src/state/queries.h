#pragma once

#include <string>

#include "state/game.h"

// Questions about the state that every layer above asks.
namespace zuvazoved {

/// Null once the floor is finished. Advancing may replace the event, so copy what is needed beyond that.
const TowerEventData* GetCurrentTowerEvent(const Game& game);
bool CanSkipToBoss(const Game& game);
bool IsItemShopEvent(const TowerEventData* event);

/// The bought levels, whatever the mode.
int GetStoredGrowthLevel(const Game& game, GrowthId growthId);
int GetStoredTalentEnhanceLevel(const Game& game, const TalentOption& talent);

/// The levels that count in this run: 0 in a hardcore run.
int GetEffectiveGrowthLevel(const Game& game, GrowthId growthId);
int GetEffectiveTalentEnhanceLevel(const Game& game, const TalentOption& talent);

int GetInitialSkillPoints(const Game& game);

/// The ranger until a class is chosen.
ClassId GetBasePlayerClassId(const Game& game);
/// The promotion class once promoted, else the base class.
ClassId GetCurrentPlayerClassId(const Game& game);

inline bool HasSelectedTalentPassive(const Game& game, TalentPassiveId passiveId) {
    return game.character.selectedTalents.FindByPassive(passiveId) != nullptr;
}

/// 1, 1.5 or 2, by the talent's enhancement.
float GetTalentBoost(const Game& game, const TalentOption& talent);
/// 1 when no selected talent carries the passive.
float GetSelectedTalentBoostByPassive(const Game& game, TalentPassiveId passiveId);

/// Whether a class or promotion passive is activated.
bool HasPassive(const Game& game, PassiveName name);

bool HasCombatLoadout(const Game& game);

/// The selected talents on one line, each in the colour of its rarity.
std::string BuildTalentSummary(const Game& game);

}  // namespace zuvazoved
