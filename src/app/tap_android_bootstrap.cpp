/*
 * Drives the gate screen and the gameplay root from the states that the platform flow reports.
 * InitializeAndroidAsync checks the scene, creates the platform and gives it a callback that leads
 * to OnFlowStateChanged. From there a state shows a loading, retry or blocked screen, or, once
 * authorized, sets the account and activates or resumes the game. The flags gameplayStarted,
 * pausedByGate and reloading carry the progress from one state to the next.
 */
#include "app/tap_android_bootstrap.h"

#include <exception>
#include <utility>

#include "base/log.h"
#include "platform/tap_result.h"

namespace zuvazoved::app {

using platform::TapGateState;

namespace {

constexpr std::string_view ConfigurationErrorTitle = "TapTap 配置错误";
constexpr std::string_view GateErrorTitle = "启动门禁配置错误";

}  // namespace

TapAndroidBootstrap::TapAndroidBootstrap(engine::Stage& sceneStage, platform::TapSdk& tapSdk,
                                         std::optional<platform::TapSdkSettings> platformSettings,
                                         ui::TapLoginGateView* loginGateView, GameplayRoot gameplay,
                                         FileStore& dataFiles, engine::TaskScheduler& frameScheduler)
    : stage(sceneStage),
      sdk(tapSdk),
      files(dataFiles),
      scheduler(frameScheduler),
      settings(std::move(platformSettings)),
      gateView(loginGateView),
      gameplayBootstrapRoot(std::move(gameplay)) {}

void TapAndroidBootstrap::InitializeAndroidAsync() {
    if (!ValidateSceneConfiguration()) {
        return;
    }
    gateView->ShowLoading("正在初始化 TapTap 服务");
    // The checks above make both the view and the settings usable here. The platform is stored
    // before Start, so a state reported during that call already finds it in OnAuthorized.
    platform.emplace(sdk, *settings, files, scheduler);
    const bool started =
        platform->Start([this](TapGateState state, platform::TapRetryAction retryAction, std::string_view message) {
            // A failure while handling a state ends on the blocked screen instead of passing into
            // the platform code that made the call.
            try {
                OnFlowStateChanged(state, retryAction, message);
            } catch (const std::exception& error) {
                // The type alone: a message could quote the client token.
                LogError("[TapTap] SDK initialization failed: {}", platform::TapFailure::From(error).typeName);
                ShowBlocked(ConfigurationErrorTitle, "TapTap 服务初始化失败，无法进入游戏");
            }
        });
    if (!started) {
        platform.reset();
        ShowBlocked(ConfigurationErrorTitle, "TapTap 服务初始化失败，无法进入游戏");
    }
}

bool TapAndroidBootstrap::ValidateSceneConfiguration() {
    // Comes first because the later checks report through the view and read the element. With
    // either one missing there is only the log entry.
    if (!gateView || !gameplayBootstrapRoot.element) {
        LogError("[TapTap] Gate view or gameplay bootstrap reference is missing.");
        return false;
    }
    if (!settings || !settings->IsValid()) {
        LogError("[TapTap] Client settings are incomplete.");
        ShowBlocked(ConfigurationErrorTitle, "客户端参数缺失，无法进入游戏");
        return false;
    }
    if (gameplayBootstrapRoot.element->active) {
        LogError("[TapTap] Gameplay Bootstrap must be inactive in the authored scene.");
        ShowBlocked(GateErrorTitle, "游戏启动对象未被门禁锁定");
        return false;
    }
    return true;
}

void TapAndroidBootstrap::OnFlowStateChanged(TapGateState state, platform::TapRetryAction /*retryAction*/,
                                             std::string_view message) {
    // Once a reload is requested, later states belong to a scene that is about to go, and must not
    // resume or restart its game.
    if (reloading || !gateView) {
        return;
    }
    switch (state) {
        // Progress states leave the time scale alone, so a game paused by an earlier verdict stays
        // paused through a retry until Authorized arrives.
        case TapGateState::Booting:
        case TapGateState::Authenticating:
        case TapGateState::CheckingCompliance:
            gateView->ShowLoading(message);
            return;
        case TapGateState::NeedsLogin:
            PauseGameplayIfStarted();
            ShowRetry("需要重新登录", message);
            return;
        case TapGateState::RetryableError:
            PauseGameplayIfStarted();
            ShowRetry("连接失败", message);
            return;
        case TapGateState::Blocked:
            PauseGameplayIfStarted();
            ShowBlocked("暂时无法进入游戏", message);
            return;
        case TapGateState::ConfigurationError:
            PauseGameplayIfStarted();
            ShowBlocked(ConfigurationErrorTitle, message);
            return;
        case TapGateState::Authorized:
            OnAuthorized();
            return;
    }
}

void TapAndroidBootstrap::OnAuthorized() {
    // Play is for a signed-in account only: a verdict without one would play on unscoped files.
    if (!platform || !platform->CurrentAccount()) {
        return;
    }
    // Runs before the gate is hidden, since it can end in a blocked screen or a scene reload, and
    // the game must stay covered in both cases.
    if (!ConfigureGameplayPlayerName()) {
        return;
    }
    gateView->Hide();
    ResumeGameplay();
    engine::Element& root = *gameplayBootstrapRoot.element;
    // Activates the game on the first authorization only; after a pause the root is active already
    // and resuming is enough.
    if (!root.active) {
        root.active = true;
        gameplayBootstrapRoot.bootstrap->Activate(root);
    }
    gameplayStarted = true;
}

bool TapAndroidBootstrap::ConfigureGameplayPlayerName() {
    DirUdovoBootstrap* game = gameplayBootstrapRoot.element ? gameplayBootstrapRoot.bootstrap : nullptr;
    if (!game) {
        LogError("[TapTap] Gameplay Bootstrap is missing DirUdovoBootstrap.");
        ShowBlocked(GateErrorTitle, "游戏启动对象缺少 DirUdovoBootstrap，无法进入游戏");
        return false;
    }
    const std::optional<platform::TapAccountIdentity> account = platform->CurrentAccount();
    const std::shared_ptr<platform::ITapLeaderboardService> service = platform->LeaderboardService();
    const bool changed =
        game->ConfigureTapAccountIdentity(account ? account->OpenId : "", account ? account->DisplayName : "", service);
    // A change before play has started needs no reload, because nothing has run under another
    // account yet. If play began with account A and B signs in, the scene is reloaded and false
    // keeps OnAuthorized from resuming the old game.
    if (changed && gameplayStarted) {
        LogInfo("[TapTap] Account changed; reloading the active scene with isolated save data.");
        ReloadActiveSceneForAccountSwitch();
        return false;
    }
    if (service) {
        service->SubmitPendingAsync(nullptr);
    }
    return true;
}

void TapAndroidBootstrap::PauseGameplayIfStarted() {
    // A second stop verdict must not store the scale again: with 1.5 saved by the first, it would
    // save 0, and resuming would leave the game frozen.
    if (!gameplayStarted || pausedByGate) {
        return;
    }
    timeScaleBeforePause = stage.TimeScale();
    stage.SetTimeScale(0);
    pausedByGate = true;
}

void TapAndroidBootstrap::ResumeGameplay() {
    if (!pausedByGate) {
        return;
    }
    stage.SetTimeScale(timeScaleBeforePause);
    pausedByGate = false;
}

void TapAndroidBootstrap::ReloadActiveSceneForAccountSwitch() {
    // Undoes the pause first, because the next gate starts with pausedByGate false and would not
    // lift a zero left on the stage.
    ResumeGameplay();
    reloading = true;
    // Until the frame loop reloads, the old game must neither save nor hear anything more.
    gameplayBootstrapRoot.bootstrap->RetireForSceneReload();
    stage.RequestSceneReload();
}

bool TapAndroidBootstrap::BlocksGameplay() const {
    // The reloading test matters because the time scale has been restored by then, although the
    // old game must get no more keys.
    return !gameplayStarted || reloading || (gateView && gateView->IsShown());
}

void TapAndroidBootstrap::ShowBlocked(std::string_view title, std::string_view message) {
    if (gateView) {
        gateView->ShowBlocked(title, message, [this] { stage.Quit(); });
    }
}

void TapAndroidBootstrap::ShowRetry(std::string_view title, std::string_view message) {
    // Callers have checked the view already. The platform is tested when the button is used, as a
    // failed start leaves none.
    gateView->ShowRetry(title, message, [this] {
        if (platform) {
            platform->Retry();
        }
    });
}

}  // namespace zuvazoved::app
