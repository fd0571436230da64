/*
 * Gathers what the screen should show of a battle: floating texts and skill effects wait in two
 * bounded lists in the battle state. The narrower functions build the text or choose the targets,
 * and all of them end in QueueCombatFloatingText or QueueCombatSkillEffect, where requests for an
 * unpresented battle or an impossible target are dropped. Nothing here changes HP, energy or
 * buffs.
 */
#include "rules/battle/presentation_queues.h"

#include <algorithm>

#include "rules/battle/enemy_slots.h"
#include "rules/character/mercenary_stats.h"

namespace zuvazoved {
namespace {

bool CanExist(const Game& game, CombatTargetKey target) {
    switch (target.side) {
        case CombatTargetKey::Side::Player:
            return true;
        case CombatTargetKey::Side::Enemy:
            // Only the range is tested, not whether the enemy lives. A killing blow queues its
            // number after HP has reached 0, and that text must still get through.
            return target.index >= 0 && target.index < MaxEnemySlots;
        case CombatTargetKey::Side::Mercenary:
            return IsValidIndex(game.character.hiredMercenaries, target.index);
    }
    // Reached only if the side holds a value outside the three cases.
    return false;
}

/// The fighting mercenaries whose flag says that they live, by roster index.
template <typename Action>
void ForEachActiveLivingMercenary(const Game& game, Action action) {
    for (const int rosterIndex : GetActiveCombatMercenaryIndexes(game)) {
        const auto& roster = game.character.hiredMercenaries;
        // Looks at the flag alone, whereas IsMercenaryAliveForCombat also wants HP above 0.
        if (IsValidIndex(roster, rosterIndex) && roster[rosterIndex].alive) {
            action(rosterIndex);
        }
    }
}

}  // namespace

void QueueCombatFloatingText(Game& game, CombatTargetKey target, std::string value, FloatingTextKind kind) {
    if (!IsCombatPresented(game) || value.empty() || !CanExist(game, target)) {
        return;
    }
    AppendKeepingLast(game.battle.pendingCombatFloatingTexts,
                      {.TargetKey = target, .Value = std::move(value), .Kind = kind ? kind : "damage"},
                      MaxPendingCombatFloatingTexts);
}

void QueueDamageFloatingText(Game& game, CombatTargetKey target, const CombatNumber& damage, bool isCrit) {
    // Zero is not filtered here as it is for healing, shields and energy.
    // ApplyMercenaryDamageToEnemyIndex, for one, returns before this call when nothing got
    // through.
    QueueFloatingText(game, target, isCrit ? FloatingTextKind("crit") : "damage", "-{}", damage);
}

void QueueHealFloatingText(Game& game, CombatTargetKey target, const CombatNumber& gained) {
    if (gained > 0) {
        QueueFloatingText(game, target, "heal", "+{}", gained);
    }
}

void QueueShieldGainFloatingText(Game& game, CombatTargetKey target, const CombatNumber& gained) {
    if (gained > 0) {
        QueueFloatingText(game, target, "shield", "盾 +{}", gained);
    }
}

void QueuePlayerEnergyFloatingText(Game& game, int amount) {
    if (amount > 0) {
        // Energy shares the kind "shield"; only the wording tells the two apart.
        QueueFloatingText(game, PlayerTargetKey, "shield", "能量 +{}", amount);
    }
}

// The text stays a reference here because every mercenary needs a copy of its own, which
// QueueCombatFloatingText then moves away.
void QueueAllActiveMercenaryFloatingTexts(Game& game, const std::string& value, FloatingTextKind kind) {
    if (!IsCombatPresented(game)) {
        return;
    }
    ForEachActiveLivingMercenary(
        game, [&](int rosterIndex) { QueueCombatFloatingText(game, GetMercenaryTargetKey(rosterIndex), value, kind); });
}

void QueueCombatSkillEffect(Game& game, CombatTargetKey target, SkillEffectKind kind) {
    // An empty kind drops the request, while a floating text would fall back to a default.
    if (!IsCombatPresented(game) || !kind || !CanExist(game, target)) {
        return;
    }
    AppendKeepingLast(game.battle.pendingCombatSkillEffects, {.TargetKey = target, .Kind = kind},
                      MaxPendingCombatSkillEffects);
}

void QueueSkillEffectForEnemyTargets(Game& game, const SkillDef& skill, SkillEffectKind kind) {
    if (!IsCombatPresented(game)) {
        return;
    }
    // Any value but "all" means a single target, and that is the first enemy alive at the moment
    // of the call.
    if (skill.Targets != "all") {
        if (const int first = GetFirstAliveEnemyIndex(game); first >= 0) {
            QueueCombatSkillEffect(game, GetEnemyTargetKey(first), kind);
        }
        return;
    }
    for (int index = 0; index < MaxEnemySlots; ++index) {
        if (IsEnemyAlive(game, index)) {
            QueueCombatSkillEffect(game, GetEnemyTargetKey(index), kind);
        }
    }
}

void QueueSkillEffectForAllActiveMercenaries(Game& game, SkillEffectKind kind) {
    if (!IsCombatPresented(game)) {
        return;
    }
    ForEachActiveLivingMercenary(
        game, [&](int rosterIndex) { QueueCombatSkillEffect(game, GetMercenaryTargetKey(rosterIndex), kind); });
}

bool HasPendingCombatPresentationForTarget(const Game& game, CombatTargetKey target) {
    const auto& texts = game.battle.pendingCombatFloatingTexts;
    const auto& effects = game.battle.pendingCombatSkillEffects;
    // One entry in either list is enough, whatever its kind.
    return std::ranges::any_of(texts, [&](const auto& text) { return text.TargetKey == target; }) ||
           std::ranges::any_of(effects, [&](const auto& effect) { return effect.TargetKey == target; });
}

void PlayCombatHitCue(Game& game) {
    // The sound depends on quick battle mode alone, not on IsCombatPresented, which governs the
    // two lists.
    if (!game.battle.quickBattleMode) {
        game.host.PlaySfx(SfxCue::CombatHit);
    }
}

}  // namespace zuvazoved
