/*
 * Holds the table of named screen states and brings a freshly started game into any one of them.
 * Each entry writes its values straight into the game's state instead of playing up to that point,
 * and some add a step for after the redraw. The helpers above the table are meant to be combined:
 * one sets progress between runs, another starts a run, another stretches names and numbers, and
 * the page is usually chosen last. PrepareScreenState runs an entry in a fixed order: start,
 * prepare, clear the log, render, then the optional later step.
 */
#include "support/app/screen_states.h"

#include <algorithm>
#include <array>

#include "content/events.h"
#include "content/growth.h"
#include "content/talents.h"
#include "core/item_shop.h"
#include "core/talent_rolls.h"
#include "rules/character/skill_lists.h"
#include "support/app/combat_screen_states.h"
#include "support/app/gate_screen_states.h"
#include "support/app/panel_screen_states.h"
#include "support/core/populated_run.h"
#include "support/core/run_fixture.h"

namespace zuvazoved::test {

namespace {

// Leaves the game on the main menu as Start left it. The gate and leaderboard entries use it
// because all their work happens after the redraw.
void Nothing(GameOnStage&) {}

/// Every growth item at its highest level, every talent enhanced twice, and far more points than anyone earns.
void MaxOutMetaProgress(Game& game) {
    for (const GrowthEntry& entry : GrowthTree()) {
        game.meta.metaGrowthLevels[entry.Id] = entry.MaxLevel;
    }
    // The list holds pointers because an initializer list cannot hold references, and this way
    // neither pool is copied.
    for (const std::vector<TalentOption>* pool : {&HiddenTalents(), &NormalTalentPool()}) {
        for (const TalentOption& talent : *pool) {
            game.meta.metaTalentEnhanceLevels[std::string(talent.Id)] = MaxTalentEnhanceLevel;
        }
    }
    // These values lie 483,647 below the largest 32-bit signed integer, so a small sum on top of
    // them still fits.
    game.meta.metaTalentPoints = 2'147'000'000;
    game.meta.metaBestFloor = 2'147'000'000;
    game.meta.metaTotalRuns = 2'147'000'000;
}

// Gives a modest amount of progress. Growth items not named here keep the level they had after the
// start.
void SomeMetaProgress(Game& game) {
    game.meta.metaBestFloor = 9;
    game.meta.metaTotalRuns = 4;
    game.meta.metaTalentPoints = 42;
    game.meta.metaGrowthLevels[GrowthId::Find("g_hp")] = 3;
    game.meta.metaGrowthLevels[GrowthId::Find("g_atk")] = 1;
    game.meta.metaGrowthLevels[GrowthId::Find("g_mythic_w")] = 2;
}

// Only records the page. Nothing is drawn until PrepareScreenState renders.
void OnPage(GameOnStage& world, ScreenPage page) {
    world.GetGame().shell.currentPage = page;
}

// Touches only the shell's texts, so it also serves pages shown outside a run, such as the main
// city.
void Crowd(Game& game) {
    game.shell.playerDisplayName = LongPlayerName;
    game.shell.footerMessage =
        "已切换到【超神级】天赋。这是一条很长很长的反馈信息，用来检查页脚在最长的时候是否仍能完整显示。";
}

/// The run at its most crowded: twenty talents, a huge life, a full purse and the longest name.
void CrowdRun(Game& game) {
    // Call this after the run has started, so that the HP, floor, level and gold written here are
    // the ones that remain.
    Crowd(game);
    for (const TalentOption& talent : NormalTalentPool()) {
        // Talents the run already holds count towards the twenty: a run that starts with 3 takes
        // 17 more. The loop also ends when the pool runs out.
        if (Count(game.character.selectedTalents) == 20) {
            break;
        }
        // Talents tied to a class are left out whichever class is being played, and a name already
        // selected is not added twice.
        if (!talent.ClassReq && !IsTalentAlreadySelected(game, talent.Name)) {
            game.character.selectedTalents.push_back(talent);
        }
    }
    // 1234 followed by 181 zeros has 185 digits, which is 1.234e184, the value that HugeNumberText
    // spells out. Change the two together.
    game.character.playerMaxHp = CombatNumber::Parse("1234" + std::string(181, '0'));
    game.character.playerHp = game.character.playerMaxHp;
    game.run.runFloor = 9999;
    game.run.runLevel = 999;
    game.run.runGold = 2'147'483'647;
}

/// A warrior's run on the floor-event page.
Game& OnFloorEvent(GameOnStage& world) {
    // The page is set after the run starts, so it wins over whatever page the start chose.
    // Returning the game lets an entry go on to change the same run.
    Game& game = world.GetGame();
    StartRunWithClass(game, 0);
    game.shell.currentPage = ScreenPage::FloorEvent;
    return game;
}

// Fills in the result figures without any reincarnation taking place. They agree with each other:
// floor 12 is below the best floor 15, and 59 points are 42 plus the gain of 17. The ad prompt
// entries use it too, as the page beneath their prompt.
void OnReincarnateResult(GameOnStage& world) {
    ShellState& shell = world.GetGame().shell;
    shell.reincarnateResultFloor = 12;
    shell.reincarnateResultTalentPointGain = 17;
    shell.reincarnateResultBestFloor = 15;
    shell.reincarnateResultTotalRuns = 6;
    shell.reincarnateResultTalentPoints = 59;
    OnPage(world, ScreenPage::ReincarnateResult);
}

// The fields follow the order of ScreenState: name, prepare, afterRender, waitsWithoutControls,
// cutToFit. An entry that sets a later field must therefore spell out those before it, as the full
// leaderboard does with false. The lambdas have to stay without captures, since only then do they
// convert to the plain function pointers the struct holds.
constexpr auto States = std::to_array<ScreenState>({
    {"title_first_start", Nothing},
    {"title_with_saves",
     [](GameOnStage& world) {
         Game& game = world.GetGame();
         SomeMetaProgress(game);
         StartRunWithClass(game, 1);
         game.run.runFloor = 12;
         // Both saves are empty JSON objects. They show that a file is there but hold nothing of
         // the run set up above.
         game.files.Write("zuvazoved_run_save.json", "{}");
         game.files.Write("zuvazoved_hardcore_run_save.json", "{}");
         game.meta.metaHardcoreBestFloor = 5;
         // Set after StartRunWithClass, so that the main menu is what gets drawn whatever page the
         // start of a run chose.
         game.shell.currentPage = ScreenPage::MainMenu;
     }},
    {"main_city",
     [](GameOnStage& world) {
         SomeMetaProgress(world.GetGame());
         OnPage(world, ScreenPage::MainCity);
     }},
    {"main_city_crowded",
     [](GameOnStage& world) {
         MaxOutMetaProgress(world.GetGame());
         Crowd(world.GetGame());
         OnPage(world, ScreenPage::MainCity);
     }},
    {"main_city_hardcore",
     [](GameOnStage& world) {
         SomeMetaProgress(world.GetGame());
         world.GetGame().shell.currentRunHardcoreMode = true;
         world.GetGame().meta.metaHardcoreBestFloor = 3;
         OnPage(world, ScreenPage::MainCity);
     }},
    {"growth",
     [](GameOnStage& world) {
         SomeMetaProgress(world.GetGame());
         OnPage(world, ScreenPage::Growth);
     }},
    {"growth_crowded",
     [](GameOnStage& world) {
         MaxOutMetaProgress(world.GetGame());
         Crowd(world.GetGame());
         // Has to follow MaxOutMetaProgress, which would overwrite it. This one item then stands
         // at level 19 among items at their maximum.
         world.GetGame().meta.metaGrowthLevels[GrowthId::Find("g_hp")] = 19;
         OnPage(world, ScreenPage::Growth);
     }},
    {"talent_enhance",
     [](GameOnStage& world) {
         SomeMetaProgress(world.GetGame());
         world.GetGame().meta.metaTalentEnhanceLevels[std::string(NormalTalentPool().front().Id)] = 1;
         OnPage(world, ScreenPage::TalentEnhance);
     }},
    {"talent_enhance_crowded",
     [](GameOnStage& world) {
         MaxOutMetaProgress(world.GetGame());
         Crowd(world.GetGame());
         // The same rarity that Crowd's footer message names, so the page and the message agree.
         world.GetGame().shell.currentTalentEnhanceRarity = TalentRarity::Find("超神级");
         OnPage(world, ScreenPage::TalentEnhance);
     }},
    {"reincarnate_result", OnReincarnateResult},
    {"reincarnate_result_crowded",
     [](GameOnStage& world) {
         ShellState& shell = world.GetGame().shell;
         Crowd(world.GetGame());
         // All five figures take the largest 32-bit signed value, so each row has to fit ten
         // digits at once.
         shell.reincarnateResultFloor = 2'147'483'647;
         shell.reincarnateResultTalentPointGain = 2'147'483'647;
         shell.reincarnateResultBestFloor = 2'147'483'647;
         shell.reincarnateResultTotalRuns = 2'147'483'647;
         shell.reincarnateResultTalentPoints = 2'147'483'647;
         shell.reincarnateResultAdDoubleClaimed = true;
         OnPage(world, ScreenPage::ReincarnateResult);
     }},
    {"combat", PrepareTypicalCombat},
    {"combat_crowded", PrepareCrowdedCombat},
    {"combat_won", PrepareWonCombat},
    {"combat_lost", PrepareLostCombat},
    {"combat_mid_effect", PrepareCombatHits, AnimateIntoEffects},
    {"talent_pick",
     [](GameOnStage& world) {
         world.GetGame().shell.footerMessage = "开始新的冒险：请先选择 3 个天赋。";
         OnPage(world, ScreenPage::Talent);
     }},
    {"talent_pick_floor_awakening",
     [](GameOnStage& world) {
         Game& game = world.GetGame();
         StartRunWithClass(game, 2);
         CrowdRun(game);
         game.run.floorTalentPickActive = true;
         // Four floors below the 9999 that CrowdRun sets, so the pick belongs to a floor the run
         // has already passed.
         game.run.floorTalentPickFloor = 9995;
         OnPage(world, ScreenPage::Talent);
     }},
    {"talent_confirm",
     [](GameOnStage& world) {
         SelectStartupTalents(world.GetGame(), 3);
         OnPage(world, ScreenPage::TalentConfirm);
     }},
    {"talent_confirm_crowded",
     [](GameOnStage& world) {
         SelectStartupTalents(world.GetGame(), 4);
         // Four talents are the usual three plus one, and this flag marks the extra pick as spent.
         // Keep the two in step.
         world.GetGame().run.startupExtraTalentPickUsed = true;
         OnPage(world, ScreenPage::TalentConfirm);
     }},
    {"class_select",
     [](GameOnStage& world) {
         SelectStartupTalents(world.GetGame(), 3);
         OnPage(world, ScreenPage::ClassSelect);
     }},
    {"class_select_crowded",
     [](GameOnStage& world) {
         SelectStartupTalents(world.GetGame(), 6);
         // Indexes count from 0, so 5 is the last of the six classes. No run is started for it.
         world.GetGame().character.selectedClassIndex = 5;
         Crowd(world.GetGame());
         OnPage(world, ScreenPage::ClassSelect);
     }},
    {"skill_tree_active",
     [](GameOnStage& world) {
         StartRunWithClass(world.GetGame(), 1);
         OnPage(world, ScreenPage::SkillTree);
     }},
    {"skill_tree_active_crowded",
     [](GameOnStage& world) {
         Game& game = world.GetGame();
         PopulateRun(game);
         Crowd(game);
         // Every slot filled, so that the remove badge of each place in the grid is measured.
         for (int slot = 2; slot < SkillSlotCount; ++slot) {
             // Slots count from 0 and positions from 1, so slot 2 takes the skill at position 3.
             // Slots 0 and 1 stay as PopulateRun left them.
             const SkillName skill = GetSkillNameByPosition(game, slot + 1);
             // The skill is unlocked as well as equipped, so that no slot holds a skill the
             // character has not learned.
             game.character.unlockedSkillNames.insert(skill);
             game.character.equippedSkills[slot] = skill;
         }
         OnPage(world, ScreenPage::SkillTree);
     }},
    {"skill_tree_passive",
     [](GameOnStage& world) {
         PopulateRun(world.GetGame());
         world.GetGame().shell.currentSkillTab = SkillTab::Passive;
         OnPage(world, ScreenPage::SkillTree);
     }},
    {"floor_event", [](GameOnStage& world) { OnFloorEvent(world); }},
    {"floor_event_crowded",
     [](GameOnStage& world) {
         Game& game = OnFloorEvent(world);
         CrowdRun(game);
         // The event with the most options, so that the card and its options share the least room.
         const std::vector<TowerEventData>& pool = BuildTowerEventPool();
         // Events are compared by their number of options, and the first wins a tie. The
         // dereference needs a pool that is not empty, and the index must point at an existing
         // event of the floor.
         game.run.floorEvents[game.run.currentEventIndex] =
             *std::ranges::max_element(pool, {}, [](const TowerEventData& event) { return event.Options.size(); });
     }},
    {"floor_event_result",
     [](GameOnStage& world) {
         Game& game = OnFloorEvent(world);
         CrowdRun(game);
         // Only the message is set. The gold, gear and skill points it mentions are not handed
         // out.
         game.run.pendingEventResultMessage =
             "🎁 宝箱中闪出一道金光！你获得了 120 金币和一件史诗装备，生命恢复了 30%，并额外获得 2 个技能点。";
     }},
    {"floor_event_shop",
     [](GameOnStage& world) {
         Game& game = OnFloorEvent(world);
         game.run.floorEvents[game.run.currentEventIndex] = CreateItemShopEvent();
         game.run.itemShopOpen = true;
         EnsureItemShopStock(game);
         // Marked after the stock is ensured, so that filling the shop cannot undo it.
         game.run.itemShopSoldOut.insert(0);
     }},
    {"floor_event_floor_complete",
     [](GameOnStage& world) {
         Game& game = OnFloorEvent(world);
         // One past the last event means that none is left: with three events, at indexes 0 to 2,
         // this gives 3.
         game.run.currentEventIndex = Count(game.run.floorEvents);
     }},
    {"floor_event_settings", [](GameOnStage& world) { OnFloorEvent(world).shell.settingsPanelOpen = true; }},
    {"floor_event_reincarnate",
     [](GameOnStage& world) {
         Game& game = OnFloorEvent(world);
         CrowdRun(game);
         // Leaves room for a gain of up to 147,483,647 before the 32-bit signed limit.
         game.meta.metaTalentPoints = 2'000'000'000;
         game.shell.reincarnateConfirmOpen = true;
     }},
    {"floor_event_reincarnate_hardcore",
     [](GameOnStage& world) {
         Game& game = OnFloorEvent(world);
         game.shell.currentRunHardcoreMode = true;
         game.meta.metaHardcoreBestFloor = 9;
         game.shell.reincarnateConfirmOpen = true;
     }},
    {"floor_event_promotion", [](GameOnStage& world) { OnFloorEvent(world).run.promotionPopupOpen = true; }},
    {"floor_event_quick_select", [](GameOnStage& world) { OnFloorEvent(world).shell.quickSelectSettingsOpen = true; }},
    {"floor_event_quick_select_shop",
     [](GameOnStage& world) {
         Game& game = OnFloorEvent(world);
         // The current event is a shop, but itemShopOpen is not set here, so the settings open
         // over the event and not over an opened shop.
         game.run.floorEvents[game.run.currentEventIndex] = CreateItemShopEvent();
         game.quickSelect.quickEquipPreference = QuickEquipPreference::Find("discard");
         game.shell.quickSelectSettingsOpen = true;
     }},
    {"panel_bag", PrepareBagPanel},
    {"panel_bag_crowded", PrepareCrowdedBagPanel},
    {"panel_equipment", PrepareEquipmentPanel},
    {"panel_equipment_crowded", PrepareCrowdedEquipmentPanel},
    {"panel_equipment_drop", PrepareEquipmentComparison},
    {"panel_equipment_drop_crowded", PrepareCrowdedEquipmentComparison},
    {"panel_talents", PrepareTalentPanel},
    {"panel_talents_crowded", PrepareCrowdedTalentPanel},
    {"panel_ability", PrepareAbilityPanel},
    {"panel_ability_crowded", PrepareCrowdedAbilityPanel},
    {"panel_stats", PrepareStatsPanel},
    {"panel_stats_crowded", PrepareCrowdedStatsPanel},
    {"panel_mercenaries", PrepareMercenaryPanel},
    {"panel_mercenaries_crowded", PrepareCrowdedMercenaryPanel},
    {"tavern_popup", PrepareTavernPopup},
    {"tavern_popup_crowded", PrepareCrowdedTavernPopup},
    {"gate_loading", Nothing, ShowGateLoading, true},
    {"gate_retry", Nothing, ShowGateRetry},
    {"gate_blocked", Nothing, ShowGateBlocked},
    {"leaderboard_panel", Nothing, ShowFullLeaderboard, false, "PlayerNameText"},
    {"leaderboard_error", Nothing, ShowLeaderboardError},
    {"ad_prompt_request", OnReincarnateResult, ShowAdRequestPrompt, true},
    {"ad_prompt_outcome", OnReincarnateResult, ShowAdOutcomePrompt},
});

}  // namespace

std::span<const ScreenState> ScreenStates() {
    // The table has static storage, so the span stays valid for the whole program.
    return States;
}

void PrepareScreenState(GameOnStage& world, const ScreenState& state) {
    world.Start();
    state.prepare(world);
    // Only what the final redraw reports belongs to the screen.
    world.log.errors.clear();
    world.log.warnings.clear();
    // The entry has only changed state so far, and this redraw puts it on the screen.
    world.GetGame().host.Render();
    // Null for entries without a later step. The log was cleared before the redraw, so errors and
    // warnings from this step are kept as well.
    if (state.afterRender) {
        state.afterRender(world);
    }
}

}  // namespace zuvazoved::test
