#pragma once

#include <string>

#include <fmt/core.h>

#include "state/game.h"

// What the combat page animates after an action. A mercenary is named by its roster index, never by its place among
// those who fight: that place shifts when the one before it falls.
namespace zuvazoved {

inline constexpr int MaxPendingCombatFloatingTexts = 32;
inline constexpr int MaxPendingCombatSkillEffects = 32;

inline constexpr CombatTargetKey PlayerTargetKey{};

constexpr CombatTargetKey GetEnemyTargetKey(int enemyIndex) {
    return {CombatTargetKey::Side::Enemy, enemyIndex};
}

constexpr CombatTargetKey GetMercenaryTargetKey(int rosterIndex) {
    return {CombatTargetKey::Side::Mercenary, rosterIndex};
}

/// Nothing is queued during a quick battle or off the combat page.
inline bool IsCombatPresented(const Game& game) {
    return !game.battle.quickBattleMode && game.shell.currentPage == ScreenPage::Combat;
}

/// Ignores an empty text and a target that cannot exist. A full queue drops its oldest entry.
void QueueCombatFloatingText(Game& game, CombatTargetKey target, std::string value, FloatingTextKind kind);

/// Formats the text only when it will be shown.
template <typename... Args>
void QueueFloatingText(Game& game, CombatTargetKey target, FloatingTextKind kind,
                       fmt::format_string<const Args&...> format, const Args&... args) {
    if (IsCombatPresented(game)) {
        QueueCombatFloatingText(game, target, fmt::format(format, args...), kind);
    }
}

/// "-damage", in the style of a critical hit or of a plain one.
void QueueDamageFloatingText(Game& game, CombatTargetKey target, const CombatNumber& damage, bool isCrit);

// These three show only an amount above zero.
void QueueHealFloatingText(Game& game, CombatTargetKey target, const CombatNumber& gained);
void QueueShieldGainFloatingText(Game& game, CombatTargetKey target, const CombatNumber& gained);
void QueuePlayerEnergyFloatingText(Game& game, int amount);

void QueueAllActiveMercenaryFloatingTexts(Game& game, const std::string& value, FloatingTextKind kind);

/// No kind queues nothing. A full queue drops its oldest entry.
void QueueCombatSkillEffect(Game& game, CombatTargetKey target, SkillEffectKind kind);

/// On every living enemy when the skill targets them all, else on the first.
void QueueSkillEffectForEnemyTargets(Game& game, const SkillDef& skill, SkillEffectKind kind);
void QueueSkillEffectForAllActiveMercenaries(Game& game, SkillEffectKind kind);

bool HasPendingCombatPresentationForTarget(const Game& game, CombatTargetKey target);

/// Silent during a quick battle.
void PlayCombatHitCue(Game& game);

}  // namespace zuvazoved
