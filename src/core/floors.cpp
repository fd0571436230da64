/*
 * Builds the list of events for a floor and moves the run along it. BuildDefaultFloorEvents mixes
 * fights with events from the pool, slips in the shop and the tavern and puts the boss last.
 * AdvanceToNextEvent steps currentEventIndex through that list; past its end MoveToNextFloor pays
 * the floor reward and builds the next list, and a talent pick may then take over the page. The
 * build reads runFloor, so the floor must be set first. InitializeFloorExploration starts a run's
 * exploration, and its forced reset also clears the character's gear, mercenaries and items.
 */
#include "core/floors.h"

#include <algorithm>

#include <fmt/core.h>

#include "base/saturating.h"
#include "core/save/run_save.h"
#include "core/talent_pick.h"
#include "core/talent_rolls.h"
#include "rules/battle/enemy_generation.h"
#include "rules/battle/victory_rewards.h"
#include "rules/character/bag.h"
#include "rules/character/equipment_drops.h"
#include "rules/character/mercenary_roster.h"
#include "rules/character/player_stats.h"
#include "state/queries.h"

namespace zuvazoved {
namespace {

// This chance and the shop's apply from floor 2 on; the first floor has both without a roll.
constexpr int TavernChancePercent = 35;
constexpr int ItemShopChancePercent = 50;
// The places include the tavern and the shop but not the boss. There are 5 on floors 1 to 5, 6 on
// floors 6 to 10, and one more for every five floors after that.
constexpr int EventPlacesBeforeBoss = 5;
constexpr int FloorsPerExtraPlace = 5;
constexpr int MinimumRegularEvents = 2;
// The chance is 10 + 3 × floor, up to 40: 16% on floor 2, and the cap is reached on floor 10.
constexpr int EliteChanceBasePercent = 10;
constexpr int EliteChancePercentPerFloor = 3;
constexpr int EliteChanceMaxPercent = 40;

// Gives 1 to 100, so a test of <= 35 passes in exactly 35% of cases.
int RollPercent(Game& game) {
    return game.random.Range(1, 101);
}

// The option keys tie these events to TryOpenFromEvent, which opens combat for fight_normal and
// fight_elite.
TowerEventData MakeFightEvent(bool elite) {
    if (elite) {
        return {.Id = "evt_combat_elite",
                .Name = "精英遭遇",
                .Icon = "💀",
                .Type = "combat",
                .Text = "强大的气息从前方涌来！",
                .Options = {{.Text = "迎战！", .Desc = "击败精英获得丰厚奖励", .Result = "fight_elite"}}};
    }
    return {.Id = "evt_combat_normal",
            .Name = "遭遇战",
            .Icon = "⚔️",
            .Type = "combat",
            .Text = "前方出现了怪物！",
            .Options = {{.Text = "迎战！", .Desc = "与怪物战斗", .Result = "fight_normal"}}};
}

TowerEventData MakeBossEvent(int floor) {
    return {.Id = "evt_boss",
            .Name = fmt::format("Boss: {}", GetBossTemplateForFloor(floor).Name),
            .Icon = "💀",
            .Type = "boss",
            .Text = "强大的敌人挡在了你的面前。",
            .Options = {{.Text = "决一死战！", .Desc = "进入 Boss 战斗", .Result = "fight_boss"}}};
}

TowerEventData MakeFountainEvent() {
    return {.Id = "evt_fountain",
            .Name = "治愈泉水",
            .Icon = "⛲",
            .Type = "heal",
            .Text = "Boss 房前涌出一眼温暖的泉水，正适合整备伤势。",
            .Options = {{.Text = "饮用泉水", .Desc = "恢复全部HP", .Result = "heal_full"},
                        {.Text = "装瓶带走", .Desc = "获得一瓶恢复药水", .Result = "heal_potion"}}};
}

std::vector<TowerEventData> DrawPoolEvents(Game& game, int floor, int count) {
    std::vector<TowerEventData> candidates;
    for (const TowerEventData& event : BuildTowerEventPool()) {
        // Fights are made separately, so combat events are left out of the pool. The first floor
        // leaves out danger events as well.
        if (event.Type != "combat" && (floor != 1 || event.Type != "danger")) {
            candidates.push_back(event);
        }
    }
    // Shuffling and then cutting the list picks events at random without taking one entry twice.
    // When the pool holds fewer than asked for, the floor simply gets fewer; a negative count
    // gives none.
    ShuffleTowerEvents(game, candidates);
    candidates.resize(std::min<std::size_t>(candidates.size(), static_cast<std::size_t>(std::max(0, count))));
    return candidates;
}

/// Never three of one kind in a row while the other kind has events left.
std::vector<TowerEventData> InterleaveFightsAndPoolEvents(Game& game, std::vector<TowerEventData> fights,
                                                          std::vector<TowerEventData> poolEvents) {
    std::vector<TowerEventData> placed;
    std::size_t nextFight = 0;
    std::size_t nextPool = 0;
    int fightsInRow = 0;
    int poolEventsInRow = 0;
    while (nextFight < fights.size() || nextPool < poolEvents.size()) {
        bool placeFight;
        // The two tests for a list that has run out come first; they keep the indexes in range,
        // and they may extend a row beyond two because nothing else is left to place.
        if (nextFight >= fights.size()) {
            placeFight = false;
        } else if (nextPool >= poolEvents.size()) {
            placeFight = true;
        } else if (fightsInRow >= 2) {
            placeFight = false;
        } else if (poolEventsInRow >= 2) {
            placeFight = true;
        } else {
            // Leans towards a change of kind. After one fight another has a 35% chance, after one
            // pool event a fight has 65%, and the very first place is even. A row of two was
            // already dealt with above, so the chance never matters there.
            const float fightChance = fightsInRow == 1 ? 0.35f : poolEventsInRow == 1 ? 0.65f : 0.5f;
            placeFight = game.random.Chance(fightChance);
        }
        if (placeFight) {
            placed.push_back(std::move(fights[nextFight++]));
            ++fightsInRow;
            poolEventsInRow = 0;
        } else {
            placed.push_back(std::move(poolEvents[nextPool++]));
            ++poolEventsInRow;
            fightsInRow = 0;
        }
    }
    return placed;
}

// Drops the shop's stock along with the open flags, so the goods of one shop do not carry over to
// the next. The tavern's recruits are not touched; callers that want them gone clear them
// themselves.
void CloseEventOverlays(RunState& run) {
    run.tavernPopupOpen = false;
    run.tavernRecruitCompleted = false;
    run.itemShopOpen = false;
    run.currentItemShopItems.clear();
    run.itemShopSoldOut.clear();
}

/// The floor reward and the new floor's events. The floor is recorded for the leaderboard as soon as it is reached.
void MoveToNextFloor(Game& game) {
    RunState& run = game.run;
    // The floor is raised first, since the leaderboard call and the building of the new events
    // both come after it and concern the new floor.
    Increase(run.runFloor);
    game.host.RecordLeaderboardFloorReached();
    run.currentEventIndex = 0;
    Increase(run.runExp, FloorRewardExp);
    Increase(run.runGold, FloorRewardGold);
    run.floorEvents = BuildDefaultFloorEvents(game);
}

void ResetFloorPlayForNewRun(Game& game) {
    RunState& run = game.run;
    CharacterState& character = game.character;
    character.promoted = false;
    run.runFloor = 1;
    run.runLevel = 1;
    run.runGold = RunStartGold;
    character.runSkillPoints = character.availableSkillPoints;
    character.promotedClassId = {};
    run.promotionPopupOpen = false;
    character.mercenaryCount = 0;
    character.accumulators = {};
    character.hiredMercenaries.clear();
    run.currentTavernRecruits.clear();
    CloseEventOverlays(run);
    character.equipmentInventory.clear();
    character.equippedItemBySlot = {};
    character.lockedEquipSlots = {};
    character.pendingEquipmentDropId.clear();
    // Ids may start from 1 again because the inventory, the equipped slots and the pending drop
    // have just been emptied.
    character.equipIdCounter = 1;
    character.disabledTalentNames.clear();
    // The order matters: this clears the item counts, so running it after the talent rewards would
    // wipe the items they gave. For the same reason the gold and the mercenaries are reset further
    // up, before a talent adds to them.
    InitializeRunItems(game);
    ApplyRunStartTalentRewards(game);
    // The stat bonuses and the waiting shield that events gave belong to the old run and end with
    // it.
    character.eventStatBonuses = {};
    character.eventShield = {};
}

}  // namespace

std::vector<TowerEventData> BuildDefaultFloorEvents(Game& game) {
    const int floor = game.run.runFloor;
    const bool firstFloor = floor == 1;

    bool hasTavern = true;
    bool hasItemShop = true;
    // The first floor makes neither roll, so its tavern and shop are certain.
    if (!firstFloor) {
        hasTavern = RollPercent(game) <= TavernChancePercent;
        hasItemShop = RollPercent(game) <= ItemShopChancePercent;
    }

    // Integer division makes the extra places come in steps. On floor 6 there are 5 + 1 = 6; with
    // both tavern and shop 4 regular events remain, split into 2 fights and 2 pool events.
    const int places = SaturatingAdd(EventPlacesBeforeBoss, (floor - 1) / FloorsPerExtraPlace);
    const int regularCount =
        firstFloor ? 2 : std::max(MinimumRegularEvents, places - int{hasTavern} - int{hasItemShop});
    // Half of the regular events, rounded down, are fights: on floor 2 with tavern and shop, 3
    // regular events give 1 fight and 2 from the pool.
    const int fightCount = firstFloor ? 1 : std::max(1, regularCount / 2);
    const int poolCount = std::max(0, regularCount - fightCount);

    std::vector<TowerEventData> fights;
    // Saturating arithmetic keeps a very high floor from overflowing before the cap is applied.
    const int eliteChance =
        std::min(SaturatingAdd(SaturatingMultiply(EliteChancePercentPerFloor, floor), EliteChanceBasePercent),
                 EliteChanceMaxPercent);
    for (int fight = 0; fight < fightCount; ++fight) {
        // The first floor never has an elite, and the short circuit means that it makes no roll
        // for one.
        fights.push_back(MakeFightEvent(!firstFloor && RollPercent(game) <= eliteChance));
    }
    std::vector<TowerEventData> poolEvents = DrawPoolEvents(game, floor, poolCount);

    std::vector<TowerEventData> events = InterleaveFightsAndPoolEvents(game, std::move(fights), std::move(poolEvents));
    // Inserted after the interleaving, the shop and the tavern can land anywhere, also between two
    // fights or at the very start.
    if (hasItemShop) {
        InsertTowerEventRandomly(game, events, CreateItemShopEvent());
    }
    if (hasTavern) {
        InsertTowerEventRandomly(game, events, CreateTavernEvent());
    }
    // The fountain and the boss are appended after the random insertions, so nothing can slip in
    // between or behind them.
    if (firstFloor) {
        events.push_back(MakeFountainEvent());
    }
    events.push_back(MakeBossEvent(floor));
    return events;
}

void ShuffleTowerEvents(Game& game, std::vector<TowerEventData>& events) {
    game.random.Shuffle(events);
}

void InsertTowerEventRandomly(Game& game, std::vector<TowerEventData>& events, TowerEventData event) {
    // With 3 events the position is 0 to 3, where 3 means after the last one. An empty list gives
    // 0.
    const int position = game.random.Range(0, std::max(1, Count(events) + 1));
    events.insert(events.begin() + std::clamp(position, 0, Count(events)), std::move(event));
}

// The two services leave the event current, so both can be used in one visit; the last option,
// with the key nothing, finishes it.
TowerEventData CreateTavernEvent() {
    return {.Id = "evt_tavern",
            .Name = "佣兵酒馆",
            .Icon = "🍺",
            .Type = "tavern",
            .Text = "一间喧闹的酒馆，各路佣兵在此等待雇主。",
            .Options = {{.Text = "🍺 招募佣兵", .Desc = "浏览并招募新佣兵", .Result = "tavern_recruit"},
                        {.Text = "💚 复活佣兵", .Desc = "花费金币复活阵亡佣兵", .Result = "tavern_revive"},
                        {.Text = "离开酒馆", .Desc = "", .Result = "nothing"}}};
}

void InitializeFloorExploration(Game& game, bool forceReset) {
    // Runs before the early return, so a run whose exploration is already set up still gets its
    // startup talents, and the stats are worked out again when some were added.
    if (EnsureEnteredRunHasStartupTalents(game)) {
        RecalculatePlayerStatsAfterTalentChange(game);
    }
    RunState& run = game.run;
    if (run.explorationInitialized && !forceReset) {
        return;
    }
    run.explorationInitialized = true;
    if (forceReset) {
        // Without a forced reset, gold, gear and items stay, while experience and the event list
        // still start afresh below.
        ResetFloorPlayForNewRun(game);
    }
    run.runExp = 0;
    // A floor or level below 1 is raised to 1 before the events are built from it.
    run.runFloor = std::max(1, run.runFloor);
    run.runLevel = std::max(1, run.runLevel);
    run.currentEventIndex = 0;
    run.floorEvents = BuildDefaultFloorEvents(game);
}

void InitializeRunItems(Game& game) {
    // Empties all item counts, not just the potions, so anything granted earlier is lost. The bag
    // count is then taken anew from what is left.
    game.character.combatItemCounts.clear();
    game.character.combatItemCounts[ItemId("恢复药水").Text()] = RunStartPotionCount;
    game.character.runBagCount = GetTotalItemCount(game);
}

void ApplyRunStartTalentRewards(Game& game) {
    // A copy: a reward may change the run, and the list must not move under the walk.
    const SelectedTalents talents = game.character.selectedTalents;
    for (const TalentOption& talent : talents) {
        ApplyImmediateTalentReward(game, talent);
    }
    // Counted once more after the rewards, as talents may have added items.
    game.character.runBagCount = GetTotalItemCount(game);
}

// A talent with another PassiveId gives nothing at once.
void ApplyImmediateTalentReward(Game& game, const TalentOption& talent) {
    const float boost = GetTalentBoost(game, talent);
    if (talent.PassiveId == "init_gold") {
        // A boost of 1.5 gives 150 gold, rounded down to a whole number.
        Increase(game.run.runGold, SaturatingFloorToInt(boost * 100.0f));
    } else if (talent.PassiveId == "init_potion") {
        // A boost of 1.5 gives 3 items; one of 0.4 would round down to 0, so the minimum of 1
        // applies. Each item is picked on its own, so they can differ.
        const int potions = std::max(1, SaturatingFloorToInt(2.0f * boost));
        for (int potion = 0; potion < potions; ++potion) {
            const ItemId item = PickCombatRewardItem(game);
            AddBagItem(game, item);
        }
    } else if (talent.PassiveId == "init_orange_merc") {
        AddInitialOrangeMercenary(game);
    }
}

void AdvanceToNextEvent(Game& game) {
    RunState& run = game.run;
    // A dropped piece that awaits a decision comes before everything else. No card is stored and
    // the index stays, so the event is not finished yet; the equipment panel opens instead.
    if (GetPendingEquipmentDrop(game)) {
        run.pendingEventResultMessage.clear();
        game.shell.currentPage = ScreenPage::FloorEvent;
        game.shell.activeFooterPanel = FooterFeaturePanel::Equipment;
        return;
    }
    if (run.deferEventAdvanceForResult) {
        const std::string& footer = game.shell.footerMessage;
        // The footer written by the caller becomes the text of the card. An empty footer gets a
        // fixed sentence, because an empty message would mean that no card is waiting.
        run.pendingEventResultMessage = footer.empty() ? "已完成事件操作。" : footer;
        return;
    }
    run.pendingEventResultMessage.clear();
    CloseEventOverlays(run);
    Increase(run.currentEventIndex);
    if (run.currentEventIndex < Count(run.floorEvents)) {
        return;
    }
    MoveToNextFloor(game);
    // The floor has already been raised here, so the finished one is runFloor - 1.
    game.shell.footerMessage = fmt::format("第 {} 层探索完成，进入第 {} 层。", run.runFloor - 1, run.runFloor);
    // Comes after the footer is set, since a talent pick that starts puts its own message there.
    // Saving and redrawing are left to the caller.
    TryBeginFloorTalentPick(game);
}

// Meant to be called before the floor is raised: on floor 4 it announces floor 5.
std::string BuildNextFloorMessage(const Game& game) {
    return fmt::format("已进入第 {} 层。", SaturatingAdd(game.run.runFloor, 1));
}

// Leaves the floor whatever events remain on it. The save comes after the talent pick is set up,
// so it stores the state that the redraw shows.
void AdvanceToNextFloorFromCompletion(Game& game, const std::string& message) {
    RunState& run = game.run;
    CloseEventOverlays(run);
    run.currentTavernRecruits.clear();
    game.shell.activeFooterPanel = FooterFeaturePanel::None;
    game.shell.quickSelectSettingsOpen = false;
    MoveToNextFloor(game);
    game.shell.footerMessage = message;
    TryBeginFloorTalentPick(game);
    SaveRunStateToDisk(game, false);
    game.host.Render();
}

// While a card waits, the event's effect has already been applied, so the next index is saved and
// loading cannot grant it twice. At index 3 it saves 4; on the last event the result equals the
// length of the list.
int GetEventIndexToSave(const Game& game) {
    const RunState& run = game.run;
    return run.pendingEventResultMessage.empty() ? run.currentEventIndex : SaturatingAdd(run.currentEventIndex, 1);
}

bool TryBeginFloorTalentPick(Game& game) {
    RunState& run = game.run;
    if (!ShouldPickFloorTalent(game, run.runFloor)) {
        return false;
    }
    run.floorTalentPickActive = true;
    run.floorTalentPickFloor = run.runFloor;
    // Candidates left from an earlier pick must go before this floor's pick is resolved.
    ClearTalentCandidates(game);
    // True here means that there is nothing to choose, so the page stays as it is and the caller's
    // footer message remains.
    if (TryResolveEmptyTalentPickState(game, false)) {
        return false;
    }
    ShellState& shell = game.shell;
    shell.activeFooterPanel = FooterFeaturePanel::None;
    shell.quickSelectSettingsOpen = false;
    shell.reincarnateConfirmOpen = false;
    shell.currentPage = ScreenPage::Talent;
    shell.footerMessage = fmt::format("第 {} 层触发天赋觉醒，选择一个天赋后继续探索。", run.runFloor);
    return true;
}

}  // namespace zuvazoved
