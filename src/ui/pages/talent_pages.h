#pragma once

#include "ui/page_context.h"

// The talent awakening: the page of candidate cards, and the page that confirms the startup talents.
namespace zuvazoved::ui {

inline constexpr int MaxStartupTalentConfirmSlots = 4;

bool TryBuildTalentPageFromPrefab(PageContext& context);
bool TryBuildTalentConfirmPageFromPrefab(PageContext& context);

/// One slot of the confirmation page. False when the slot, or the description of a filled one, is missing.
bool BindTalentConfirmSlot(const Game& game, const engine::Element* root, int index);

}  // namespace zuvazoved::ui
