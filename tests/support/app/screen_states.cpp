#include "support/app/screen_states.h"

#include <algorithm>
#include <array>
#include <string>

#include "content/growth.h"
#include "content/talents.h"
#include "core/growth.h"
#include "core/navigation.h"
#include "core/run_lifecycle.h"
#include "rules/battle/battle_setup.h"
#include "rules/character/player_stats.h"
#include "support/app/combat_screen_states.h"
#include "support/app/gate_screen_states.h"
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

void OnReincarnateResult(GameOnStage& world) {
    ShellState& shell = world.GetGame().shell;
    shell.reincarnateResultFloor = 12;
    shell.reincarnateResultTalentPointGain = 17;
    shell.reincarnateResultBestFloor = 15;
    shell.reincarnateResultTotalRuns = 6;
    shell.reincarnateResultTalentPoints = 59;
    OnPage(world, ScreenPage::ReincarnateResult);
}

/// A run on its first floor, as class selection leaves it.
void TypicalRun(GameOnStage& world, int classIndex = 0) {
    StartRunWithClass(world.GetGame(), classIndex);
}

/// A run with something in every part, twenty talents, a huge life and the longest name.
void CrowdedRun(GameOnStage& world) {
    Game& game = world.GetGame();
    StartRunWithClass(game, 0);
    PopulateRun(game);
    Crowd(game);
    for (const TalentOption& talent : NormalTalentPool()) {
        if (game.character.selectedTalents.size() >= 20) {
            break;
        }
        const SelectedTalents& selected = game.character.selectedTalents;
        if (std::none_of(selected.begin(), selected.end(), [&](const TalentOption& had) { return had == talent; })) {
            game.character.selectedTalents.push_back(talent);
        }
    }
    game.character.eventStatBonuses[StatKey::Find("hp")] = CombatNumber::Parse("1234" + std::string(181, '0'));
    RecalculatePlayerStatsAfterTalentChange(game);
    game.character.playerHp = game.character.playerMaxHp;
    ResetCombatState(game, true);
}

void OnFloor(GameOnStage& world) {
    OnPage(world, ScreenPage::FloorEvent);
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
    {"reincarnate_result", OnReincarnateResult},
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
    {"talent_selection", [](GameOnStage& world) { DepartFromMainCity(world.GetGame()); }},
    {"talent_confirm",
     [](GameOnStage& world) {
         SelectStartupTalents(world.GetGame());
         OnPage(world, ScreenPage::TalentConfirm);
     }},
    {"class_select",
     [](GameOnStage& world) {
         SelectStartupTalents(world.GetGame());
         OnPage(world, ScreenPage::ClassSelect);
     }},
    {"floor_event", [](GameOnStage& world) { TypicalRun(world); }},
    {"floor_event_crowded",
     [](GameOnStage& world) {
         CrowdedRun(world);
         OnFloor(world);
     }},
    {"skill_tree",
     [](GameOnStage& world) {
         TypicalRun(world);
         OnPage(world, ScreenPage::SkillTree);
     }},
    {"skill_tree_crowded",
     [](GameOnStage& world) {
         CrowdedRun(world);
         OnPage(world, ScreenPage::SkillTree);
     }},
    {"popup_settings",
     [](GameOnStage& world) {
         TypicalRun(world);
         world.GetGame().shell.settingsPanelOpen = true;
     }},
    {"popup_reincarnate_confirm",
     [](GameOnStage& world) {
         CrowdedRun(world);
         OnFloor(world);
         world.GetGame().shell.reincarnateConfirmOpen = true;
     }},
    {"popup_quick_select",
     [](GameOnStage& world) {
         TypicalRun(world);
         world.GetGame().shell.quickSelectSettingsOpen = true;
     }},
    {"popup_promotion",
     [](GameOnStage& world) {
         TypicalRun(world);
         world.GetGame().run.promotionPopupOpen = true;
     }},
    {"panel_bag",
     [](GameOnStage& world) {
         CrowdedRun(world);
         OnFloor(world);
         world.GetGame().shell.activeFooterPanel = FooterFeaturePanel::Bag;
     }},
    {"panel_equipment",
     [](GameOnStage& world) {
         CrowdedRun(world);
         OnFloor(world);
         world.GetGame().shell.activeFooterPanel = FooterFeaturePanel::Equipment;
     }},
    {"panel_talent",
     [](GameOnStage& world) {
         CrowdedRun(world);
         OnFloor(world);
         world.GetGame().shell.activeFooterPanel = FooterFeaturePanel::Talent;
     }},
    {"panel_ability",
     [](GameOnStage& world) {
         CrowdedRun(world);
         OnFloor(world);
         world.GetGame().shell.activeFooterPanel = FooterFeaturePanel::Ability;
     }},
    {"panel_stats",
     [](GameOnStage& world) {
         CrowdedRun(world);
         OnFloor(world);
         world.GetGame().shell.activeFooterPanel = FooterFeaturePanel::Stats;
     }},
    {"panel_mercenary",
     [](GameOnStage& world) {
         CrowdedRun(world);
         OnFloor(world);
         world.GetGame().shell.activeFooterPanel = FooterFeaturePanel::Mercenary;
     }},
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
