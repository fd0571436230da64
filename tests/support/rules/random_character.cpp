/*
 * Builds a character and starts its battle by running the game's own rules in sequence: class,
 * level, loadout, skills, talents, equipment, mercenaries, encounter. The random steps share the
 * game's one random source, so with a seeded source a reordered step or an added draw changes what
 * the later ones get. The game should be fresh, since talents are added to those already there.
 */
#include "support/rules/random_character.h"

#include <algorithm>

#include "content/classes.h"
#include "content/talents.h"
#include "rules/battle/battle_setup.h"
#include "rules/character/equipment_creation.h"
#include "rules/character/equipment_drops.h"
#include "rules/character/mercenary_roster.h"
#include "rules/character/skill_learning.h"
#include "rules/character/skill_lists.h"
#include "rules/character/skill_loadout.h"
#include "rules/character/tavern.h"

namespace zuvazoved::test {
namespace {

void ChooseClass(Game& game, ClassId classId) {
    CharacterState& character = game.character;
    // A promotion is stored as its base class's index plus its own id. For a base class the
    // promotion fields stay as they were.
    if (const PromotionClassDef* promotion = TryGetPromotionClass(classId.Text())) {
        character.selectedClassIndex = promotion->BaseClassId.Index();
        character.promoted = true;
        character.promotedClassId = classId;
    } else {
        character.selectedClassIndex = classId.Index();
    }
}

void LearnSkills(Game& game) {
    Random& random = game.random;
    game.character.SetSkillPoints(200);
    for (const SkillEntry& skill : GetCurrentActiveSkills(game)) {
        // The results of the tries are not looked at: a skill or upgrade that is refused is passed
        // over.
        TryLearnSkill(game, skill.Name);
        const int upgrades = random.Range(0, 4);
        for (int upgrade = 0; upgrade < upgrades; ++upgrade) {
            TryUpgradeSkill(game, skill.Name);
        }
    }
    for (const PassiveSkillEntry& passive : GetCurrentPassiveSkills(game)) {
        if (random.Chance(0.6f)) {
            TryActivatePassive(game, passive.Name);
        }
    }
}

void PickTalents(Game& game, int count) {
    std::vector<const TalentOption*> pool;
    for (const auto* list : {&HiddenTalents(), &NormalTalentPool()}) {
        for (const TalentOption& talent : *list) {
            pool.push_back(&talent);
        }
    }
    // Taking from the front of a shuffled pool picks no entry twice. Asking for 5 from a pool of 3
    // gives 3.
    game.random.Shuffle(pool);
    for (int index = 0; index < std::min(count, Count(pool)); ++index) {
        game.character.selectedTalents.push_back(*pool[index]);
        game.meta.metaTalentEnhanceLevels[pool[index]->Id] = game.random.Range(0, MaxTalentEnhanceLevel + 1);
    }
}

void WearEquipment(Game& game) {
    // Nothing here puts a piece on. That is left to `AddEquipmentDrop`, so the preference has to
    // be set before the first drop.
    game.quickSelect.quickEquipPreference = "equip";
    for (int piece = 0; piece < 6; ++piece) {
        AddEquipmentDrop(game, CreateRandomEventEquipment(game));
    }
}

void HireMercenaries(Game& game, int count) {
    // One offer is asked for even when `count` is 0; the loop then hires nobody.
    const std::vector<MercRecruitOption> offers = GenerateTavernRecruits(game, std::max(count, 1));
    for (int index = 0; index < std::min(count, Count(offers)); ++index) {
        AddMercenaryToRoster(game, offers[index]);
    }
}

TowerEventData GetEncounterEvent(EncounterKind encounter) {
    switch (encounter) {
        case EncounterKind::Boss:
            return {.Id = "evt_boss", .Type = "boss"};
        case EncounterKind::Elite:
            return {.Id = "evt_combat_elite", .Type = "combat"};
        case EncounterKind::Normal:
            break;
    }
    return {.Id = "evt_combat_normal", .Type = "combat"};
}

}  // namespace

void BuildRandomCharacter(Game& game, const CharacterRecipe& recipe) {
    ChooseClass(game, recipe.classId);
    game.run.runFloor = recipe.floor;
    // The level follows the floor up to 60: floor 1 gives 6, floor 60 gives 65, and so does floor
    // 100.
    game.run.runLevel = 5 + std::min(recipe.floor, 60);
    ResetLoadoutForSelectedClass(game);
    LearnSkills(game);
    PickTalents(game, recipe.talentCount);
    WearEquipment(game);
    HireMercenaries(game, recipe.mercenaryCount);
    game.run.floorEvents = {GetEncounterEvent(recipe.encounter)};
    game.run.currentEventIndex = 0;
    ResetCombatState(game, true);
    BeginBattle(game);
}

}  // namespace zuvazoved::test
