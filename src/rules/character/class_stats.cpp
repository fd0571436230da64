/*
 * Answers what the player's class gives, from fixed tables and lists of class ids. Archetypes are
 * tested on the current class id, so the lists name base classes and promotions side by side. Raw
 * stats come from the promotion when there is one, otherwise from one of three base rows. Growth
 * per level starts from the archetype's row and adds the permanent growth items.
 */
#include "rules/character/class_stats.h"

#include <algorithm>

#include "base/saturating.h"
#include "state/queries.h"

namespace zuvazoved {
namespace {

bool IsOneOf(ClassId classId, std::initializer_list<ClassId> classes) {
    return std::ranges::find(classes, classId) != classes.end();
}

// clang-format off
const BaseStats WarriorRawStats{.Hp = 250, .Atk = 25, .Matk = 6, .Def = 16, .Crit = 5, .CritDmg = 50,
                                    .Energy = 100, .EnergyRegen = 10, .Spd = 8};
const BaseStats MageRawStats{.Hp = 150, .Atk = 6, .Matk = 30, .Def = 7, .Crit = 8, .CritDmg = 50,
                                 .Energy = 100, .EnergyRegen = 10, .Spd = 10};
// Also the row for every base class id that `GetBaseClassRawStats` does not name.
const BaseStats RangerRawStats{.Hp = 180, .Atk = 28, .Matk = 8, .Def = 9, .Crit = 12, .CritDmg = 60,
                                   .Energy = 100, .EnergyRegen = 10, .Spd = 15};

constexpr LevelGrowth WarriorGrowth{.hp = 22, .atk = 3, .matk = 1, .def = 2, .spd = 1};
constexpr LevelGrowth MageGrowth{.hp = 14, .atk = 1, .matk = 4, .def = 1, .spd = 1};
// Used for whatever is neither warrior nor mage archetype, including a character without a class.
constexpr LevelGrowth OtherGrowth{.hp = 18, .atk = 4, .matk = 1, .def = 1, .spd = 2};
// clang-format on

/// What one level of each permanent growth item adds to the growth per level.
int PermanentGrowth(const Game& game, GrowthId growthId, int perLevel) {
    // Level 2 of a growth item worth 10 per level adds 20 to each level's growth.
    return SaturatingMultiply(GetEffectiveGrowthLevel(game, growthId), perLevel);
}

}  // namespace

bool IsWarriorArchetype(const Game& game) {
    // A new promotion has to be added to the list of its archetype. Without that, it fails these
    // tests and grows by the fallback row.
    return IsOneOf(GetCurrentPlayerClassId(game), {"warrior", "berserker", "paladin", "vampire", "bloodlord"});
}

bool IsMageArchetype(const Game& game) {
    return IsOneOf(GetCurrentPlayerClassId(game),
                   {"mage", "archmage", "chronomancer", "priest", "archbishop", "inquisitor", "nighthexer"});
}

bool IsPriestArchetype(const Game& game) {
    return IsOneOf(GetCurrentPlayerClassId(game), {"priest", "archbishop", "inquisitor"});
}

bool IsRangerArchetype(const Game& game) {
    // A character without a class counts as a ranger, which matches the fallback rows for raw
    // stats and growth.
    return !game.character.HasClass() ||
           IsOneOf(GetCurrentPlayerClassId(game),
                   {"ranger", "shadowblade", "beastmaster", "assassin", "phantomblade", "venomancer"});
}

const PromotionClassDef* GetCurrentPromotion(const Game& game) {
    const CharacterState& character = game.character;
    // Can be null even for a promoted character, if the lookup does not know the id. Callers then
    // fall back to the base class.
    return character.promoted ? TryGetPromotionClass(character.promotedClassId.Text()) : nullptr;
}

const ClassOption& GetSelectedClassOption(const Game& game) {
    if (const PromotionClassDef* promotion = GetCurrentPromotion(game)) {
        return promotion->Option;
    }
    const std::vector<ClassOption>& options = ClassOptions();
    const int index = game.character.selectedClassIndex;
    // An index outside the list selects the first option, so the list must hold at least one.
    return options[IsValidIndex(options, index) ? index : 0];
}

BaseStats GetBaseClassRawStats(const Game& game) {
    const ClassId classId = GetBasePlayerClassId(game);
    // Base classes share rows: vampire starts with the warrior's stats and priest with the mage's.
    if (classId == "warrior" || classId == "vampire") {
        return WarriorRawStats;
    }
    if (classId == "mage" || classId == "priest") {
        return MageRawStats;
    }
    return RangerRawStats;
}

BaseStats GetRawClassBaseStats(const Game& game) {
    const PromotionClassDef* promotion = GetCurrentPromotion(game);
    // The promotion's row replaces the base row; the two are not added together.
    return promotion ? promotion->Stats : GetBaseClassRawStats(game);
}

LevelGrowth GetClassLevelGrowth(const Game& game) {
    const LevelGrowth& archetype = IsWarriorArchetype(game) ? WarriorGrowth
                                   : IsMageArchetype(game)  ? MageGrowth
                                                            : OtherGrowth;
    // A warrior with two levels of `g_hp` gains 22 + 2 * 10 = 42 health per level.
    return {
        .hp = SaturatingAdd(archetype.hp, PermanentGrowth(game, "g_hp", 10)),
        .atk = SaturatingAdd(archetype.atk, PermanentGrowth(game, "g_atk", 3)),
        .matk = SaturatingAdd(archetype.matk, PermanentGrowth(game, "g_matk", 3)),
        .def = SaturatingAdd(archetype.def, PermanentGrowth(game, "g_def", 1)),
        .spd = SaturatingAdd(archetype.spd, PermanentGrowth(game, "g_spd", 1)),
    };
}

// Floors below 1 count as the first. Floor 11 gives 10 * 0.03 + 1, about 1.3.
float GetFloorFactor(int floor) {
    // Single precision on purpose: the product is rounded before the one is added.
    const float bonus = static_cast<float>(std::max(0, floor - 1)) * 0.03f;
    return bonus + 1;
}

}  // namespace zuvazoved
