/*
 * Builds a battle from the character and the current event. ResetCombatState runs the steps in a
 * fixed order: player stats, opening shield, enemies, turn values, clearing of the last battle's
 * memory, skill book and first log lines. Later steps read what earlier ones wrote, so they cannot
 * be moved freely. BeginBattle adds what belongs to a real entry into a fight on top of that
 * reset.
 */
#include "rules/battle/battle_setup.h"

#include <algorithm>

#include "rules/battle/buffs.h"
#include "rules/battle/combat_log.h"
#include "rules/battle/enemy_generation.h"
#include "rules/battle/enemy_turn.h"
#include "rules/battle/round.h"
#include "rules/battle/round_summary.h"
#include "rules/character/class_stats.h"
#include "rules/character/player_stats.h"
#include "rules/character/skill_upgrades.h"
#include "rules/character/stat_bonuses.h"
#include "state/queries.h"

namespace zuvazoved {
namespace {

/// A living player never falls to 0 by a refresh, and a fallen one stays there.
CombatNumber KeepHpWithin(const CombatNumber& oldHp, const CombatNumber& maxHp) {
    // Old HP of 80 under a new maximum of 50 becomes 50, and under a maximum of 0 it becomes 1.
    // Old HP of 0 stays 0.
    return oldHp > 0 ? Clamp(oldHp, 1, Max(1, maxHp)) : Clamp(oldHp, 0, Max(0, maxHp));
}

/// The final stats become the battle's, with full energy.
void CopyPlayerStats(Game& game, bool refillPlayerHp) {
    CharacterState& character = game.character;
    // Taken before the copy, which is free to overwrite it.
    const CombatNumber oldHp = character.playerHp;
    CopyFinalStatsToPlayer(game);
    character.playerHp = refillPlayerHp ? character.playerMaxHp : KeepHpWithin(oldHp, character.playerMaxHp);
    character.playerMp = character.playerMaxMp;
}

// Reads the maximum HP and playerMatk of the battle, so the stats must have been copied first.
// With 1000 HP, a talent share of 10 and playerMatk 200, both passives together give 100 + 60 + 30
// = 190.
CombatNumber GetBattleOpeningShield(const Game& game, const TalentStatBonus& talents) {
    const CharacterState& character = game.character;
    CombatNumber shield;
    if (talents.openingShieldPct > 0) {
        // A whole percentage, which single precision would leave a hair short of its value.
        shield = CombatNumber::ScalePrecisely(character.playerMaxHp, talents.openingShieldPct * 0.01);
    }
    if (HasPassive(game, "冰霜护甲")) {
        shield += game.battle.playerMatk * 0.3f;
    }
    if (HasPassive(game, "祝福光环")) {
        shield += game.battle.playerMatk * 0.15f;
    }
    return shield;
}

/// Everything that one battle remembers, back to how a battle starts.
void ClearBattleMemory(Game& game) {
    BattleState& battle = game.battle;
    battle.combatVictory = false;
    battle.combatEnded = false;
    battle.combatRewardText.clear();
    battle.combatResultShownAt.reset();
    // Also makes the undying revive available again.
    battle.counters = {};
    battle.combatLog.clear();
    battle.pendingCombatFloatingTexts.clear();
    battle.pendingCombatSkillEffects.clear();
    battle.playerBuffs.clear();
    battle.enemyBuffs.clear();
    // These buffs sit in the roster entries, outside the battle state, so clearing the two maps
    // above does not reach them.
    ClearMercenaryBuffs(game);
    battle.playerCooldowns = {};
}

void LogBattleStart(Game& game) {
    AddCombatLog(game, "已激活被动: {}", BuildPassiveSummary(game));
    AddCombatLog(game, "当前携带天赋: {}", BuildTalentSummary(game));
    AddCombatLog(game, "你 的当前职业为【{}】", GetSelectedClassOption(game).Name);
    AddCombatLog(game, "⚔️ 战斗开始");
    AddCombatLog(game, "➜ 第 {} 回合", game.battle.combatTurn);
}

const std::vector<SkillDef>& GetArchetypeSkillSet(const Game& game) {
    const ClassId id = GetCurrentPlayerClassId(game);
    const auto is = [id](std::initializer_list<ClassId> ids) { return std::ranges::find(ids, id) != ids.end(); };
    if (is({"priest", "archbishop", "inquisitor"})) {
        return PriestSkillSet();
    }
    // A character without a class fights with the ranger's skills.
    if (!game.character.HasClass() ||
        is({"ranger", "shadowblade", "beastmaster", "assassin", "phantomblade", "venomancer"})) {
        return RangerSkillSet();
    }
    if (is({"warrior", "berserker", "paladin", "vampire", "bloodlord"})) {
        return WarriorSkillSet();
    }
    // Catches the mage classes, the nighthexer and any class that no list above names.
    return MageSkillSet();
}

}  // namespace

void ResetCombatState(Game& game, bool refillPlayerHp) {
    BattleState& battle = game.battle;
    // The hunter's eye grows within one battle only, and the stats below would read what it gathered.
    battle.counters.combatHunterEyeAtkBonus = 0;
    battle.counters.combatHunterEyeRaw = 0;
    ApplyIronHeartFloorStackIfNeeded(game);

    const TalentStatBonus talents = GetTalentStatBonuses(game);
    CopyPlayerStats(game, refillPlayerHp);
    // Assigned, not added, so a shield left from an earlier battle does not carry over.
    game.character.playerShield = GetBattleOpeningShield(game, talents);
    battle.mercMaxHp = 140;
    battle.mercHp = battle.mercMaxHp;

    ApplyGeneratedEnemyStats(game);
    // Holds positions in the list of boss mechanics, so marks from an earlier boss would silence
    // one-time mechanics of the new one.
    battle.triggeredBossMechanics.clear();
    battle.combatTurn = 1;
    battle.remainingPlayerActions = GetPlayerActionsPerRound(talents.extraActionPerTurn);
    battle.enemyIntentText = PredictEnemyIntent(game);

    // Empties the combat log as well, which is why the opening lines are written at the very end.
    ClearBattleMemory(game);
    // Building only overwrites by name, so after a change of class the old archetype's skills
    // would remain.
    battle.playerSkillBook.clear();
    BuildPlayerSkillBook(game);
    ResetQuickBattleRoundTracking(game);
    LogBattleStart(game);
}

void BeginBattle(Game& game) {
    ResetCombatState(game, false);
    CharacterState& character = game.character;
    // Must follow the reset, which sets the shield afresh: 190 from the reset and 40 from events
    // make 230. Zeroing the event shield afterwards spends it on this one battle.
    character.playerShield += character.eventShield;
    character.eventShield = 0;
}

void BuildPlayerSkillBook(Game& game) {
    OrderedMap<SkillName, SkillDef>& book = game.battle.playerSkillBook;
    // Promotion skills come second and replace an archetype skill of the same name.
    for (const std::vector<SkillDef>* set : {&GetArchetypeSkillSet(game), &PromotionSkillSet()}) {
        for (const SkillDef& skill : *set) {
            book[skill.Name] = skill;
        }
    }
    // Has to come last, because the copies above would overwrite upgraded entries.
    ApplySkillUpgradesToBook(game);
}

}  // namespace zuvazoved
