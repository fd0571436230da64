#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "content/talents.h"
#include "ui/page_context.h"

// Choosing one of the base classes once the startup talents are confirmed.
namespace zuvazoved::ui {

bool TryBuildClassSelectPageFromPrefab(PageContext& context);

/// The slots "AwakeName1" to "AwakeName4". False when a slot or its description is missing.
bool BindAwakenedTalentSlots(const Game& game, const engine::Element* root);

/// "[稀有] 名字" in the colour of its rarity.
std::string BuildAwakenedTalentTitleText(const TalentOption& talent);

/// The numbered slots below the scope, in depth-first order, with an error line when there are fewer than `count`.
std::vector<engine::Element*> EnsurePrefabSlotCount(const engine::Element* scope, std::string_view prefix, int count);

}  // namespace zuvazoved::ui
