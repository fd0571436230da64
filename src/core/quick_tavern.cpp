/*
 * Settles a tavern event by the stored mercenary preference: skip it, recruit automatically, or
 * open the normal recruiting choice. The automatic path spends the run's gold in a fixed order,
 * fallen mercenaries first and then at most one new hire from what remains. Each step that
 * succeeds adds a line to a report that becomes the footer message. Both paths that leave the
 * tavern advance before they save, so the save holds the next event.
 */
#include <fmt/core.h>

#include "base/text.h"
#include "core/event_results.h"
#include "core/floors.h"
#include "core/quick_select.h"
#include "core/save/run_save.h"
#include "rules/character/mercenary_roster.h"
#include "rules/character/tavern.h"

namespace zuvazoved {
namespace {

/// Pays for the offer and moves it to the roster. False when the roster has no room.
bool TryHireForQuickSelect(Game& game, int offerIndex, std::vector<std::string>& report) {
    if (IsMercenaryRosterFull(game)) {
        return false;
    }
    // Copied, because the entry is erased below while the report still needs its name and quality.
    const MercRecruitOption offer = game.run.currentTavernRecruits[offerIndex];
    // The price is not checked here; the index must come from FindBestQuickRecruitIndex, which
    // passes over offers above the current gold.
    game.run.runGold -= offer.cost;
    AddMercenaryToRoster(game, offer);
    game.run.currentTavernRecruits.erase(game.run.currentTavernRecruits.begin() + offerIndex);
    report.push_back(fmt::format("招募 {}（{}）", offer.name, GetMercQualityDisplayName(offer.quality)));
    return true;
}

}  // namespace

void ExecuteQuickTavernChoice(Game& game) {
    const QuickMercenaryPreference preference = game.quickSelect.quickMercenaryPreference;
    if (preference == "skip") {
        game.shell.footerMessage = "已按快选设置跳过佣兵酒馆。";
        AdvanceToNextEvent(game);
        SaveRunStateToDisk(game, false);
        game.host.Render();
    } else if (preference == "best") {
        ExecuteQuickTavernAutoRecruit(game);
    } else {
        HandleEventChoice(game, "tavern_recruit");
    }
}

void ExecuteQuickTavernAutoRecruit(Game& game) {
    std::vector<std::string> report;
    // Earlier mercenaries in the roster get their chance at the gold first.
    for (int index = 0; index < Count(game.character.hiredMercenaries); ++index) {
        if (TryReviveMercenaryForQuickSelect(game, index)) {
            report.push_back("复活 " + game.character.hiredMercenaries[index].name);
        }
    }
    // Offers already rolled for this tavern are kept; new ones are made only when there are none.
    if (game.run.currentTavernRecruits.empty()) {
        game.run.currentTavernRecruits = GenerateTavernRecruits(game, TavernOfferCount);
    }
    const int best = FindBestQuickRecruitIndex(game);
    if (best >= 0) {
        // With a full roster nothing is paid, and the report simply has no line for a hire.
        TryHireForQuickSelect(game, best, report);
    }

    game.run.tavernPopupOpen = false;
    game.character.mercenaryCount = Count(game.character.hiredMercenaries);
    game.shell.footerMessage = report.empty() ? "没有合适的佣兵可自动处理，已离开酒馆。"
                                              : fmt::format("佣兵酒馆快选完成：{}。", Join(report, "，"));
    AdvanceToNextEvent(game);
    SaveRunStateToDisk(game, false);
    game.host.Render();
}

bool TryReviveMercenaryForQuickSelect(Game& game, int index) {
    return TryReviveMercenary(game, index);
}

int FindBestQuickRecruitIndex(const Game& game) {
    const std::vector<MercRecruitOption>& offers = game.run.currentTavernRecruits;
    int best = -1;
    for (int index = 0; index < Count(offers); ++index) {
        const MercRecruitOption& offer = offers[index];
        if (offer.cost > game.run.runGold) {
            continue;
        }
        if (best < 0) {
            best = index;
            continue;
        }
        const int rank = GetMercQualityRank(offer.quality);
        const int bestRank = GetMercQualityRank(offers[best].quality);
        // Equal rank and level keep the earlier offer. For affordable offers of rank 2 level 5,
        // rank 2 level 7 and rank 3 level 1, the best moves from the first to the second to the
        // third.
        if (rank > bestRank || (rank == bestRank && offer.level > offers[best].level)) {
            best = index;
        }
    }
    return best;
}

}  // namespace zuvazoved
