/*
 * Runs the game object from start-up to scene reload. Activate builds the page root, restores the
 * saves and draws, and from then on each Render empties the content element and has the current
 * page's binder fill it from the game state. The rendering flag stops a redraw from nesting in
 * another, and the retired flag stops drawing, ads and leaderboard records once a reload is due.
 * Without a page-root template both root handles stay empty, and then Render and the leaderboard
 * panel do nothing.
 */
#include "app/dir_udovo_bootstrap.h"

#include <algorithm>
#include <array>
#include <utility>

#include "app/page_binders.h"
#include "base/log.h"
#include "base/text.h"
#include "content/palette.h"
#include "core/navigation.h"
#include "core/save/legacy_migration.h"
#include "core/save/meta_save.h"
#include "core/save/quick_select_save.h"
#include "core/save/run_save.h"
#include "core/save/settlement_save.h"
#include "core/talent_pick.h"
#include "engine/asset_error.h"
#include "platform/account.h"
#include "rules/battle/battle_setup.h"
#include "ui/audio/audio_clips.h"
#include "ui/audio/audio_settings.h"
#include "ui/binding/code_built.h"
#include "ui/binding/fill.h"
#include "ui/binding/held_choices.h"
#include "ui/binding/lookup.h"
#include "ui/pages/title_menu.h"

