/*
 * Turns the state of the player and the hired mercenaries into targets, both for skills that help
 * and for enemies that strike. The pickers look at the player first, then walk the active roster
 * indexes and pass over the fallen, so ties and fallbacks follow that order. What comes out is a
 * small handle, a player flag or a roster index, which the accessors at the end turn into a key, a
 * name, HP or buffs. Those accessors do not check the index, so an empty pick must be caught with
 * IsValid first.
 */
#include "rules/battle/ally_targets.h"

#include <optional>

#include "rules/battle/mercenary_turn.h"
#include "rules/battle/presentation_queues.h"
#include "rules/character/mercenary_stats.h"
#include "rules/character/player_stats.h"
#include "state/queries.h"

namespace zuvazoved {
namespace {

// One weight shared by several classes. Rows with fewer than nine ids are padded with empty views,
// which is why a lookup must refuse an empty class id.
struct AggroRule {
    std::array<std::string_view, 9> classIds;
    int weight = 0;
};

// Weights are relative, not percentages: a warrior beside one priest draws 50 of 65 attacks on
// average. No id stands in two rows, so the order of the rows does not matter.
constexpr AggroRule AggroRules[] = {
    {{"warrior", "berserker", "paladin"}, 50},
    {{"ranger", "beastmaster", "shadowblade"}, 25},
    {{"priest", "archbishop", "inquisitor"}, 15},
    {{"mage", "archmage", "chronomancer", "assassin", "phantomblade", "venomancer", "vampire", "bloodlord",
      "nighthexer"},
     20},
};

bool IsPlayerAlive(const Game& game) {
    return game.character.playerHp > 0;
}

// Null for an index outside the roster. The pointer leads into the roster itself, so it must not
// be kept across a change of that list.
const MercenaryUnit* FindMercenary(const Game& game, int rosterIndex) {
    const auto& roster = game.character.hiredMercenaries;
    return IsValidIndex(roster, rosterIndex) ? &roster[rosterIndex] : nullptr;
}

bool IsMercenaryIndexAlive(const Game& game, int rosterIndex) {
    const MercenaryUnit* merc = FindMercenary(game, rosterIndex);
    return merc && IsMercenaryAliveForCombat(*merc);
}

/// Nothing for a class that the table does not know: its stats decide.
std::optional<int> FindClassAggroWeight(std::string_view classId) {
    // An empty id would equal the padding of the first row and come back as 50.
    if (classId.empty()) {
        return std::nullopt;
    }
    for (const AggroRule& rule : AggroRules) {
        if (std::ranges::find(rule.classIds, classId) != rule.classIds.end()) {
            return rule.weight;
        }
    }
    return std::nullopt;
}

/// Works the stats out only for a class that the table does not know: they are costly, and asked at every attack.
int GetAggroWeight(std::string_view classId, auto&& getStats) {
    const std::optional<int> weight = FindClassAggroWeight(classId);
    // The callback runs only on a miss. The callee then repeats the lookup, misses as well and
    // goes on to the stats.
    return weight ? *weight : GetCombatAggroWeightForClass(classId, getStats());
}

CombatNumber ClampedMercenaryHp(const Game& game, const MercenaryUnit& merc) {
    return Clamp(merc.currentHp, 0, GetMercenaryMaxHp(game, merc));
}

}  // namespace

int GetCombatAggroWeightForClass(std::string_view classId, const BaseStats& stats) {
    if (const std::optional<int> weight = FindClassAggroWeight(classId)) {
        return *weight;
    }
    // Defence is asked first, so Def 12 with Atk 30 gives 40, not 25.
    if (stats.Def >= 12) {
        return 40;
    }
    return stats.Atk >= 20 ? 25 : 20;
}

bool IsCombatAllyTargetAlive(const Game& game, CombatAllyTarget target) {
    if (!target.IsValid()) {
        return false;
    }
    return target.IsPlayer ? IsPlayerAlive(game) : IsMercenaryIndexAlive(game, target.MercenaryRosterIndex);
}

// "party_single" yields at most one ally, "party" the player and the active mercenaries, and any
// other value just the player. The list is empty when none of those lives.
std::vector<CombatAllyTarget> GetPlayerSkillAllyTargets(const Game& game, const SkillDef& skill) {
    std::vector<CombatAllyTarget> targets;
    if (skill.Targets == "party_single") {
        if (const CombatAllyTarget lowest = PickLowestHealthAllyTarget(game); lowest.IsValid()) {
            targets.push_back(lowest);
        }
        return targets;
    }
    if (IsPlayerAlive(game)) {
        targets.push_back(CombatAllyTarget::Player());
    }
    if (skill.Targets == "party") {
        for (const int index : GetActiveCombatMercenaryIndexes(game)) {
            if (IsMercenaryIndexAlive(game, index)) {
                targets.push_back(CombatAllyTarget::Mercenary(index));
            }
        }
    }
    return targets;
}

CombatAllyTarget PickFirstAliveAllyTarget(const Game& game) {
    if (IsPlayerAlive(game)) {
        return CombatAllyTarget::Player();
    }
    for (const int index : GetActiveCombatMercenaryIndexes(game)) {
        if (IsMercenaryIndexAlive(game, index)) {
            return CombatAllyTarget::Mercenary(index);
        }
    }
    return {};
}

// Cross-multiplies the shares: with the player at 50/100 and a mercenary at 30/80, 30 * 100 = 3000
// is below 50 * 80 = 4000, so the mercenary wins. At 40/80 both sides are 4000 and the player
// stays.
CombatAllyTarget PickLowestHealthAllyTarget(const Game& game) {
    CombatAllyTarget best = IsPlayerAlive(game) ? CombatAllyTarget::Player() : CombatAllyTarget();
    // With a fallen player these two values go unread, because the first living mercenary replaces
    // an invalid pick without a comparison.
    CombatNumber bestHp = game.character.playerHp;
    CombatNumber bestMax = Max(1, game.character.playerMaxHp);
    for (const int index : GetActiveCombatMercenaryIndexes(game)) {
        if (!IsMercenaryIndexAlive(game, index)) {
            continue;
        }
        const MercenaryUnit& merc = game.character.hiredMercenaries[index];
        const CombatNumber max = GetMercenaryMaxHp(game, merc);
        const CombatNumber current = ClampedMercenaryHp(game, merc);
        // A strictly lower share of the maximum, compared without dividing.
        if (!best.IsValid() || current * bestMax < bestHp * max) {
            best = CombatAllyTarget::Mercenary(index);
            // HP and maximum must move together with the pick, or the next ally would be measured
            // against a mixed share.
            bestHp = current;
            bestMax = max;
        }
    }
    return best;
}

// Lays the weights end to end and finds the stretch that the roll falls in. With a player of 50
// and a mercenary of 15, rolls 0 to 49 hit the player and 50 to 64 the mercenary.
CombatAllyTarget PickEnemyAllyTarget(Game& game) {
    const int playerWeight = IsPlayerAlive(game) ? GetAggroWeight(GetCurrentPlayerClassId(game).Text(),
                                                                  [&] { return GetSelectedClassBaseStats(game); })
                                                 : 0;
    int total = playerWeight;
    // Remembers the weights of the first pass, so the second need not work out stats again.
    BoundedList<std::pair<int, int>, MaxBattleMercenaries> mercenaryWeights;
    for (const int index : GetActiveCombatMercenaryIndexes(game)) {
        if (IsMercenaryIndexAlive(game, index)) {
            const MercenaryUnit& merc = game.character.hiredMercenaries[index];
            const int weight = GetAggroWeight(merc.classId, [&] { return GetMercenaryFinalStats(game, merc); });
            mercenaryWeights.push_back({index, weight});
            total += weight;
        }
    }
    // Every living fighter weighs more than 0, so this means that nobody stands. No random number
    // is drawn then.
    if (total <= 0) {
        return {};
    }
    int roll = game.random.Range(0, total);
    if (roll < playerWeight) {
        return CombatAllyTarget::Player();
    }
    roll -= playerWeight;
    for (const auto& [index, weight] : mercenaryWeights) {
        if (roll < weight) {
            return CombatAllyTarget::Mercenary(index);
        }
        roll -= weight;
    }
    // Reached only by a roll that is not below the total.
    return PickFirstAliveAllyTarget(game);
}

void QueueSkillEffectForAllyTarget(Game& game, CombatAllyTarget target, SkillEffectKind kind) {
    if (target.IsValid()) {
        QueueCombatSkillEffect(game, GetAllyTargetKey(target), kind);
    }
}

CombatTargetKey GetAllyTargetKey(CombatAllyTarget target) {
    return target.IsPlayer ? PlayerTargetKey : GetMercenaryTargetKey(target.MercenaryRosterIndex);
}

// Both branches are made views explicitly, so no temporary string arises that the result would
// outlive.
std::string_view GetAllyTargetName(const Game& game, CombatAllyTarget target) {
    return target.IsPlayer ? std::string_view("你")
                           : std::string_view(game.character.hiredMercenaries[target.MercenaryRosterIndex].name);
}

// The stored value as it is, without the clamping that the lowest-health pick applies to
// mercenaries.
CombatNumber GetAllyTargetCurrentHp(const Game& game, CombatAllyTarget target) {
    return target.IsPlayer ? game.character.playerHp
                           : game.character.hiredMercenaries[target.MercenaryRosterIndex].currentHp;
}

CombatNumber GetAllyTargetMaxHp(const Game& game, CombatAllyTarget target) {
    return target.IsPlayer ? Max(1, game.character.playerMaxHp)
                           : GetMercenaryMaxHp(game, game.character.hiredMercenaries[target.MercenaryRosterIndex]);
}

// A live reference: changes land in the battle state for the player, but in the roster entry for a
// mercenary.
BuffMap& GetAllyTargetBuffs(Game& game, CombatAllyTarget target) {
    return target.IsPlayer ? game.battle.playerBuffs
                           : game.character.hiredMercenaries[target.MercenaryRosterIndex].buffs;
}

}  // namespace zuvazoved
