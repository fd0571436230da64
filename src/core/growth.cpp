/*
 * Spends talent points on two permanent level tables in game.meta, one for growth entries and one
 * for talents, and pays them back on a reset. No record of payments is kept: a refund adds up the
 * cost of each stored level again with the formula that priced it, so changing a formula also
 * changes what old levels give back. A command first refuses a hardcore run, then checks cap,
 * points or refund, changes game.meta, writes it through ReportMetaSave and redraws. The talent
 * commands also reset the combat state before that redraw.
 */
#include "core/growth.h"

#include <cmath>

#include <fmt/core.h>

#include "base/saturating.h"
#include "core/save/meta_save.h"
#include "rules/battle/battle_setup.h"
#include "state/queries.h"

namespace zuvazoved {
namespace {

constexpr std::string_view GrowthHardcoreMessage = "硬核模式不使用局外永久强化。";
constexpr std::string_view EnhanceHardcoreMessage = "硬核模式不使用天赋强化。";

/// The level's cost, in the single precision that stored costs were always reckoned in.
int GetEnhanceCostAtLevel(int rank, int level) {
    // Both factors are triangular numbers. Rank 2 gives 2 * 3 / 2 = 3; going from level 1 to 2
    // gives 3 * (2 * 3 / 2) * 5 = 45, and the first level costs 15.
    float cost = static_cast<float>(rank) * static_cast<float>(rank + 1) / 2.0f;
    cost = cost * static_cast<float>(level + 1) * static_cast<float>(level + 2) / 2.0f * 5.0f;
    return SaturatingFloorToInt(cost);
}

/// Reports a change of the meta progress, or that it could not be written.
void ReportMetaSave(Game& game, const std::string& message) {
    // Callers change game.meta before they come here, because this writes what it holds. Nothing
    // here takes the change back when the write fails.
    game.shell.footerMessage = SaveMetaProgress(game).MessageOr(message);
}

void Reply(Game& game, std::string_view message) {
    game.shell.footerMessage = message;
    game.host.Render();
}

}  // namespace

int GetGrowthCost(int baseCost, int currentLevel) {
    // The first level costs exactly baseCost, and later ones grow by triangular numbers: with base
    // 10, levels 0, 1 and 2 cost 10, 30 and 60 to leave. Saturating steps hold a huge product at
    // the limit of int instead of letting it overflow.
    const int product = SaturatingMultiply(SaturatingMultiply(baseCost, SaturatingAdd(currentLevel, 1)),
                                           SaturatingAdd(currentLevel, 2));
    return SaturatingFloorToInt(static_cast<float>(product) / 2.0f);
}

int GetTotalGrowthRefund(const Game& game) {
    int refund = 0;
    for (const GrowthEntry& entry : GrowthTree()) {
        const int levels = std::min(GetStoredGrowthLevel(game, entry.Id), entry.MaxLevel);
        for (int level = 0; level < levels; ++level) {
            // `level` is the level before each purchase, as in UpgradeGrowth. Base 10 at stored
            // level 2 returns 10 + 30 = 40.
            Increase(refund, GetGrowthCost(entry.BaseCost, level));
        }
    }
    return refund;
}

void UpgradeGrowth(Game& game, std::string_view growthId) {
    if (game.shell.currentRunHardcoreMode) {
        Reply(game, GrowthHardcoreMessage);
        return;
    }
    const GrowthEntry* entry = FindGrowthEntry(growthId);
    if (!entry) {
        return;
    }
    const int level = GetStoredGrowthLevel(game, entry->Id);
    const int cost = GetGrowthCost(entry->BaseCost, level);
    // The cap is tested before the points, so a finished entry reports its cap even to a player
    // who has too few points.
    if (level >= entry->MaxLevel) {
        game.shell.footerMessage = fmt::format("【{}】已达强化上限。", entry->Name);
    } else if (game.meta.metaTalentPoints < cost) {
        game.shell.footerMessage = fmt::format("天赋点不足，无法升级【{}】。", entry->Name);
    } else {
        game.meta.metaTalentPoints -= cost;
        game.meta.metaGrowthLevels[entry->Id] = level + 1;
        ReportMetaSave(game, fmt::format("已升级【{}】到 Lv.{}。", entry->Name, level + 1));
    }
    game.host.Render();
}

void ResetAllGrowthLevels(Game& game) {
    if (game.shell.currentRunHardcoreMode) {
        Reply(game, GrowthHardcoreMessage);
        return;
    }
    // The refund is worked out from the stored levels, so it must be taken before they are cleared
    // below.
    const int refund = GetTotalGrowthRefund(game);
    if (refund <= 0) {
        Reply(game, "当前没有可重置的强化等级。");
        return;
    }
    Increase(game.meta.metaTalentPoints, refund);
    // Levels beyond a row's cap were never paid for: they are cleared without a refund.
    game.meta.metaGrowthLevels = {};
    ReportMetaSave(game, fmt::format("已重置全部强化，返还 {} 天赋点。", refund));
    game.host.Render();
}

int GetTalentRarityRank(std::string_view rarity) {
    // The rank follows the order in which TalentRarity lists its values. Unknown text gets 1 and
    // not 0, since rank 0 would make every level cost nothing.
    const TalentRarity found = TalentRarity::Find(rarity);
    return found ? found.Index() + 1 : 1;
}

int GetTalentEnhanceCost(const Game& game, const TalentOption& talent) {
    // A hardcore run prices each talent as if it had no enhancement, whatever level is stored.
    const int level = game.shell.currentRunHardcoreMode ? 0 : GetStoredTalentEnhanceLevel(game, talent);
    if (level >= MaxTalentEnhanceLevel) {
        return 0;
    }
    return GetEnhanceCostAtLevel(GetTalentRarityRank(talent.Rarity.Text()), level);
}

void AddTalentEnhanceEntries(std::vector<TalentOption>& entries, const std::vector<TalentOption>& source,
                             std::string_view rarity) {
    for (const TalentOption& talent : source) {
        if (rarity.empty() || talent.Rarity == rarity) {
            entries.push_back(talent);
        }
    }
}

std::vector<TalentOption> GetTalentEnhanceEntries(std::string_view rarity) {
    std::vector<TalentOption> entries;
    AddTalentEnhanceEntries(entries, HiddenTalents(), rarity);
    AddTalentEnhanceEntries(entries, NormalTalentPool(), rarity);
    return entries;
}

int GetTotalTalentEnhanceRefund(const Game& game) {
    int refund = 0;
    for (const TalentOption& talent : GetTalentEnhanceEntries("")) {
        const int rank = GetTalentRarityRank(talent.Rarity.Text());
        for (int level = 0; level < GetStoredTalentEnhanceLevel(game, talent); ++level) {
            // Uses the plain cost formula, because GetTalentEnhanceCost looks only at the current
            // level and at the hardcore flag. Rank 2 at level 2 returns 15 + 45 = 60.
            Increase(refund, GetEnhanceCostAtLevel(rank, level));
        }
    }
    return refund;
}

void EnhanceTalent(Game& game, const TalentOption& talent) {
    if (game.shell.currentRunHardcoreMode) {
        Reply(game, EnhanceHardcoreMessage);
        return;
    }
    const int level = GetStoredTalentEnhanceLevel(game, talent);
    const int cost = GetTalentEnhanceCost(game, talent);
    // This test must stay ahead of the points test: the cost is 0 at the highest level, so the
    // purchase would otherwise go through and store one level too many.
    if (level >= MaxTalentEnhanceLevel) {
        game.shell.footerMessage = fmt::format("【{}】已满级。", talent.Name);
    } else if (game.meta.metaTalentPoints < cost) {
        game.shell.footerMessage = fmt::format("天赋点不足，强化【{}】需要 {} 点。", talent.Name, cost);
    } else {
        game.meta.metaTalentPoints -= cost;
        game.meta.metaTalentEnhanceLevels[talent.Id] = level + 1;
        // Serves the message only. The first enhancement shows x1.5, the second x2.0.
        const float multiplier = 1.0f + 0.5f * static_cast<float>(level + 1);
        ReportMetaSave(game,
                       fmt::format("已强化【{}】至 +{}，效果倍率提升到 x{:.1f}。", talent.Name, level + 1, multiplier));
        // Runs after the new level is stored, so that a reset that reads the level finds the new
        // one.
        ResetCombatState(game, true);
    }
    game.host.Render();
}

void ResetAllTalentEnhances(Game& game) {
    if (game.shell.currentRunHardcoreMode) {
        Reply(game, EnhanceHardcoreMessage);
        return;
    }
    const int refund = GetTotalTalentEnhanceRefund(game);
    if (refund <= 0) {
        Reply(game, "当前没有可重置的天赋强化。");
        return;
    }
    Increase(game.meta.metaTalentPoints, refund);
    game.meta.metaTalentEnhanceLevels.clear();
    ReportMetaSave(game, fmt::format("已重置全部天赋强化，返还 {} 天赋点。", refund));
    ResetCombatState(game, true);
    game.host.Render();
}

}  // namespace zuvazoved
