#pragma once

#include "engine/asset_library.h"
#include "ui/combat/floating_text_slot_view.h"
#include "ui/combat/skill_effect_slot_view.h"

// The two views that animate on a combat card: a burst of three effect graphics, and a text that rises and fades.
// Each sits on one slot of the combat page and animates itself in scaled time, so both stand still at time scale 0.
// Once its animation ends a slot is back where it started, and inactive.
namespace zuvazoved::ui {

/// Adds both views to the types that templates may name, with their timings as attributes.
void AddCombatBehaviourTypes(engine::BehaviourTypes& types);

}  // namespace zuvazoved::ui
