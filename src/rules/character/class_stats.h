#pragma once

#include <string_view>

#include "content/classes.h"
#include "state/game.h"

// What a class is worth before the run has added anything.
namespace zuvazoved {

/// What one level adds.
struct LevelGrowth {
    int hp = 0;
    int atk = 0;
    int matk = 0;
    int def = 0;
    int spd = 0;

    bool operator==(const LevelGrowth&) const = default;
};

/// A promotion keeps its archetype. A priest is of the mage archetype too.
bool IsWarriorArchetype(const Game& game);
bool IsMageArchetype(const Game& game);
bool IsPriestArchetype(const Game& game);
bool IsRangerArchetype(const Game& game);

/// Null until the character is promoted.
const PromotionClassDef* GetCurrentPromotion(const Game& game);

/// The promotion class once promoted; the first class while none is chosen.
const ClassOption& GetSelectedClassOption(const Game& game);

BaseStats GetBaseClassRawStats(const Game& game);
/// The promotion's stats once promoted, else those of the base class.
BaseStats GetRawClassBaseStats(const Game& game);

/// The archetype's growth plus the permanent growth.
LevelGrowth GetClassLevelGrowth(const Game& game);

/// How often a character of that level has grown.
constexpr int GetLevelsGained(int level) {
    return level > 1 ? level - 1 : 0;
}

/// 1 on the first floor and 0.03 more on each floor above. It scales the class's stats and new equipment.
float GetFloorFactor(int floor);

}  // namespace zuvazoved
