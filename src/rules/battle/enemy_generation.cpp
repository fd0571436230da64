/*
 * Builds the enemy group for the current encounter and puts it into the battle slots. The
 * encounter kind selects a boss, an elite or a composition for the floor's tier, each template is
 * copied and scaled to the floor, and the results overwrite the slots. Templates are shared
 * content and stay unchanged, since all scaling works on copies. Compositions and elites are drawn
 * from game.random, while the boss follows from the floor alone.
 */
#include "rules/battle/enemy_generation.h"

#include <algorithm>
#include <cmath>

#include "base/saturating.h"
#include "rules/battle/enemy_slots.h"

namespace zuvazoved {
namespace {

constexpr float EnemyDifficultyMultiplier = 1.2f;
constexpr int FloorsPerBossCycle = 10;

/// What a template's values are multiplied by.
struct Scaling {
    float hpAndAtk = 1;
    float def = 1;
};

// Grows with the square of the floor: floor 1 gives 1.155, floor 10 gives 3 and floor 20 gives 6.
// Floors below 1 count as 1.
float EnemyFloorScale(int floor) {
    const float tens = static_cast<float>(std::max(1, floor)) / 10;
    return (tens + 1) * (tens + 2) * 0.5f;
}

Scaling GetFloorScaling(int floor) {
    const float scale = EnemyFloorScale(floor);
    // The power of 0.7 makes defence grow more slowly than HP and attack. On floor 10 the factors
    // are 3.6 for HP and attack and about 2.59 for defence.
    return {.hpAndAtk = scale * EnemyDifficultyMultiplier, .def = std::pow(scale, 0.7f) * EnemyDifficultyMultiplier};
}

Scaling GetSummonScaling(int floor) {
    const float scale = EnemyFloorScale(floor);
    // Here defence is linear in the floor scale, without the power used above. Floor 10 gives 2.16
    // for HP and attack and 1.8 for defence.
    return {.hpAndAtk = scale * 0.6f * EnemyDifficultyMultiplier, .def = scale * 0.5f * EnemyDifficultyMultiplier};
}

/// Takes the template of an enemy or of a boss.
EnemyRuntimeDef Instantiate(const auto& source) {
    // Mechanics keeps its default, as only bosses have any; GetBossForFloor fills it in
    // afterwards.
    return {
        .Id = source.Id,
        .Name = std::string(source.Name),
        .Icon = source.Icon,
        .Tag = source.Tag,
        .Hp = source.Hp,
        .Atk = source.Atk,
        .Def = source.Def,
        .Spd = source.Spd,
        .Skills = source.Skills,
    };
}

EnemyRuntimeDef Scaled(EnemyRuntimeDef enemy, Scaling scaling) {
    // HP needs the minimum of 1 because a slot without max HP counts as empty. Defence may be
    // zero, and speed is not scaled by floor at all.
    enemy.Hp = Max(1, enemy.Hp * scaling.hpAndAtk);
    enemy.Atk = Max(1, enemy.Atk * scaling.hpAndAtk);
    enemy.Def = Max(0, enemy.Def * scaling.def);
    return enemy;
}

void ApplyBossCycles(EnemyRuntimeDef& boss, int cycles) {
    boss.Name += fmt::format(" (轮回{})", cycles);
    boss.Hp = CombatNumber::ScaleByPowerRatio(boss.Hp, 3, 2, cycles);
    boss.Atk = CombatNumber::ScaleByPowerRatio(boss.Atk, 13, 10, cycles);
    boss.Def = CombatNumber::ScaleByPowerRatio(boss.Def, 6, 5, cycles);
    Increase(boss.Spd, 2 * cycles);
}

std::string_view GetEnemyTier(int floor) {
    // Floors up to 3 are early, 4 to 6 are mid, and everything from 7 on is late.
    if (floor > 6) {
        return "late";
    }
    return floor > 3 ? "mid" : "early";
}

// The pointers refer to the shared template list and own nothing. A template whose BaseLv equals
// the floor is already allowed.
std::vector<const EnemyTemplateDef*> ListTemplatesUpToFloor(int floor, bool elite) {
    std::vector<const EnemyTemplateDef*> templates;
    for (const EnemyTemplateDef& enemy : GetEnemyTemplates()) {
        if (enemy.IsElite == elite && enemy.BaseLv <= floor) {
            templates.push_back(&enemy);
        }
    }
    return templates;
}

std::vector<EnemyRuntimeDef> GenerateCombatEnemiesForCurrentEvent(Game& game) {
    const int floor = game.run.runFloor;
    switch (GetCurrentEncounterKind(game)) {
        case EncounterKind::Boss:
            return {GetBossForFloor(floor)};
        case EncounterKind::Elite:
            return {GenerateEliteEnemy(game, floor)};
        case EncounterKind::Normal:
            break;
    }
    return GenerateNormalEnemies(game, floor);
}

}  // namespace

void ApplyGeneratedEnemyStats(Game& game) {
    std::vector<EnemyRuntimeDef> group = GenerateCombatEnemiesForCurrentEvent(game);
    if (group.empty()) {
        group.push_back(ScaleEnemyTemplate(GetEnemyTemplate("slime"), game.run.runFloor));
    }
    // Every slot is cleared first, so a group smaller than the last one leaves no old enemy
    // behind.
    game.battle.enemies.fill({});
    // Slots are filled from 0, and filling slot 0 also replaces the active boss mechanics, so
    // those of an earlier battle do not linger.
    for (int slot = 0; slot < std::min(Count(group), MaxEnemySlots); ++slot) {
        ApplyEnemyRuntime(game, group[slot], slot);
    }
}

std::vector<EnemyRuntimeDef> GenerateNormalEnemies(Game& game, int floor) {
    std::vector<EnemyRuntimeDef> group;
    const std::vector<EnemyComposition>& compositions = GetEnemyCompositions(GetEnemyTier(floor));
    // Guards the random pick, which needs something to choose from. A tier without compositions
    // falls through to the single slime below.
    if (!compositions.empty()) {
        for (const std::string_view id : game.random.Pick(compositions)) {
            if (Count(group) >= MaxEnemySlots) {
                break;
            }
            // An id may appear more than once, as each entry becomes its own enemy. An unknown id
            // brings the first template instead of being skipped.
            group.push_back(ScaleEnemyTemplate(GetEnemyTemplate(id), floor));
        }
    }
    if (group.empty()) {
        group.push_back(ScaleEnemyTemplate(GetEnemyTemplate("slime"), floor));
    }
    return group;
}

// Falls back in steps so the pick never sees an empty list: elites allowed on this floor, then
// ordinary enemies, then the slime.
EnemyRuntimeDef GenerateEliteEnemy(Game& game, int floor) {
    std::vector<const EnemyTemplateDef*> candidates = ListTemplatesUpToFloor(floor, true);
    if (candidates.empty()) {
        candidates = ListTemplatesUpToFloor(floor, false);
    }
    if (candidates.empty()) {
        candidates = {&GetEnemyTemplate("slime")};
    }
    return ScaleEnemyTemplate(*game.random.Pick(candidates), floor);
}

const BossTemplateDef& GetBossTemplateForFloor(int floor) {
    const std::vector<BossTemplateDef>& bosses = GetBossTemplates();
    const auto found =
        std::find_if(bosses.rbegin(), bosses.rend(), [&](const BossTemplateDef& boss) { return boss.Floor <= floor; });
    return found == bosses.rend() ? bosses.front() : *found;
}

EnemyRuntimeDef GetBossForFloor(int floor) {
    const BossTemplateDef& source = GetBossTemplateForFloor(floor);
    EnemyRuntimeDef boss = Instantiate(source);
    boss.Mechanics = source.Mechanics;
    if (floor >= FloorsPerBossCycle) {
        // Integer division counts full cycles, so floor 29 gives 2. The cycle bonus multiplies
        // with the floor scaling applied below, and the minimums there are enforced last.
        ApplyBossCycles(boss, floor / FloorsPerBossCycle);
    }
    return Scaled(std::move(boss), GetFloorScaling(floor));
}

const EnemyTemplateDef& GetEnemyTemplate(std::string_view id) {
    const EnemyTemplateDef* found = FindEnemyTemplate(id);
    return found ? *found : GetEnemyTemplates().front();
}

EnemyRuntimeDef ScaleEnemyTemplate(const EnemyTemplateDef& enemy, int floor) {
    return Scaled(Instantiate(enemy), GetFloorScaling(floor));
}

EnemyRuntimeDef ScaleSummonedEnemyTemplate(const EnemyTemplateDef& enemy, int floor) {
    return Scaled(Instantiate(enemy), GetSummonScaling(floor));
}

}  // namespace zuvazoved