namespace zuvazoved::app {

namespace {

// Gives nullopt for a key without a debug meaning, which KeyPressed then drops.
std::optional<DebugKey> ToDebugKey(char key) {
    switch (key) {
        case '1':
            return DebugKey::Digit1;
        case '0':
            return DebugKey::Digit0;
        case '2':
            return DebugKey::Digit2;
        case '3':
            return DebugKey::Digit3;
        case '4':
            return DebugKey::Digit4;
        case '5':
            return DebugKey::Digit5;
        case '\t':
            return DebugKey::Tab;
        default:
            return std::nullopt;
    }
}

}  // namespace

// The game gets *this as its host while later members, such as the players, are still unbuilt, so
// it may keep the reference during construction but must not call through it.
DirUdovoBootstrap::DirUdovoBootstrap(const GameServices& services)
    : assets(services.assets),
      stage(services.stage),
      audio(services.audio),
      preferences(services.preferences),
      scheduler(services.scheduler),
      adManager(services.adManager),
      clock(services.clock),
      game{services.random, services.clock, services.files, *this} {
    if (scheduler) {
        tasks.emplace(*scheduler);
    }
    leaderboardPanelLoader.emplace(game, assets, PageRootTemplateName);
    // Goes through OpenLeaderboardPanel and not straight to the loader, because
    // RetireForSceneReload destroys the loader and the checks there catch a late press.
    leaderboardPanelOpener = [this] { OpenLeaderboardPanel(); };
}

DirUdovoBootstrap::~DirUdovoBootstrap() {
    // The stage outlives this object and its tap handler captures `this`, so a tap after
    // destruction would reach a dead object.
    stage.GetPointer().onTapped = nullptr;
}

void DirUdovoBootstrap::Activate(engine::Element& canvas) {
    // The stage stands in for the canvas and the input dispatcher, and draws at 60 frames a second at most.
    // A choice that opens under the player's finger waits until taps pause.
    stage.GetPointer().onTapped = [this] { ui::NoteTap(game); };
    PreloadAdsOnStartup();
    BuildRoot(canvas);
    LoadAudioSettings();
    // Must follow BuildRoot, which creates the players; before it both would be passed as null.
    ApplyAudioSettings();
    ResetCombatState(game, true);
    MigrateLegacySaveFilesForTapAccount(game);
    LoadMetaProgress(game);
    RecoverInterruptedSettlements(game);
    LoadQuickSelectSettings(game);
    TryLoadRunStateOnBoot(game);
    Render();
    // Set only after the first draw. Until then ConfigureTapAccountIdentity accepts whichever
    // account it is given; afterwards a different one makes it ask for a reload.
    game.shell.awakeCompleted = true;
    LogInfo("[ZuvazoVed] Playable first-run flow loaded.");
}

void DirUdovoBootstrap::PreloadAdsOnStartup() {
    if (!adManager || !scheduler) {
        return;
    }
    adManager->Load(ads::AdPlacement::RewardedVideo);
    // The page root is looked up when the prompt asks for it, since Activate calls this before
    // BuildRoot has set it.
    adPrompt = std::make_unique<ui::RewardedAdPrompt>(*adManager, *scheduler, assets, *this,
                                                      [this] { return pageRoot.Get(); });
}

// Removes everything already under the canvas, so the caller must pass one that holds nothing to
// keep.
void DirUdovoBootstrap::BuildRoot(engine::Element& canvas) {
    ui::ClearChildren(canvas);
    engine::Element* instance = InstantiatePageRootTemplate(canvas);
    pageRootTemplateRoot = instance;
    if (!instance) {
        pageRoot = nullptr;
        return;
    }
    // The players belong to the page root: without it there is no sound either.
    bgmPlayer = ui::MakeBgmPlayer(audio);
    sfxPlayer.emplace(ui::MakeSfxPlayer(audio, clock));
    // A template without this child gets one made below, so pageRoot is set whenever the instance
    // exists.
    engine::Element* content = ui::FindDirectChild(instance, RuntimeGeneratedContentName);
    if (!content) {
        content = &ui::CreateRect(std::string(RuntimeGeneratedContentName), *instance, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    }
    pageRoot = content;
}

// Returns null when the prefab switch is off or the template cannot be found. The asset error is
// caught here, so start-up goes on without a page root instead of ending in an exception.
engine::Element* DirUdovoBootstrap::InstantiatePageRootTemplate(engine::Element& canvas) {
    const engine::Element* pageRootTemplate = nullptr;
    if (usePageRootPrefab) {
        try {
            pageRootTemplate = assets.FindTemplate(PageRootTemplateName);
        } catch (const engine::AssetError& error) {
            LogError("{}", error.what());
        }
    }
    if (!pageRootTemplate) {
        LogError("[ZuvazoVed] The page-root template {} is missing; the page root is not built in code.",
                 PageRootTemplateName);
        return nullptr;
    }
    engine::Element& instance = canvas.AddCopy(*pageRootTemplate);
    instance.name = "PageRoot";
    return &instance;
}

// Dereferences both root handles unchecked, so call it only after a test like the one at the top
// of Render.
ui::PageContext DirUdovoBootstrap::MakePageContext() {
    return ui::PageContext{
        .game = game,
        .assets = assets,
        .pageRootTemplateRoot = *pageRootTemplateRoot,
        .pageRoot = *pageRoot,
        .usePageRootPrefab = usePageRootPrefab,
        .usePagePrefabs = usePagePrefabs,
        .prefabs = pagePrefabs,
        .openLeaderboardPanel = leaderboardPanelOpener,
        .saveAndApplyAudioSettings =
            [this] {
                // Both calls read the settings from the shell state, so a page must change them
                // there before it calls this.
                SaveAudioSettings();
                ApplyAudioSettings();
            },
    };
}

void DirUdovoBootstrap::Render() {
    if (!pageRoot || !pageRootTemplateRoot || rendering || retired) {
        return;
    }
    // A binder may call back into the game, which must not redraw the page under construction.
    rendering = true;
    // Comes before the music and the binder, as both work from the state that this call may
    // change.
    TryResolveEmptyTalentPickState(game, true);
    UpdateBackgroundMusicForCurrentState();
    // Elements from the previous draw end here, so nothing may hold plain pointers to them across
    // a Render.
    ui::ClearChildren(*pageRoot);
    pageRoot->SetAsLastSibling();
    stage.Canvas().image.emplace().color = palette::bgDark;
    ui::PageContext context = MakePageContext();
    // The begin and end calls bracket the binding. BindCurrentPage returns early for the main
    // menu, but always back into this function, so the end call still follows.
    ui::BeginHeldChoiceRender(game);
    BindCurrentPage(context);
    ui::EndHeldChoiceRender(game);
    rendering = false;
}

// The main menu is part of the page-root template and is shown or hidden there. The other pages
// are built by a binder from the table, after the menu has been hidden.
void DirUdovoBootstrap::BindCurrentPage(ui::PageContext& context) {
    const ScreenPage page = game.shell.currentPage;
    if (page == ScreenPage::MainMenu) {
        const bool bound = ui::TryBindMainMenuPrefab(context);
        ui::SetMainMenuTemplateVisible(*pageRootTemplateRoot, bound);
        if (!bound) {
            LogError(
                "[ZuvazoVed] Main menu binding failed: the page-root template {} must carry the buttons ContinueGame "
                "and RestartGame.",
                PageRootTemplateName);
        }
        return;
    }
    ui::SetMainMenuTemplateVisible(*pageRootTemplateRoot, false);
    const ui::PageBinder binder = FindPageBinder(page);
    // A page without a table entry and a binder that returns false end in the same log line;
    // neither is thrown, so Render finishes normally.
    if (!binder || !binder(context)) {
        LogError(
            "Prefab binding failed for page {}. Runtime dynamic page construction is disabled; fix the prefab "
            "reference or required child names.",
            ScreenPageName(page));
    }
}

void DirUdovoBootstrap::PlaySfx(SfxCue cue) {
    // The player is empty until BuildRoot has run, and stays so without a template; the null
    // pointer tells the callee that.
    ui::PlaySfx(sfxPlayer ? &*sfxPlayer : nullptr, cue);
}

// Tries the built-in prompt first, then the scene's hook, and refuses if neither exists. The
// action is moved to exactly one of them; on refusal it is dropped without being run.
void DirUdovoBootstrap::ShowRewardedAdThen(std::string_view scene, std::function<bool()> rewardedAction) {
    if (retired) {
        return;
    }
    if (adPrompt) {
        adPrompt->ShowRewardedAdThen(scene, std::move(rewardedAction));
        return;
    }
    if (rewardedAdShower) {
        rewardedAdShower(scene, std::move(rewardedAction));
        return;
    }
    LogWarning("[ZuvazoVed] No rewarded ads in this scene; {} is refused.", scene);
    game.shell.footerMessage = "广告暂不可用，请稍后再试。";
    Render();
}

void DirUdovoBootstrap::RecordLeaderboardFloorReached() {
    if (retired) {
        return;
    }
    if (tapLeaderboardService && tapLeaderboardService->IsConfigured()) {
        // The floor is recorded before the submit, which sends what is pending. A floor below 1
        // counts as 1, so runFloor 0 is recorded as 1.
        tapLeaderboardService->RecordFloorReached(game.shell.currentRunHardcoreMode, std::max(1, game.run.runFloor));
        tapLeaderboardService->SubmitPendingAsync(nullptr);
    }
    if (leaderboardFloorRecorder) {
        leaderboardFloorRecorder();
    }
}

// Returns true only after start-up and when both keys are non-empty and differ: with "a" stored,
// "b" gives true, while "a" again just refreshes the service and the name.
bool DirUdovoBootstrap::ConfigureTapAccountIdentity(
    std::string_view openId, std::string_view displayName,
    std::shared_ptr<platform::ITapLeaderboardService> leaderboardService) {
    const std::string key = platform::BuildAccountStorageKey(openId);
    const std::string& stored = game.shell.tapAccountStorageKey;
    if (game.shell.awakeCompleted && !stored.empty() && !key.empty() && stored != key) {
        // A redraw could save, so until the reload this object keeps the old account's key, service and name:
        // nothing of this account's game may ever be written under the new key.
        return true;
    }
    // The key and the service are set before the name, because a changed name redraws at once and
    // that redraw must already find the new account's.
    game.shell.tapAccountStorageKey = key;
    tapLeaderboardService = std::move(leaderboardService);
    SetPlayerDisplayName(displayName);
    return false;
}

void DirUdovoBootstrap::SetPlayerDisplayName(std::string_view displayName) {
    const std::string_view name = IsBlank(displayName) ? DefaultPlayerDisplayName : Trim(displayName);
    // Compared after trimming, so " Ann " with "Ann" stored causes no redraw.
    if (name == game.shell.playerDisplayName) {
        return;
    }
    game.shell.playerDisplayName = name;
    // Before Activate there is no page root, so the name is only stored, for the first Render to
    // find.
    if (pageRoot) {
        Render();
    }
}

void DirUdovoBootstrap::OpenLeaderboardPanel() {
    if (retired || !pageRootTemplateRoot || !leaderboardPanelLoader) {
        return;
    }
    leaderboardPanelLoader->Open(*pageRootTemplateRoot, tapLeaderboardService);
}

void DirUdovoBootstrap::RetireForSceneReload() {
    // Raised before the two resets, so a call that arrives during the teardown already meets the
    // guards.
    retired = true;
    // Drops whatever the ad prompt and the leaderboard panel still wait for.
    adPrompt.reset();
    leaderboardPanelLoader.reset();
}

void DirUdovoBootstrap::KeyPressed(char key) {
    const std::optional<DebugKey> debugKey = ToDebugKey(key);
    if (!debugKey) {
        return;
    }
    if (!tasks) {
        const std::array pressed{*debugKey};
        HandleDebugKeys(game, pressed);
        return;
    }
    // An empty list means that no task is waiting, so only the first key posts one. Pressing 3 and
    // then 1 before it runs posts once and hands over both. This relies on the task running later,
    // since the key is appended after the post.
    if (pressedKeys.empty()) {
        tasks->Poster().Post([this] {
            // The list is emptied before the keys are handled, so a key that arrives meanwhile
            // posts a new task.
            const std::vector<DebugKey> pressed = std::exchange(pressedKeys, {});
            HandleDebugKeys(game, pressed);
        });
    }
    pressedKeys.push_back(*debugKey);
}

void DirUdovoBootstrap::LoadAudioSettings() {
    ui::LoadAudioSettings(game.shell, preferences);
}

void DirUdovoBootstrap::ApplyAudioSettings() {
    ui::ApplyAudioSettings(game.shell, bgmPlayer ? &*bgmPlayer : nullptr, sfxPlayer ? &*sfxPlayer : nullptr);
}

void DirUdovoBootstrap::SaveAudioSettings() {
    ui::SaveAudioSettings(game.shell, preferences);
}

void DirUdovoBootstrap::UpdateBackgroundMusicForCurrentState() {
    ui::UpdateBackgroundMusicForCurrentState(game, bgmPlayer ? &*bgmPlayer : nullptr);
}

}  // namespace zuvazoved::app
