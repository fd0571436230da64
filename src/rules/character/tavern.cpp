/*
 * Makes the tavern's offers and hires from them. Opening the popup draws a new list only if the
 * old one is empty or a hire was made from it; each offer combines a class, a quality and a name,
 * using the game's own random generator. A hire passes all its checks before it changes anything,
 * then sets the flag that makes the next opening draw afresh.
 */
#include "rules/character/tavern.h"

#include <algorithm>
#include <set>

#include <fmt/core.h>

#include "base/saturating.h"
#include "content/mercenaries.h"
#include "rules/character/mercenary_roster.h"
#include "state/queries.h"

namespace zuvazoved {
namespace {

// Floors up to 3 are early, 4 to 6 mid, and 7 onwards late.
std::string_view GetQualityTier(int floor) {
    if (floor >= 7) {
        return "late";
    }
    return floor < 4 ? "early" : "mid";
}

/// The class ids that no offer may have: the player's own and those of the roster, the dead included.
std::set<std::string, std::less<>> GetExcludedClasses(const Game& game) {
    std::set<std::string, std::less<>> excluded{std::string(GetCurrentPlayerClassId(game).Text())};
    for (const MercenaryUnit& mercenary : game.character.hiredMercenaries) {
        excluded.insert(mercenary.classId);
    }
    return excluded;
}

// Takes the first unused name in pool order, without a random draw. Only when all are used does it
// draw one, which then repeats a name. An empty pool falls back to the class name, which may
// repeat too. The result joins `usedNames`, so the caller must pass the same set for each offer of
// a list.
std::string PickOfferName(Game& game, ClassId classId, std::set<std::string, std::less<>>& usedNames) {
    const std::span<const std::string_view> pool = GetMercNamePool(classId.Text());
    std::string name;
    if (pool.empty()) {
        name = GetMercClassName(classId.Text());
    } else {
        const auto free =
            std::ranges::find_if(pool, [&](std::string_view entry) { return !usedNames.contains(entry); });
        name = free != pool.end() ? *free : pool[game.random.Range(0, Count(pool))];
    }
    usedNames.insert(name);
    return name;
}

}  // namespace

std::string_view GetMercQualityDisplayName(std::string_view quality) {
    return GetMercQualityDef(quality).displayName;
}

int GetMercQualityRank(std::string_view quality) {
    const Quality found = Quality::Find(quality);
    // Ranks follow the order of the quality table, counted from 1, so reordering that table
    // changes them.
    return found ? std::max(1, found.Index() + 1) : 1;
}

Quality RollMercQuality(Game& game, int floor) {
    const IdArray<Quality, int>& weights = MercQualityWeightsByTier(GetQualityTier(floor));
    int total = 0;
    for (const Quality quality : Quality::All()) {
        // Negative weights count as 0 here and in the loop below; both must treat them alike, or
        // the running sum would not end at `total`.
        Increase(total, std::max(0, weights[quality]));
    }
    if (total <= 0) {
        return "white";
    }
    // Walks the running sum until it reaches the roll. Weights of 60, 30 and 10 total 100; a value
    // of 0.75 rolls 75, passes 60 and stops at 90, the second quality.
    const float roll = game.random.Value() * static_cast<float>(total);
    int sum = 0;
    for (const Quality quality : Quality::All()) {
        Increase(sum, std::max(0, weights[quality]));
        if (roll <= static_cast<float>(sum)) {
            return quality;
        }
    }
    return Quality::All().back();
}

std::vector<MercRecruitOption> GenerateTavernRecruits(Game& game, int count) {
    const std::set<std::string, std::less<>> excluded = GetExcludedClasses(game);
    std::set<std::string, std::less<>> usedNames;
    for (const MercenaryUnit& mercenary : game.character.hiredMercenaries) {
        usedNames.insert(mercenary.name);
    }
    // The higher of floor and run level, and at least 1: floor 5 at run level 3 offers level 5.
    const int level = std::max({1, game.run.runFloor, game.run.runLevel});

    std::vector<ClassId> candidates;
    for (const ClassId classId : MercClassOrder()) {
        if (!excluded.contains(classId.Text())) {
            candidates.push_back(classId);
        }
    }
    std::vector<MercRecruitOption> offers;
    for (int offer = 0; offer < count && !candidates.empty(); ++offer) {
        const ClassId classId = candidates[game.random.Range(0, Count(candidates))];
        const Quality quality = RollMercQuality(game, game.run.runFloor);
        const MercQualityDef& definition = GetMercQualityDef(quality.Text());
        std::string name = PickOfferName(game, classId, usedNames);
        // Price and multiplier are copied from the quality's definition, so the hire later works
        // from the offer alone.
        offers.push_back({
            .classId = std::string(classId.Text()),
            .className = std::string(GetMercClassName(classId.Text())),
            .icon = std::string(GetMercClassIcon(classId.Text())),
            .name = std::move(name),
            .quality = std::string(definition.id.Text()),
            .cost = definition.recruitCostBase,
            .level = level,
            .outputMul = definition.outputMul,
        });
    }
    return offers;
}

void OpenTavernRecruitPopup(Game& game) {
    RunState& run = game.run;
    // Brings the stored count back in line with the roster itself.
    game.character.mercenaryCount = Count(game.character.hiredMercenaries);
    if (run.currentTavernRecruits.empty() || run.tavernRecruitCompleted) {
        run.currentTavernRecruits = GenerateTavernRecruits(game, TavernOfferCount);
        run.tavernRecruitCompleted = false;
    }
    run.tavernPopupOpen = true;
    game.shell.activeFooterPanel = FooterFeaturePanel::None;
}

bool TryHireTavernRecruit(Game& game, int recruitIndex) {
    RunState& run = game.run;
    if (!IsValidIndex(run.currentTavernRecruits, recruitIndex)) {
        return false;
    }
    // A copy, because the erase below would invalidate a reference, and the name is still needed
    // for the message.
    const MercRecruitOption offer = run.currentTavernRecruits[recruitIndex];
    // Gold is checked before space, so a player who lacks both is told about the gold. Having
    // exactly the cost is enough.
    if (run.runGold < offer.cost) {
        game.shell.footerMessage = "金币不足，无法招募。";
        return false;
    }
    if (IsMercenaryRosterFull(game)) {
        game.shell.footerMessage = "编制已满，无法继续招募。";
        return false;
    }
    run.runGold = SaturatingSubtract(run.runGold, offer.cost);
    AddMercenaryToRoster(game, offer);
    run.currentTavernRecruits.erase(run.currentTavernRecruits.begin() + recruitIndex);
    run.tavernPopupOpen = false;
    // The offers left over stay in the list, but this flag has the next opening replace them.
    run.tavernRecruitCompleted = true;
    game.shell.footerMessage = fmt::format("已招募佣兵【{}】。", offer.name);
    return true;
}

}  // namespace zuvazoved
