#pragma once

#include "support/app/game_on_stage.h"

// The states of the footer panels and the tavern popup that the pictures and the screen checks cover. Each leaves
// the game on the floor-event page with the panel open.
namespace zuvazoved::test {

void PrepareBagPanel(GameOnStage& world);
void PrepareCrowdedBagPanel(GameOnStage& world);
void PrepareEquipmentPanel(GameOnStage& world);
void PrepareCrowdedEquipmentPanel(GameOnStage& world);
void PrepareEquipmentComparison(GameOnStage& world);
/// Twenty affixes on both pieces, and the slot locked.
void PrepareCrowdedEquipmentComparison(GameOnStage& world);
void PrepareTalentPanel(GameOnStage& world);
/// Ninety talents.
void PrepareCrowdedTalentPanel(GameOnStage& world);
void PrepareAbilityPanel(GameOnStage& world);
void PrepareCrowdedAbilityPanel(GameOnStage& world);
void PrepareStatsPanel(GameOnStage& world);
void PrepareCrowdedStatsPanel(GameOnStage& world);
void PrepareMercenaryPanel(GameOnStage& world);
/// Seven mercenaries with the longest names, the dead among them.
void PrepareCrowdedMercenaryPanel(GameOnStage& world);
void PrepareTavernPopup(GameOnStage& world);
/// A full roster and too little gold.
void PrepareCrowdedTavernPopup(GameOnStage& world);

}  // namespace zuvazoved::test
