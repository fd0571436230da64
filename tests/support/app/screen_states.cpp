#include "support/app/screen_states.h"

#include <array>

#include "content/growth.h"
#include "content/talents.h"
#include "core/growth.h"
#include "support/app/combat_screen_states.h"
#include "support/app/panel_screen_states.h"
#include "support/core/populated_run.h"
#include "support/core/run_fixture.h"

namespace zuvazoved::test {

namespace {

void Nothing(GameOnStage&) {}

/// Every growth item at its highest level, every talent enhanced twice, and far more points than anyone earns.
void MaxOutMetaProgress(Game& game) {
    for (const GrowthEntry& entry : GrowthTree()) {
        game.meta.metaGrowthLevels[entry.Id] = entry.MaxLevel;
    }
    for (const std::vector<TalentOption>* pool : {&HiddenTalents(), &NormalTalentPool()}) {
        for (const TalentOption& talent : *pool) {
            game.meta.metaTalentEnhanceLevels[std::string(talent.Id)] = MaxTalentEnhanceLevel;
        }
    }
    game.meta.metaTalentPoints = 2'147'000'000;
    game.meta.metaBestFloor = 2'147'000'000;
    game.meta.metaTotalRuns = 2'147'000'000;
}

void SomeMetaProgress(Game& game) {
    game.meta.metaBestFloor = 9;
    game.meta.metaTotalRuns = 4;
    game.meta.metaTalentPoints = 42;
    game.meta.metaGrowthLevels[GrowthId::Find("g_hp")] = 3;
    game.meta.metaGrowthLevels[GrowthId::Find("g_atk")] = 1;
    game.meta.metaGrowthLevels[GrowthId::Find("g_mythic_w")] = 2;
}

void OnPage(GameOnStage& world, ScreenPage page) {
    world.GetGame().shell.currentPage = page;
}

void Crowd(Game& game) {
    game.shell.playerDisplayName = LongPlayerName;
    game.shell.footerMessage =
        "已切换到【超神级】天赋。这是一条很长很长的反馈信息，用来检查页脚在最长的时候是否仍能完整显示。";
}

constexpr auto States = std::to_array<ScreenState>({
    {"title_first_start", Nothing},
    {"title_with_saves",
     [](GameOnStage& world) {
         Game& game = world.GetGame();
         SomeMetaProgress(game);
         StartRunWithClass(game, 1);
         game.run.runFloor = 12;
         game.files.Write("zuvazoved_run_save.json", "{}");
         game.files.Write("zuvazoved_hardcore_run_save.json", "{}");
         game.meta.metaHardcoreBestFloor = 5;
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
         world.GetGame().shell.currentTalentEnhanceRarity = TalentRarity::Find("超神级");
         OnPage(world, ScreenPage::TalentEnhance);
     }},
    {"reincarnate_result",
     [](GameOnStage& world) {
         ShellState& shell = world.GetGame().shell;
         shell.reincarnateResultFloor = 12;
         shell.reincarnateResultTalentPointGain = 17;
         shell.reincarnateResultBestFloor = 15;
         shell.reincarnateResultTotalRuns = 6;
         shell.reincarnateResultTalentPoints = 59;
         OnPage(world, ScreenPage::ReincarnateResult);
     }},
    {"reincarnate_result_crowded",
     [](GameOnStage& world) {
         ShellState& shell = world.GetGame().shell;
         Crowd(world.GetGame());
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
});

}  // namespace

std::span<const ScreenState> ScreenStates() {
    return States;
}

void PrepareScreenState(GameOnStage& world, const ScreenState& state) {
    world.Start();
    state.prepare(world);
    // Only what the final redraw reports belongs to the screen.
    world.log.errors.clear();
    world.log.warnings.clear();
    world.GetGame().host.Render();
    if (state.afterRender) {
        state.afterRender(world);
    }
}

}  // namespace zuvazoved::test
