#pragma once

#include <string>
#include <vector>

#include "ui/page_context.h"

// The player's block at the top of the floor-event page: name, floor, bars, stats and talent tags.
namespace zuvazoved::ui {

inline constexpr int MaxEventTalentTagCount = 10;

/// "冒险者 Lv.3".
std::string BuildPlayerNameText(const Game& game);

/// The experience that the current level needs: at least 15.
int GetFloorEventExpNeed(int runLevel);

void BindFloorEventStatus(Game& game, const engine::Element* root);

void BindEventTalentTagsFromPrefab(Game& game, const engine::Element* root);
/// The first `MaxEventTalentTagCount` children of the tag row.
std::vector<engine::Element*> GetDirectPrefabTagChildren(const engine::Element* tagRoot);

}  // namespace zuvazoved::ui
