/*
 * Keeps timed effects in buff maps: one for the player, one shared by the whole enemy side and one
 * in each mercenary. ApplyBuff adds or merges an entry; at the end of a round the ticks deal burn
 * and poison damage and then let SpendBuffTurn age the entry. The ticks walk a copy of the ids and
 * look each one up again, because dealing damage or spending a turn may change the map.
 */
#include "rules/battle/buffs.h"

#include <algorithm>
#include <cmath>

#include "base/saturating.h"
#include "rules/battle/ally_damage.h"
#include "rules/battle/combat_log.h"
#include "rules/battle/enemy_damage.h"
#include "rules/battle/enemy_slots.h"
#include "rules/battle/equipment_effects.h"
#include "rules/character/equipment_tables.h"
#include "rules/character/mercenary_stats.h"
#include "state/queries.h"

namespace zuvazoved {
namespace {

constexpr BuffId Debuffs[] = {"burn",    "poison", "armor_break",  "slow",  "stun",
                              "silence", "hunted", "death_marked", "weaken"};

// Reapplying one of these adds its stacks to those already there; for other effects the higher
// count holds.
bool IsStackableBuff(BuffId id) {
    return id == "poison" || id == "burn" || id == "armor_break";
}

// Tells the holder by the address of the map, so pass the map that lives in the game state: a copy
// would be named as an ally.
std::string_view DescribeHolder(const Game& game, const BuffMap& target) {
    if (&target == &game.battle.playerBuffs) {
        return "你";
    }
    return &target == &game.battle.enemyBuffs ? "敌人" : "友方";
}

/// A set makes the enemies' burn or poison hit harder.
CombatNumber ApplyEnemyDamageOverTimeSet(const Game& game, BuffId id, CombatNumber damage) {
    // Each set boosts only its own effect, so wearing the inferno set leaves poison ticks
    // unchanged.
    const bool boosted = (id == "burn" && HasActivePrototypeSet(game, InfernoSetName)) ||
                         (id == "poison" && HasActivePrototypeSet(game, VenomSetName));
    return boosted ? Max(1, damage * 1.4f) : damage;
}

}  // namespace

bool IsDebuff(BuffId id) {
    return std::ranges::find(Debuffs, id) != std::end(Debuffs);
}

bool IsDamageOverTime(BuffId id) {
    return id == "burn" || id == "poison";
}

CombatNumber GetDamageOverTimeTick(const BuffState& buff) {
    // A source stat of 200 with a coefficient of 0.1 and 3 stacks gives 60. A coefficient of zero
    // still deals 1.
    return Max(1, (buff.SourceStat * buff.DmgCoeff) * std::max(1, buff.Stacks));
}

std::vector<BuffId> ListBuffIds(const BuffMap& buffs) {
    std::vector<BuffId> ids;
    ids.reserve(buffs.size());
    for (const auto& [id, buff] : buffs) {
        ids.push_back(id);
    }
    return ids;
}

void SpendBuffTurn(BuffMap& buffs, BuffId id) {
    BuffState* buff = buffs.find(id);
    if (!buff) {
        return;
    }
    // The last turn erases the entry, so Turns never rests at zero: a burn of 3 turns ticks three
    // times and is gone after the third.
    if (buff->Turns <= 1) {
        buffs.erase(id);
    } else {
        --buff->Turns;
    }
}

void ApplyBuff(Game& game, BuffMap& target, BuffId id, int turns, int stacks, float dotCoeff, CombatNumber sourceStat) {
    if (!id) {
        return;
    }
    turns = std::max(1, turns);
    // Only control put on the enemies is lengthened. This comes before the merge, so the longer
    // duration is what competes with the turns still left.
    if (&target == &game.battle.enemyBuffs && (id == "stun" || id == "slow") &&
        HasSelectedTalentPassive(game, "stun_extend")) {
        Increase(turns, SaturatingFloorToInt(GetSelectedTalentBoostByPassive(game, "stun_extend")));
    }
    stacks = std::max(1, stacks);

    BuffState* existing = target.find(id);
    if (!existing) {
        existing = &(
            target[id] = {.Id = id, .Turns = turns, .Stacks = stacks, .DmgCoeff = dotCoeff, .SourceStat = sourceStat});
    } else {
        existing->Turns = std::max(existing->Turns, turns);
        // Poison with 3 stacks that receives 2 more has 5. A slow with 3 that receives 2 stays at
        // 3.
        existing->Stacks =
            IsStackableBuff(id) ? SaturatingAdd(existing->Stacks, stacks) : std::max(existing->Stacks, stacks);
        // Coefficient and stat are replaced together, so a tick never pairs the strength of one
        // source with the stat of another.
        if (dotCoeff > 0) {
            existing->DmgCoeff = dotCoeff;
            existing->SourceStat = std::move(sourceStat);
        }
    }
    AddCombatLog(game, "✨ {} 获得效果【{}】({}回合)", DescribeHolder(game, target), id, existing->Turns);
}

void TickPlayerBuffs(Game& game) {
    BuffMap& buffs = game.battle.playerBuffs;
    for (const BuffId id : ListBuffIds(buffs)) {
        const BuffState* buff = buffs.find(id);
        if (!buff) {
            continue;
        }
        if (IsDamageOverTime(id)) {
            // Computed before the damage is dealt, since `buff` points into a map that the damage
            // may change.
            const CombatNumber damage = GetDamageOverTimeTick(*buff);
            ApplyDamageToPlayer(game, damage, false, -1);
            AddCombatLog(game, "☠️ 你 受到 {} 持续伤害 {}", id, damage);
        }
        SpendBuffTurn(buffs, id);
    }
}

void TickMercenaryBuffsForAllActive(Game& game) {
    for (const int rosterIndex : GetActiveCombatMercenaryIndexes(game)) {
        if (IsValidIndex(game.character.hiredMercenaries, rosterIndex)) {
            TickMercenaryBuffs(game, rosterIndex);
        }
    }
}

void TickEnemyBuffs(Game& game) {
    BuffMap& buffs = game.battle.enemyBuffs;
    for (const BuffId id : ListBuffIds(buffs)) {
        const BuffState* buff = buffs.find(id);
        if (!buff) {
            continue;
        }
        if (IsDamageOverTime(id)) {
            const CombatNumber damage = ApplyEnemyDamageOverTimeSet(game, id, GetDamageOverTimeTick(*buff));
            ApplyDamageToEnemy(game, damage, false);
            AddCombatLog(game, "☠️ 敌人 受到 {} 持续伤害 {}", id, damage);
            if (id == "burn") {
                // Looked up after the tick's damage, so the source is the first enemy still alive
                // then. The roll is drawn on every burn tick, whatever comes of the spread.
                const int source = GetFirstAliveEnemyIndex(game);
                const float roll = game.random.Value();
                TrySpreadEquipmentBurn(game, source, damage, roll);
            }
        }
        SpendBuffTurn(buffs, id);
    }
}

void ClearMercenaryBuffs(Game& game) {
    for (MercenaryUnit& mercenary : game.character.hiredMercenaries) {
        mercenary.buffs.clear();
        mercenary.currentShield = 0;
    }
}

}  // namespace zuvazoved
