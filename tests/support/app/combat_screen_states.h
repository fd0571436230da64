#pragma once

#include "support/app/game_on_stage.h"

// The states of the combat page that the pictures and the screen checks cover.
namespace zuvazoved::test {

/// A fresh fight on the first floor.
void PrepareTypicalCombat(GameOnStage& world);

/// A boss fight: three enemies with the largest numbers and longest names, two mercenaries, a full bag and a full
/// log.
void PrepareCrowdedCombat(GameOnStage& world);

void PrepareWonCombat(GameOnStage& world);
void PrepareLostCombat(GameOnStage& world);

/// A crowded fight with hits, a crit, a heal, a shield and bursts queued on every card.
void PrepareCombatHits(GameOnStage& world);

/// A quarter of a second of frames, so that the bursts and texts are in full flight.
void AnimateIntoEffects(GameOnStage& world);

}  // namespace zuvazoved::test
