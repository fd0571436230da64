/*
 * Pays out a won battle. The kind of encounter selects the base values; rolls, talents and the
 * floor turn them into gold, experience and a drop chance, and each amount is credited as soon as
 * it is known. One experience total, already adjusted by talents, goes in full to the player and
 * again to each living mercenary. Gold is rolled before the drop, and the item is drawn only when
 * the drop roll hits, so moving a roll changes the results after it. The summary text is joined
 * last, from the amounts already paid.
 */
#include "rules/battle/victory_rewards.h"

#include <algorithm>

#include "base/saturating.h"
#include "base/text.h"
#include "content/items.h"
#include "rules/battle/enemy_slots.h"
#include "rules/character/bag.h"
#include "rules/character/experience.h"
#include "rules/character/mercenary_stats.h"
#include "state/queries.h"

namespace zuvazoved {
namespace {

struct EncounterReward {
    int goldBase = 0;  ///< The roll spreads from 80 % to 120 % of it; a boss rolls its own range.
    int expBase = 0;
    int dropChance = 0;  ///< In percent.
};

EncounterReward GetEncounterReward(EncounterKind kind) {
    switch (kind) {
        case EncounterKind::Boss:
            return {.expBase = 25, .dropChance = 70};
        case EncounterKind::Elite:
            return {.goldBase = 30, .expBase = 15, .dropChance = 45};
        case EncounterKind::Normal:
            break;
    }
    return {.goldBase = 10, .expBase = 10, .dropChance = 25};
}

// The upper bound of `Range` is exclusive, hence the + 1. A base of 10 gives 8 to 12 and a base of
// 30 gives 24 to 36; a boss ignores the base and gives 78 to 102.
int RollGold(Game& game, EncounterKind kind, int goldBase) {
    if (kind == EncounterKind::Boss) {
        return game.random.Range(48, 73) + 30;
    }
    const float base = static_cast<float>(goldBase);
    return game.random.Range(SaturatingFloorToInt(base * 0.8f), SaturatingFloorToInt(base * 1.2f) + 1);
}

float GetGoldFactor(const Game& game) {
    float factor = 1;
    if (HasSelectedTalentPassive(game, "gold_15pct")) {
        factor = 1 + GetSelectedTalentBoostByPassive(game, "gold_15pct") * 0.15f;
    }
    // The two talents add up instead of multiplying: with a boost of 1 each, the factor is 1 +
    // 0.15 + 0.3 = 1.45.
    if (HasSelectedTalentPassive(game, "gold_30pct")) {
        factor += GetSelectedTalentBoostByPassive(game, "gold_30pct") * 0.3f;
    }
    return factor;
}

int GetDropChance(const Game& game, int encounterChance) {
    int chance = HasSelectedTalentPassive(game, "item_magnet") ? 100 : encounterChance;
    // Scavenger adds ten points per boost, even on top of the magnet's 100. A chance above 100
    // does no harm, since the roll ends at 100.
    if (HasSelectedTalentPassive(game, "scavenger")) {
        Increase(chance, SaturatingFloorToInt(GetSelectedTalentBoostByPassive(game, "scavenger") * 10));
    }
    return chance;
}

/// No item when the roll misses.
ItemId RollItemDrop(Game& game, int chance) {
    const int roll = game.random.Range(1, 101);
    if (roll > chance) {
        return {};
    }
    const ItemId item = PickCombatRewardItem(game);
    AddBagItem(game, item);
    return item;
}

void CountDamageEscalateWin(Game& game) {
    if (!HasSelectedTalentPassive(game, "dmg_escalate")) {
        return;
    }
    int& wins = game.character.accumulators.runDamageEscalateWins;
    // Integer division raises the cap in steps of five floors: floor 12 gives 12 / 5 * 5 + 30 =
    // 40. A count that is above the cap of the current floor is cut down to it.
    const int cap = SaturatingAdd(std::max(0, game.run.runFloor) / 5 * 5, 30);
    wins = std::min(cap, SaturatingAdd(wins, 1));
}

/// Returns whether the mercenary rose in level.
bool GrantMercenaryExp(const Game& game, MercenaryUnit& mercenary, int amount) {
    mercenary.level = std::max(1, mercenary.level);
    // Has to be read before the level changes, because the rise in maximum health is measured
    // against it.
    const CombatNumber hpBefore = GetMercenaryMaxHp(game, mercenary);
    mercenary.exp = SaturatingAdd(amount, std::max(0, mercenary.exp));
    const int levelBefore = mercenary.level;
    int need = SaturatingAdd(SaturatingMultiply(mercenary.level, 5), 10);
    // One grant can pay for several levels. At level 1 with 40 experience, 15 go to level 2 and 20
    // to level 3, and 5 are kept towards the 25 needed next.
    while (mercenary.exp >= need && mercenary.level < INT32_MAX) {
        mercenary.exp -= need;
        ++mercenary.level;
        need = SaturatingAdd(SaturatingMultiply(mercenary.level, 5), 10);
    }
    if (mercenary.level == levelBefore) {
        return false;
    }
    const CombatNumber hpAfter = GetMercenaryMaxHp(game, mercenary);
    const CombatNumber current = Clamp(mercenary.currentHp, 0, hpAfter);
    // Current health rises by as much as the maximum, so the missing amount stays the same: 60 of
    // 100 becomes 80 of 120. At 0 it stays 0, so a level never revives.
    mercenary.currentHp = current > 0 ? Min(hpAfter, current + Max(0, hpAfter - hpBefore)) : CombatNumber(0);
    return true;
}

}  // namespace

std::string ApplyCombatVictoryRewards(Game& game) {
    const EncounterKind kind = GetCurrentEncounterKind(game);
    const EncounterReward reward = GetEncounterReward(kind);

    const int goldRoll = RollGold(game, kind, reward.goldBase);
    const int gold = std::max(0, SaturatingFloorToInt(GetGoldFactor(game) * static_cast<float>(goldRoll)));
    Increase(game.run.runGold, gold);

    // A normal fight on floor 3 is worth 10 + 2 * 3 = 16 before talents.
    const int exp =
        GetTalentAdjustedExpGain(game, SaturatingAdd(reward.expBase, SaturatingMultiply(2, game.run.runFloor)));
    const LevelUps levelUps = AddRunExp(game, exp);
    const std::vector<std::string> mercenaryLines = AddMercExp(game, exp);
    const ItemId item = RollItemDrop(game, GetDropChance(game, reward.dropChance));
    CountDamageEscalateWin(game);

    std::vector<std::string> parts{fmt::format("{} 金币", gold), fmt::format("+{} 经验", exp)};
    if (levelUps.levels > 0) {
        // Must run before the mercenary lines are appended, while the last part is still the
        // player's experience.
        parts.back() += fmt::format("，升级至 Lv.{}", game.run.runLevel);
    }
    parts.insert(parts.end(), mercenaryLines.begin(), mercenaryLines.end());
    if (item) {
        parts.push_back(fmt::format("{} x1", item));
    }
    if (levelUps.levels > 0) {
        parts.push_back(fmt::format("+{} 技能点", levelUps.skillPoints));
    }
    return Join(parts, "，");
}

std::vector<std::string> AddMercExp(Game& game, int amount) {
    std::vector<std::string> lines;
    if (amount <= 0) {
        return lines;
    }
    for (MercenaryUnit& mercenary : game.character.hiredMercenaries) {
        if (mercenary.alive && GrantMercenaryExp(game, mercenary, amount)) {
            lines.push_back(fmt::format("🗡️ {} 升级至 Lv.{}", mercenary.name, mercenary.level));
        }
    }
    return lines;
}

ItemId PickCombatRewardItem(Game& game) {
    const std::vector<ItemDrop>& drops = ItemDropTable();
    int totalWeight = 0;
    for (const ItemDrop& drop : drops) {
        Increase(totalWeight, drop.Weight);
    }
    // Weights of 5, 3 and 2 give a roll from 1 to 10. A roll of 6 passes the first sum, 5, and
    // stops at the second, 8.
    const int roll = game.random.Range(1, SaturatingAdd(totalWeight, 1));
    int sum = 0;
    for (const ItemDrop& drop : drops) {
        Increase(sum, drop.Weight);
        if (sum >= roll) {
            return drop.Name;
        }
    }
    // Reached only if no running sum meets the roll, as when all weights are 0. The table must not
    // be empty.
    return drops.back().Name;
}

}  // namespace zuvazoved
