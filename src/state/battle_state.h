#pragma once

#include <array>
#include <deque>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "base/collections.h"
#include "base/combat_number.h"
#include "content/bosses.h"
#include "content/player_skills.h"
#include "state/buff.h"
#include "state/presentation.h"

namespace zuvazoved {

inline constexpr int MaxEnemySlots = 3;

/// An empty slot has no name and no maximum HP.
struct EnemySlot {
    std::string name;
    std::string icon = "💀";
    CreatureTag tag;
    CombatNumber maxHp;
    CombatNumber hp;
    CombatNumber shield;
    CombatNumber atk;
    CombatNumber def;
    int spd = 0;  ///< Only shown: it does not change the order of action.
    std::vector<EnemySkillId> skillIds;
};

/// What talents, passives and equipment remember within one battle.
struct BattleCounters {
    bool pendingManaOverloadBoost = false;
    bool pendingTalentManaBurstBoost = false;
    bool passiveLastStandUsed = false;
    bool passiveSwiftBladePrimed = false;
    bool passiveDivineInterventionUsed = false;
    bool combatUndyingUsed = false;
    bool talentChainKillBoost = false;

    CombatNumber combatHunterEyeAtkBonus;
    CombatNumber combatHunterEyeRaw;
    int combatOverchargePool = 0;
    int combatMultiHitCount = 0;
    int combatAdaptStacks = 0;
    int combatFuryStacks = 0;
    int combatComboStack = 0;
    int combatEquipmentComboStacks = 0;
    std::array<int, MaxEnemySlots> combatDeathMarkHits{};

    SkillName combatLastPlayerSkillName;
    SkillName combatMirrorLastSkillName;
    int combatMirrorSkillCounter = 0;
    bool resolvingMirrorSkill = false;
    bool resolvingEquipmentDoubleCast = false;
};

/// The figures of one finished round. Few rounds of a long battle fit the log, so they are put into words last.
struct QuickBattleRoundSummary {
    struct Enemy {
        std::string name;
        CombatNumber hp;
        CombatNumber maxHp;
        CombatNumber shield;
    };

    int turn = 0;
    CombatNumber playerDamage;
    CombatNumber enemyShieldAbsorb;
    CombatNumber enemyDamage;
    CombatNumber playerShieldAbsorb;
    std::vector<Enemy> enemies;  ///< The dead ones included; empty when none is left alive.
    std::string_view ending;
};

/// A quick battle writes one summary for each round in place of the log.
struct QuickBattleState {
    std::deque<QuickBattleRoundSummary> quickBattleRoundSummaries;
    CombatNumber quickBattlePlayerDamageThisRound;
    CombatNumber quickBattleEnemyDamageThisRound;
    CombatNumber quickBattleEnemyShieldAbsorbThisRound;
    CombatNumber quickBattlePlayerShieldAbsorbThisRound;
    int quickBattleSummaryTurn = 0;
    int quickBattleLastFlushedTurn = 0;
};

/// The battle against the current event's enemies. `ResetCombatState` derives it afresh; it is never saved.
struct BattleState {
    int combatTurn = 1;
    int remainingPlayerActions = 1;
    bool combatEnded = false;
    bool combatVictory = false;
    std::string combatRewardText;

    CombatNumber playerAtk;
    CombatNumber playerMatk;
    CombatNumber playerDef;
    int playerCrit = 0;
    int playerCritDmg = 0;
    int playerEnergyRegen = 0;
    BuffMap playerBuffs;
    IdArray<SkillName, int> playerCooldowns;
    OrderedMap<SkillName, SkillDef> playerSkillBook;  ///< With the upgrades applied.
    BattleCounters counters;

    /// A pool that only the group-heal scroll touches; each mercenary has hit points of its own.
    CombatNumber mercMaxHp = 140;
    CombatNumber mercHp = 140;

    std::array<EnemySlot, MaxEnemySlots> enemies;
    BuffMap enemyBuffs;  ///< Shared by all enemies.
    std::string enemyIntentText = "攻击";
    std::vector<BossMechanicDef> activeBossMechanics;  ///< Of the boss in slot 0.
    std::set<int> triggeredBossMechanics;

    bool quickBattleMode = false;
    QuickBattleState quickBattle;

    // For the combat page.
    int selectedActionIndex = -1;
    int selectedItemIndex = -1;
    std::vector<std::string> combatLog;
    std::vector<CombatFloatingTextEvent> pendingCombatFloatingTexts;
    std::vector<CombatSkillEffectEvent> pendingCombatSkillEffects;
    /// When the page first showed the fight's result, in real seconds since start-up; unset while the fight runs.
    std::optional<double> combatResultShownAt;

    bool IsWon() const { return combatEnded && combatVictory; }
    bool IsLost() const { return combatEnded && !combatVictory; }
};

}  // namespace zuvazoved
