/*
 * Manages the hired mercenaries: joining, reviving, reordering and leaving. The roster is a vector
 * whose positions matter, because only the front ones are considered for battle. A separate count
 * in the character state mirrors its size, so each change of size here ends with
 * UpdateMercenaryCount. Health values come from GetMercenaryMaxHp, which takes the player's
 * talents into account.
 */
#include "rules/character/mercenary_roster.h"

#include <algorithm>
#include <utility>

#include <fmt/core.h>

#include "base/saturating.h"
#include "content/mercenaries.h"
#include "rules/character/mercenary_stats.h"
#include "state/queries.h"

namespace zuvazoved {
namespace {

// Must follow whatever adds or erases a mercenary, or the stored count disagrees with the roster.
void UpdateMercenaryCount(Game& game) {
    game.character.mercenaryCount = Count(game.character.hiredMercenaries);
}

bool IsNameTaken(const Game& game, std::string_view name) {
    return FindBy(game.character.hiredMercenaries, &MercenaryUnit::name, name) != nullptr;
}

/// The first name of the class's pool that no hired mercenary bears; the class's name when none is left.
std::string PickFreeMercenaryName(const Game& game, std::string_view classId) {
    for (const std::string_view name : GetMercNamePool(classId)) {
        if (!IsNameTaken(game, name)) {
            return std::string(name);
        }
    }
    return std::string(GetMercClassName(classId));
}

}  // namespace

int GetMercenaryRosterCapacity(const Game& game) {
    // A negative number of extra slots counts as none.
    return SaturatingAdd(MaxMercenaryRosterSlots, std::max(0, game.character.accumulators.runExtraMercSlots));
}

bool IsMercenaryRosterFull(const Game& game) {
    // Not an equality test, because AddMercenaryToRoster does not check the capacity and can
    // exceed it.
    return Count(game.character.hiredMercenaries) >= GetMercenaryRosterCapacity(game);
}

void AddMercenaryToRoster(Game& game, const MercRecruitOption& recruit) {
    MercenaryUnit mercenary{
        .classId = recruit.classId,
        .className = recruit.className,
        .icon = recruit.icon,
        .name = recruit.name,
        .quality = recruit.quality,
        .level = recruit.level,
        .alive = true,
        .exp = 0,
    };
    // Set last because the maximum depends on the class, quality and level filled in above.
    mercenary.currentHp = Max(1, GetMercenaryMaxHp(game, mercenary));
    game.character.hiredMercenaries.push_back(std::move(mercenary));
    UpdateMercenaryCount(game);
}

void AddInitialOrangeMercenary(Game& game) {
    if (IsMercenaryRosterFull(game)) {
        // The extra slot is permanent in the accumulators, so it remains after this mercenary
        // leaves.
        Increase(game.character.accumulators.runExtraMercSlots);
    }
    const ClassId playerClass = GetCurrentPlayerClassId(game);
    // The gift is of another class than the player's. The player's own class is used only if the
    // order offers no other.
    std::vector<ClassId> candidates;
    for (const ClassId classId : MercClassOrder()) {
        if (classId != playerClass) {
            candidates.push_back(classId);
        }
    }
    if (candidates.empty()) {
        candidates.push_back(playerClass);
    }
    const ClassId classId = candidates[game.random.Range(0, Count(candidates))];
    AddMercenaryToRoster(game, {
                                   .classId = std::string(classId.Text()),
                                   .className = std::string(GetMercClassName(classId.Text())),
                                   .icon = std::string(GetMercClassIcon(classId.Text())),
                                   .name = PickFreeMercenaryName(game, classId.Text()),
                                   .quality = "orange",
                                   .level = std::max(1, game.run.runLevel),
                               });
}

int GetMercenaryReviveCost(const MercenaryUnit& mercenary) {
    // The price depends on quality alone, not on level. Integer division rounds an odd base down,
    // so 75 would give 37.
    return GetMercQualityDef(mercenary.quality).recruitCostBase / 2;
}

bool TryReviveMercenary(Game& game, int index) {
    std::vector<MercenaryUnit>& roster = game.character.hiredMercenaries;
    // The index is tested first, since the second test reads that element. A living mercenary is
    // refused, so nobody pays for nothing.
    if (!IsValidIndex(roster, index) || roster[index].alive) {
        return false;
    }
    MercenaryUnit& mercenary = roster[index];
    const int cost = GetMercenaryReviveCost(mercenary);
    if (game.run.runGold < cost) {
        return false;
    }
    game.run.runGold = SaturatingSubtract(game.run.runGold, cost);
    mercenary.alive = true;
    // Half of the current maximum, but at least 1, so a revived mercenary never stands at zero
    // health.
    mercenary.currentHp = Max(1, CombatNumber::Scale(GetMercenaryMaxHp(game, mercenary), 0.5f));
    return true;
}

void ReviveMercenary(Game& game, int index) {
    if (TryReviveMercenary(game, index)) {
        // Success proves that the index is valid, so the name can be read directly.
        game.shell.footerMessage = fmt::format("佣兵【{}】已复活。", game.character.hiredMercenaries[index].name);
    }
}

void MoveMercenaryOrder(Game& game, int from, int to) {
    std::vector<MercenaryUnit>& roster = game.character.hiredMercenaries;
    if (from == to || !IsValidIndex(roster, from) || !IsValidIndex(roster, to)) {
        return;
    }
    // A swap and not an insertion: moving 0 to 2 in A, B, C gives C, B, A. Moving someone across
    // the battle limit changes who is eligible to fight.
    std::swap(roster[from], roster[to]);
    game.shell.footerMessage = "已调整佣兵编制顺序。";
}

void RemoveMercenaryAt(Game& game, int index) {
    std::vector<MercenaryUnit>& roster = game.character.hiredMercenaries;
    if (IsValidIndex(roster, index)) {
        // Later mercenaries move down one place, so an index held from before may now mean someone
        // else.
        roster.erase(roster.begin() + index);
        UpdateMercenaryCount(game);
    }
}

}  // namespace zuvazoved
