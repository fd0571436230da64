/*
 * Answers read-only questions about the game, such as the event at hand, the player's class and
 * the boost of a talent. The level queries form a chain: stored levels are first brought into
 * range, the effective ones turn them to 0 in a hardcore run, and skill points and talent boosts
 * build on the effective ones.
 */
#include "state/queries.h"

#include <algorithm>

#include "base/text.h"
#include "content/classes.h"

namespace zuvazoved {

const TowerEventData* GetCurrentTowerEvent(const Game& game) {
    const RunState& run = game.run;
    return IsValidIndex(run.floorEvents, run.currentEventIndex) ? &run.floorEvents[run.currentEventIndex] : nullptr;
}

// With 5 events, indexes 0 to 3 give true; 4 is the last event and 5 means a finished floor, so
// both give false.
bool CanSkipToBoss(const Game& game) {
    const int eventCount = Count(game.run.floorEvents);
    return eventCount > 1 && game.run.currentEventIndex < eventCount - 1;
}

// A merchant counts only while one of its options results in buying an item; null gives false.
bool IsItemShopEvent(const TowerEventData* event) {
    return event && (event->Id == "evt_item_shop" ||
                     (event->Id == "evt_merchant" && FindBy(event->Options, &TowerEventOption::Result, "buy_item")));
}

int GetStoredGrowthLevel(const Game& game, GrowthId growthId) {
    return std::max(0, game.meta.metaGrowthLevels[growthId]);
}

// A talent without an entry counts as 0, and a saved 5 reads as 2.
int GetStoredTalentEnhanceLevel(const Game& game, const TalentOption& talent) {
    return std::clamp(game.meta.metaTalentEnhanceLevels.value_or(talent.Id, 0), 0, MaxTalentEnhanceLevel);
}

int GetEffectiveGrowthLevel(const Game& game, GrowthId growthId) {
    return game.shell.currentRunHardcoreMode ? 0 : GetStoredGrowthLevel(game, growthId);
}

int GetEffectiveTalentEnhanceLevel(const Game& game, const TalentOption& talent) {
    return game.shell.currentRunHardcoreMode ? 0 : GetStoredTalentEnhanceLevel(game, talent);
}

int GetInitialSkillPoints(const Game& game) {
    return 2 + GetEffectiveGrowthLevel(game, "g_init_sp");
}

// Relies on the base classes being the first BaseClassCount ids; an index beyond them gives the
// ranger even where a later id exists.
ClassId GetBasePlayerClassId(const Game& game) {
    const int index = game.character.selectedClassIndex;
    return index >= 0 && index < BaseClassCount ? ClassId::All()[index] : ClassId("ranger");
}

ClassId GetCurrentPlayerClassId(const Game& game) {
    const CharacterState& character = game.character;
    return character.promoted && character.promotedClassId ? character.promotedClassId : GetBasePlayerClassId(game);
}

float GetTalentBoost(const Game& game, const TalentOption& talent) {
    return 1 + 0.5f * static_cast<float>(GetEffectiveTalentEnhanceLevel(game, talent));
}

// The first pick with the passive decides. A talent without enhancement also gives 1, so the
// result doesn't tell whether the passive is there.
float GetSelectedTalentBoostByPassive(const Game& game, TalentPassiveId passiveId) {
    const TalentOption* talent = game.character.selectedTalents.FindByPassive(passiveId);
    return talent ? GetTalentBoost(game, *talent) : 1;
}

bool HasPassive(const Game& game, PassiveName name) {
    return game.character.activatedPassives.contains(name);
}

bool HasCombatLoadout(const Game& game) {
    return std::ranges::any_of(game.character.equippedSkills, [](SkillName skill) { return static_cast<bool>(skill); });
}

std::string BuildTalentSummary(const Game& game) {
    std::vector<std::string> names;
    for (const TalentOption& talent : game.character.selectedTalents) {
        names.push_back(Colored(talent.Name, GetRarityColor(talent.Rarity.Text())));
    }
    return "已选天赋：" + (names.empty() ? "暂无" : Join(names, " / "));
}

}  // namespace zuvazoved
