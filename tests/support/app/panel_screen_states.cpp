/*
 * Puts the footer panels and the tavern popup into fixed states, mostly a plain one and a crowded
 * one for each. A state starts a run, opens its panel on the floor page and then writes bag, gear,
 * talents, points or mercenaries straight into the game. Values derived from these fields do not
 * follow by themselves, so the stats panels recalculate at the end. The world's game object must
 * have been started first.
 */
#include "support/app/panel_screen_states.h"

#include <string>

#include <fmt/core.h>

#include "content/talents.h"
#include "rules/character/bag.h"
#include "rules/character/mercenary_roster.h"
#include "rules/character/player_stats.h"
#include "support/app/screen_states.h"
#include "support/core/run_fixture.h"

namespace zuvazoved::test {

namespace {

CombatNumber Huge() {
    return CombatNumber::TryParse("1234" + std::string(181, '0')).value();
}

// Adds the long player name and a long footer message, the text that the crowded states share.
void Crowd(Game& game) {
    game.shell.playerDisplayName = LongPlayerName;
    game.shell.footerMessage =
        "已锁定【武器】，自动装备不会替换此栏。这是一条很长的反馈信息，检查它在面板下方是否仍然可见。";
}

// The page and panel are written after the run has started, so its setup cannot replace them.
// Returns the world's own game, which the callers go on changing.
Game& StartOnFloor(GameOnStage& world, FooterFeaturePanel panel) {
    Game& game = world.GetGame();
    StartRunWithClass(game, 0);
    game.shell.currentPage = ScreenPage::FloorEvent;
    game.shell.activeFooterPanel = panel;
    return game;
}

// Builds a piece without adding it to the game. Affixes alternate between stat and mechanic lines:
// for 4 they are crit 3, mechanic, crit 5, mechanic, and for 20 the last crit line reads 21.
EquipItem Piece(std::string id, std::string slot, std::string name, std::string rarity, int affixCount) {
    EquipItem piece{.id = std::move(id),
                    .slot = std::move(slot),
                    .rarity = std::move(rarity),
                    .icon = "⚔️",
                    .name = std::move(name),
                    .level = 12,
                    .enhanceLevel = 2};
    piece.baseStats.push_back({.statKey = "atk", .displayName = "攻击", .value = 18});
    piece.baseStats.push_back({.statKey = "matk", .displayName = "法强", .value = 9});
    for (int index = 0; index < affixCount; ++index) {
        piece.affixes.push_back(index % 2 == 0
                                    ? EquipAffixLine::Stat("crit", "暴击", 3 + index)
                                    : EquipAffixLine::Mechanic("暴击爆裂", "暴击时对全体敌人造成 30% 溅射伤害"));
    }
    return piece;
}

// The inventory holds the piece and the slot holds just its id, so both writes are needed and ids
// must be unique. The piece's slot text must name an existing slot.
void Wear(Game& game, const EquipItem& piece) {
    game.character.equipmentInventory.push_back(piece);
    game.character.equippedItemBySlot[EquipSlot::Find(piece.slot)] = piece.id;
}

// Sword and ring are worn and share a set; the helmet lies unworn in the inventory. The weapon
// slot ends up locked.
void WearAFewPieces(Game& game, int affixCount) {
    EquipItem sword = Piece("eq_40", "weapon", "破晓之刃", "orange", affixCount);
    // Set before Wear, which stores a copy; a later change to the local piece would not reach the
    // game.
    sword.setId = "狂战士套装: 反击额外触发+吸血10%";
    Wear(game, sword);
    EquipItem ring = Piece("eq_41", "ring", "猩红指环", "purple", affixCount);
    ring.setId = sword.setId;
    Wear(game, ring);
    game.character.equipmentInventory.push_back(Piece("eq_42", "helmet", "旅人头巾", "green", 1));
    game.character.lockedEquipSlots[EquipSlot("weapon")] = true;
}

MercRecruitOption Offer(std::string classId, std::string className, std::string icon, std::string name,
                        std::string quality, int cost, float outputMul) {
    return {.classId = std::move(classId),
            .className = std::move(className),
            .icon = std::move(icon),
            .name = std::move(name),
            .quality = std::move(quality),
            .cost = cost,
            .level = 7,
            .outputMul = outputMul};
}

// Cycles through the three kinds, so 7 hires give mage, vampire, priest, mage, vampire, priest,
// mage. The second one is marked dead afterwards, so count must be at least 2.
void HireSome(Game& game, int count, bool longNames) {
    const MercRecruitOption kinds[] = {
        Offer("mage", "法师", "🔮", longNames ? "星辰议会首席大法师·艾琳娜" : "艾琳", "orange", 0, 0.85f),
        Offer("vampire", "吸血鬼", "🧛", longNames ? "猩红典狱官·永夜之主" : "夜枭", "purple", 0, 0.75f),
        Offer("priest", "牧师", "✝️", longNames ? "圣光大教堂的守夜修女" : "修女", "blue", 0, 0.65f),
    };
    for (int index = 0; index < count; ++index) {
        AddMercenaryToRoster(game, kinds[index % 3]);
    }
    // The flag and the health are changed together, so the two never disagree.
    game.character.hiredMercenaries[1].alive = false;
    game.character.hiredMercenaries[1].currentHp = 0;
}

}  // namespace

void PrepareBagPanel(GameOnStage& world) {
    Game& game = StartOnFloor(world, FooterFeaturePanel::Bag);
    AddBagItem(game, ItemId("恢复药水"), 2);
    AddBagItem(game, ItemId("爆裂弹"), 1);
}

void PrepareCrowdedBagPanel(GameOnStage& world) {
    Game& game = StartOnFloor(world, FooterFeaturePanel::Bag);
    Crowd(game);
    for (const ItemId item : ItemId::All()) {
        AddBagItem(game, item, 999);
    }
}

void PrepareEquipmentPanel(GameOnStage& world) {
    WearAFewPieces(StartOnFloor(world, FooterFeaturePanel::Equipment), 2);
}

void PrepareCrowdedEquipmentPanel(GameOnStage& world) {
    Game& game = StartOnFloor(world, FooterFeaturePanel::Equipment);
    Crowd(game);
    WearAFewPieces(game, 20);
    // Together with the sword and the ring this makes four worn pieces, each with 20 affixes. The
    // slot name in the id keeps the two new ids apart.
    for (const char* slot : {"chest", "amulet"}) {
        Wear(game, Piece(fmt::format("eq_5{}", slot), slot, "远古泰坦的不朽壁垒", "orange", 20));
    }
    game.quickSelect.quickEquipPreference = QuickEquipPreference("discard");
}

void PrepareEquipmentComparison(GameOnStage& world) {
    Game& game = StartOnFloor(world, FooterFeaturePanel::Equipment);
    WearAFewPieces(game, 2);
    // Undoes the lock that WearAFewPieces has set on the weapon slot.
    game.character.lockedEquipSlots[EquipSlot("weapon")] = false;
    game.character.equipmentInventory.push_back(Piece("eq_60", "weapon", "霜语法杖", "purple", 1));
    // The new weapon is in the inventory but not worn; this id marks it as the drop to compare
    // with the worn sword.
    game.character.pendingEquipmentDropId = "eq_60";
}

// Differs from the plain comparison in that the weapon slot stays locked.
void PrepareCrowdedEquipmentComparison(GameOnStage& world) {
    Game& game = StartOnFloor(world, FooterFeaturePanel::Equipment);
    Crowd(game);
    WearAFewPieces(game, 20);
    game.character.equipmentInventory.push_back(Piece("eq_60", "weapon", "远古泰坦的不朽战斧", "orange", 20));
    game.character.pendingEquipmentDropId = "eq_60";
}

void PrepareTalentPanel(GameOnStage& world) {
    Game& game = StartOnFloor(world, FooterFeaturePanel::Talent);
    game.character.selectedTalents.push_back(HiddenTalents().front());
}

void PrepareCrowdedTalentPanel(GameOnStage& world) {
    Game& game = StartOnFloor(world, FooterFeaturePanel::Talent);
    Crowd(game);
    // Clears what the run may have started with, so the list holds exactly 90.
    game.character.selectedTalents.clear();
    for (std::size_t index = 0; index < 90; ++index) {
        const std::vector<TalentOption>& pool = index % 2 == 0 ? NormalTalentPool() : HiddenTalents();
        // Even indexes take from the normal pool, odd ones from the hidden pool. The step of 7
        // wraps at the pool's size: in a pool of 10, index 3 would take entry 21 % 10 = 1. Repeats
        // are possible.
        game.character.selectedTalents.push_back(pool[(index * 7) % pool.size()]);
    }
}

void PrepareAbilityPanel(GameOnStage& world) {
    Game& game = StartOnFloor(world, FooterFeaturePanel::Ability);
    game.character.SetSkillPoints(4);
    // Two points are pending on attack, not yet part of the spent ones.
    game.character.pendingAbilityPoints[StatKey("atk")] = 2;
}

void PrepareCrowdedAbilityPanel(GameOnStage& world) {
    Game& game = StartOnFloor(world, FooterFeaturePanel::Ability);
    Crowd(game);
    // The largest 32-bit signed value. Spent and pending points together come to 1,099,999,998,
    // which still fits in that type.
    game.character.SetSkillPoints(2'147'483'647);
    for (const StatKey key : StatKey::All()) {
        game.character.abilityPoints[key] = 999'999'999;
        game.character.pendingAbilityPoints[key] = 99'999'999;
    }
}

void PrepareStatsPanel(GameOnStage& world) {
    Game& game = StartOnFloor(world, FooterFeaturePanel::Stats);
    WearAFewPieces(game, 2);
    game.run.runFloor = 6;
    // Has to come after gear and floor are set, as those were written directly and the derived
    // stats would otherwise be stale.
    RecalculatePlayerStatsAfterTalentChange(game);
}

void PrepareCrowdedStatsPanel(GameOnStage& world) {
    Game& game = StartOnFloor(world, FooterFeaturePanel::Stats);
    Crowd(game);
    WearAFewPieces(game, 20);
    for (const StatKey key : StatKey::All()) {
        game.character.eventStatBonuses[key] = Huge();
    }
    // Replaces the positive bonus from the loop, so one stat shows a huge negative number.
    game.character.eventStatBonuses[StatKey("def")] = -Huge();
    for (std::size_t index = 0; index < 20; ++index) {
        // Steps through the pool by 3 and wraps at its end. These picks are added to what the run
        // already holds.
        game.character.selectedTalents.push_back(NormalTalentPool()[index * 3 % NormalTalentPool().size()]);
    }
    game.run.runFloor = 2'147'483'647;
    game.run.runLevel = 99;
    game.run.runGold = 2'147'483'647;
    RecalculatePlayerStatsAfterTalentChange(game);
}

void PrepareMercenaryPanel(GameOnStage& world) {
    Game& game = StartOnFloor(world, FooterFeaturePanel::Mercenary);
    // The second of the three is dead, so living and fallen mercenaries appear side by side.
    HireSome(game, 3, false);
    game.run.runGold = 300;
}

void PrepareCrowdedMercenaryPanel(GameOnStage& world) {
    Game& game = StartOnFloor(world, FooterFeaturePanel::Mercenary);
    Crowd(game);
    // Raised before hiring, so the extra places already count while the seven are added.
    game.character.accumulators.runExtraMercSlots = 2;
    HireSome(game, 7, true);
    for (MercenaryUnit& mercenary : game.character.hiredMercenaries) {
        mercenary.level = 99;
        mercenary.exp = 999;
        // The dead one keeps its health of 0, in line with its flag.
        if (mercenary.alive) {
            mercenary.currentHp = Huge();
        }
    }
    game.run.runGold = 2'147'483'647;
}

void PrepareTavernPopup(GameOnStage& world) {
    Game& game = StartOnFloor(world, FooterFeaturePanel::None);
    game.run.currentTavernRecruits = {
        Offer("mage", "法师", "🔮", "艾琳", "blue", 60, 0.65f),
        Offer("vampire", "吸血鬼", "🧛", "夜枭", "orange", 180, 0.85f),
        Offer("ranger", "游侠", "🏹", "风行者", "green", 40, 0.58f),
    };
    game.run.tavernPopupOpen = true;
    // 120 gold covers the offers at 60 and 40 but not the one at 180.
    game.run.runGold = 120;
}

// Gold stays at the 120 of the plain popup, so at 2,000,000,000 apiece none of the offers can be
// paid. The price still fits in a 32-bit int.
void PrepareCrowdedTavernPopup(GameOnStage& world) {
    PrepareTavernPopup(world);
    Game& game = world.GetGame();
    Crowd(game);
    for (MercRecruitOption& offer : game.run.currentTavernRecruits) {
        offer.name = "星辰议会首席大法师·艾琳娜";
        offer.cost = 2'000'000'000;
    }
    HireSome(game, 5, true);
}

}  // namespace zuvazoved::test
