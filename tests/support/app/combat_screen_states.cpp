/*
 * Puts the combat page into fixed states by writing the game's fields directly instead of playing
 * a fight. The typical and the crowded fight are the two bases: the lost fight builds on the
 * first, the won fight and the queued hits on the second. The world's game object must have been
 * started before any state is prepared.
 */
#include "support/app/combat_screen_states.h"

#include <string>

#include <fmt/core.h>

#include "core/navigation.h"
#include "rules/battle/presentation_queues.h"
#include "rules/character/bag.h"
#include "rules/character/skill_lists.h"
#include "support/app/screen_states.h"
#include "support/core/run_fixture.h"

namespace zuvazoved::test {

namespace {

// 1234 followed by 181 zeros, 185 digits in all. No built-in integer literal can hold it, so it is
// parsed from text.
CombatNumber Huge() {
    return CombatNumber::TryParse("1234" + std::string(181, '0')).value();
}

// Current and maximum health are set together, so the enemy stands at full health. Its other
// fields, such as the shield, are left alone; the slot must exist.
void SetEnemy(Game& game, int slot, std::string name, const CombatNumber& hp, const CombatNumber& atk) {
    EnemySlot& enemy = game.battle.enemies[static_cast<std::size_t>(slot)];
    enemy.name = std::move(name);
    enemy.maxHp = enemy.hp = hp;
    enemy.atk = atk;
}

// Appends to the roster, so the order of hiring decides the index by which a mercenary is targeted
// later.
void Hire(Game& game, std::string_view classId, std::string name, std::string quality, int level) {
    MercenaryUnit& mercenary = game.character.hiredMercenaries.emplace_back();
    mercenary.classId = classId;
    mercenary.name = std::move(name);
    mercenary.icon = classId == "vampire" ? "🧛" : "🗡️";
    mercenary.quality = std::move(quality);
    mercenary.level = level;
    mercenary.currentHp = 999'999'999;
}

}  // namespace

void PrepareTypicalCombat(GameOnStage& world) {
    Game& game = world.GetGame();
    StartRunWithClass(game, 0);
    TryNavigate(game, ScreenPage::Combat);
}

void PrepareCrowdedCombat(GameOnStage& world) {
    Game& game = world.GetGame();
    game.shell.playerDisplayName = LongPlayerName;
    StartRunWithClass(game, 1);
    // Every slot of the bar holds a skill.
    const std::vector<SkillEntry>& skills = GetCurrentActiveSkills(game);
    // Stops at the shorter of the two lists: with three skills and four slots, the fourth slot
    // would keep what it had.
    for (std::size_t slot = 0; slot < skills.size() && slot < game.character.equippedSkills.size(); ++slot) {
        game.character.unlockedSkillNames.insert(skills[slot].Name);
        game.character.equippedSkills[slot] = skills[slot].Name;
    }
    Hire(game, "vampire", "猩红典狱官", "orange", 99);
    Hire(game, "assassin", "毒影师", "purple", 12);
    // The floor's boss, with two reinforcements beside it.
    game.run.currentEventIndex = static_cast<int>(game.run.floorEvents.size()) - 1;
    TryNavigate(game, ScreenPage::Combat);
    // Enemies, health and attack values are written after the page has been entered, so nothing
    // done on entry can replace them.
    SetEnemy(game, 0, "死灵之王·艾尔文", Huge(), Huge());
    game.battle.enemies[0].shield = Huge();
    SetEnemy(game, 1, "远古泰坦·奥罗斯", 987'654'321, 123'456'789);
    SetEnemy(game, 2, "精英烈焰师", 123'456'789, 99'999);
    game.character.playerHp = game.character.playerMaxHp = 123'456'789;
    game.battle.playerAtk = Huge();
    game.battle.playerMatk = 987'654'321;
    game.battle.playerDef = Huge();
    for (const CombatItem& item : BuildAllConsumableItems(game)) {
        AddBagItem(game, item.Name, 99);
    }
    game.battle.combatTurn = 99;
    // These rows are plain text and independent of the turn counter, which stands at 99 while the
    // log holds 40 rounds.
    for (int round = 1; round <= 40; ++round) {
        game.battle.combatLog.push_back(fmt::format(
            "第 {} 回合：你造成 123456789 伤害，敌方造成 98765 伤害；死灵之王·艾尔文 受到 4321 点燃烧伤害", round));
    }
}

// Only the health drops to 0; names, maximum health and the long log stay, so the outcome is shown
// over the crowded page.
void PrepareWonCombat(GameOnStage& world) {
    PrepareCrowdedCombat(world);
    for (EnemySlot& enemy : world.GetGame().battle.enemies) {
        enemy.hp = 0;
    }
}

void PrepareLostCombat(GameOnStage& world) {
    PrepareTypicalCombat(world);
    world.GetGame().character.playerHp = 0;
}

// Relies on the crowded fight for its targets: the enemy slots and mercenaries 0 and 1.
void PrepareCombatHits(GameOnStage& world) {
    PrepareCrowdedCombat(world);
    Game& game = world.GetGame();
    // Indexed by enemy slot, so MaxEnemySlots must not exceed these three entries.
    const SkillEffectKind enemyKinds[] = {"fire", "lightning", "frost"};
    for (int slot = 0; slot < MaxEnemySlots; ++slot) {
        QueueCombatSkillEffect(game, GetEnemyTargetKey(slot), enemyKinds[slot]);
        // The last argument is true for slot 0 alone, which makes that hit the crit.
        QueueDamageFloatingText(game, GetEnemyTargetKey(slot), CombatNumber(123'456'789), slot == 0);
    }
    // A second number on slot 0 puts two texts on the same card at once.
    QueueDamageFloatingText(game, GetEnemyTargetKey(0), CombatNumber(4321), false);
    QueueCombatSkillEffect(game, PlayerTargetKey, "shield");
    QueueHealFloatingText(game, PlayerTargetKey, CombatNumber(5000));
    QueueCombatSkillEffect(game, GetMercenaryTargetKey(0), "blood");
    QueueShieldGainFloatingText(game, GetMercenaryTargetKey(0), CombatNumber(800));
    QueueCombatFloatingText(game, GetMercenaryTargetKey(1), "闪避", "dodge");
}

// Advances in 15 small steps, 15/60 = 0.25 seconds, rather than one jump, so effects pass through
// the frames in between.
void AnimateIntoEffects(GameOnStage& world) {
    for (int frame = 0; frame < 15; ++frame) {
        world.stage.Animate(1.0f / 60);
    }
}

}  // namespace zuvazoved::test
