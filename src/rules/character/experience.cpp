/*
 * Turns experience into run levels and skill points. AddRunExp does not apply the experience
 * talent itself; a caller that wants it passes the amount through GetTalentAdjustedExpGain first.
 */
#include "rules/character/experience.h"

#include <algorithm>
#include <cmath>

#include "base/saturating.h"
#include "state/queries.h"

namespace zuvazoved {

int GetRunExpForLevel(int level) {
    // Level 1 costs 8 + 7 = 15 and level 2 costs 23. The minimum keeps the cost positive for any
    // level.
    return std::max(15, SaturatingAdd(SaturatingMultiply(8, level), 7));
}

int GetTalentAdjustedExpGain(const Game& game, int amount) {
    const int gain = std::max(0, amount);
    if (!HasSelectedTalentPassive(game, "xp_boost")) {
        return gain;
    }
    const float factor = 1 + 0.2f * GetSelectedTalentBoostByPassive(game, "xp_boost");
    // Rounded down: with a boost of 1, a gain of 12 becomes 14.
    return SaturatingFloorToInt(static_cast<float>(gain) * factor);
}

LevelUps AddRunExp(Game& game, int amount) {
    RunState& run = game.run;
    CharacterState& character = game.character;
    Increase(run.runExp, std::max(0, amount));
    const int pointsPerLevel =
        HasSelectedTalentPassive(game, "sp_boost")
            ? SaturatingAdd(SaturatingFloorToInt(GetSelectedTalentBoostByPassive(game, "sp_boost")), 1)
            : 1;
    LevelUps gained;
    // The level stops at the 32-bit bound, and the experience with it.
    while (run.runLevel < INT32_MAX && run.runExp >= GetRunExpForLevel(run.runLevel)) {
        // The stored experience counts only towards the current level. From level 1 with none, 100
        // pays 15, 23 and 31, reaching level 4 with 31 left.
        run.runExp -= GetRunExpForLevel(run.runLevel);
        ++run.runLevel;
        ++gained.levels;
        character.SetSkillPoints(SaturatingAdd(character.runSkillPoints, pointsPerLevel));
        Increase(gained.skillPoints, pointsPerLevel);
    }
    return gained;
}

}  // namespace zuvazoved
