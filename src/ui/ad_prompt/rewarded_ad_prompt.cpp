/*
 * Shows a modal prompt while a rewarded ad is requested, then replaces it with the outcome, which
 * closes by itself after a short delay. Each prompt is a fresh copy of one template, and opening
 * it first closes the previous one and cancels both timers, so a timer has to be scheduled after
 * its prompt is shown. A result or the fail-safe leads to the same kind of outcome prompt. The
 * timers remember the prompt they were started for and compare it with the active one before they
 * act.
 */
#include "ui/ad_prompt/rewarded_ad_prompt.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "ads/reward_request.h"
#include "base/log.h"
#include "content/palette.h"
#include "engine/asset_error.h"
#include "ui/binding/controls.h"
#include "ui/binding/fill.h"

namespace zuvazoved::ui {

namespace {

constexpr std::string_view RequestTitle = "广告请求";
constexpr std::string_view RequestMessage = "正在请求广告，请稍候...";
constexpr std::string_view OutcomeTitle = "广告提示";
constexpr std::string_view TimedOutMessage = "广告请求超时，请稍后再试。";
constexpr std::string_view BusyLine = "请求广告中，请稍候...";

// A negative delay becomes 0.
engine::Duration Seconds(float seconds) {
    return engine::ToDuration(std::max(0.0f, seconds));
}

}  // namespace

// `tasks` is the last member, so it is destroyed first, while the handles and references that its
// routines use still exist.
RewardedAdPrompt::RewardedAdPrompt(ads::AdManager& adManager, engine::TaskScheduler& scheduler,
                                   engine::AssetLibrary& assetLibrary, GameHost& gameHost,
                                   std::function<engine::Element*()> pageRoot)
    : manager(adManager), assets(assetLibrary), host(gameHost), findPageRoot(std::move(pageRoot)), tasks(scheduler) {}

RewardedAdPrompt::~RewardedAdPrompt() {
    if (Element* open = activeAdPromptPanel.Get()) {
        open->Destroy();
    }
}

void RewardedAdPrompt::ShowRewardedAdThen(std::string_view scene, std::function<bool()> rewardedAction) {
    // The prompt and its fail-safe come before the request, because a result inside the request
    // has to find both in place to replace the one and cancel the other.
    ShowAdPrompt(RequestTitle, RequestMessage, false);
    ScheduleAdRequestPromptFailSafe();
    // Every refusal comes back through the result, possibly before this returns.
    ads::RequestReward(manager, tasks,
                       {
                           .scene = std::string(scene),
                           .rewardedAction = std::move(rewardedAction),
                           .finished = [this](const std::string& outcome) { OnResult(outcome); },
                       });
}

void RewardedAdPrompt::OnResult(const std::string& outcomeText) {
    CancelAdRequestPromptFailSafe();
    // Showing cancels any pending close, so the close is scheduled after it; in the other order
    // the outcome would stay until tapped.
    ShowAdPrompt(OutcomeTitle, outcomeText, true);
    ScheduleAdPromptPanelClose(AdPromptReturnCloseDelaySeconds);
}

// When the template or the page root is missing, the old prompt is already closed and none is
// open. The schedulers then start nothing, while the ad request goes on without a prompt.
void RewardedAdPrompt::ShowAdPrompt(std::string_view title, std::string_view message, bool dismissible) {
    CloseAdPromptPanel();
    engine::Element* pageRoot = findPageRoot ? findPageRoot() : nullptr;
    const engine::Element* promptTemplate = nullptr;
    try {
        promptTemplate = assets.FindTemplate(TemplateName);
    } catch (const engine::AssetError& error) {
        // The template stays null, so the check below ends the call instead of the exception
        // reaching the caller.
        LogError("{}", error.what());
    }
    if (!promptTemplate || !pageRoot) {
        LogError(
            "[ZuvazoVedAds] The ad prompt template {} or the page root is missing; assign the template to "
            "adPromptPanelPrefab.",
            TemplateName);
        return;
    }
    engine::Element& root = pageRoot->AddCopy(*promptTemplate);
    root.name = PanelName;
    // The copy drops the template's own placement and stays out of the page's layout, so it does
    // not shift the page's other children.
    root.placement = engine::Placement{};
    root.sizing.ignoreLayout = true;
    // The last child draws over the page and takes every tap.
    root.SetAsLastSibling();
    activeAdPromptPanel = &root;
    BindAdPromptPanelPrefab(root, title, message, dismissible);
}

// A prompt that can't be dismissed shows the busy line, hides the close button and gives both
// buttons an empty action; a dismissible one closes by the button or by a tap on the shade.
void RewardedAdPrompt::BindAdPromptPanelPrefab(engine::Element& root, std::string_view title, std::string_view message,
                                               bool dismissible) {
    SetPrefabText(&root, "AdPromptTitle", title, palette::gold);
    SetPrefabText(&root, "AdPromptMessage", message, palette::textMain);
    if (Element* busy = SetPrefabText(&root, "AdPromptBusy", BusyLine, palette::textDim)) {
        busy->active = !dismissible;
    }
    std::function<void()> close;
    if (dismissible) {
        close = [this] { CloseAdPromptPanel(); };
    }
    BindPrefabButton(host, &root, "AdPromptShade", close, dismissible);
    Element* closeButton = BindPrefabButton(host, &root, "AdPromptClose", close, dismissible,
                                            dismissible ? "确定" : "请稍候", palette::textMain);
    if (closeButton) {
        closeButton->active = dismissible;
    }
}

// Cancels both timers even when no prompt is open, so neither outlives the prompt it was meant
// for.
void RewardedAdPrompt::CloseAdPromptPanel() {
    CancelAdPromptPanelClose();
    CancelAdRequestPromptFailSafe();
    if (activeAdPromptPanel) {
        CloseAdPromptPanelNow(activeAdPromptPanel);
    } else {
        activeAdPromptPanel = nullptr;
    }
}

void RewardedAdPrompt::CloseAdPromptPanelNow(const engine::ElementHandle& target) {
    // The element is fetched first, because `target` may be activeAdPromptPanel itself, and
    // clearing that would empty `target` too.
    if (Element* live = target.Get()) {
        if (activeAdPromptPanel.Get() == live) {
            activeAdPromptPanel = nullptr;
        }
        live->Destroy();
    } else if (!activeAdPromptPanel) {
        activeAdPromptPanel = nullptr;
    }
}

void RewardedAdPrompt::ScheduleAdPromptPanelClose(float delaySeconds) {
    if (!activeAdPromptPanel) {
        activeAdPromptPanel = nullptr;
        return;
    }
    CancelAdPromptPanelClose();
    // The routine gets its own copy of the handle, so it can tell this prompt from one that
    // replaces it.
    activeAdPromptCloseRoutine = tasks.Start(CloseAdPromptPanelAfterDelay(activeAdPromptPanel, delaySeconds));
}

// The first call only asks for the wait; the second, after the delay, closes the prompt if it is
// still the active one. A newer prompt is left alone.
engine::Step RewardedAdPrompt::CloseAdPromptPanelAfterDelay(engine::ElementHandle targetPanel, float delaySeconds) {
    return [this, target = std::move(targetPanel), delay = Seconds(delaySeconds), waited = false]() mutable {
        if (!std::exchange(waited, true)) {
            return engine::Wait::For(delay);
        }
        activeAdPromptCloseRoutine = {};
        if (IsSamePrompt(activeAdPromptPanel, target)) {
            CloseAdPromptPanelNow(target);
        }
        return engine::Wait::Done();
    };
}

void RewardedAdPrompt::CancelAdPromptPanelClose() {
    // The member is emptied before the cancel, so a second cancel meets an empty handle.
    std::exchange(activeAdPromptCloseRoutine, {}).Cancel();
}

void RewardedAdPrompt::ScheduleAdRequestPromptFailSafe() {
    CancelAdRequestPromptFailSafe();
    if (!activeAdPromptPanel) {
        return;
    }
    activeAdRequestPromptFailSafeRoutine = tasks.Start(ExpireAdRequestPromptAfterDelay(activeAdPromptPanel));
}

// Without a result, the time-out comes 25 seconds after the request. If an ad is on screen then
// and leaves at 40 seconds, the time-out comes at 40, unless a result has cancelled this routine
// by then.
engine::Step RewardedAdPrompt::ExpireAdRequestPromptAfterDelay(engine::ElementHandle targetPanel) {
    return [this, target = std::move(targetPanel), waited = false]() mutable -> engine::Wait {
        if (!std::exchange(waited, true)) {
            return engine::Wait::For(Seconds(AdRequestPromptFailSafeSeconds));
        }
        // An ad on screen may take as long as it likes; the prompt under it stays.
        if (manager.IsRewardedAdPresentationInProgress()) {
            // The step runs again when the ad is gone and goes on to the time-out; the 25 seconds
            // are not counted afresh.
            return engine::Wait::Until([this] { return !manager.IsRewardedAdPresentationInProgress(); });
        }
        // Cleared first, because ShowAdPrompt cancels whatever this handle names, which would be
        // the routine now running.
        activeAdRequestPromptFailSafeRoutine = {};
        // If a redraw has removed the prompt and none has opened since, both handles give null and
        // match, so the time-out still appears on the new page.
        if (IsSamePrompt(activeAdPromptPanel, target)) {
            ShowAdPrompt(OutcomeTitle, TimedOutMessage, true);
            ScheduleAdPromptPanelClose(AdPromptReturnCloseDelaySeconds);
        }
        return engine::Wait::Done();
    };
}

void RewardedAdPrompt::CancelAdRequestPromptFailSafe() {
    std::exchange(activeAdRequestPromptFailSafeRoutine, {}).Cancel();
}

bool RewardedAdPrompt::IsSamePrompt(const engine::ElementHandle& a, const engine::ElementHandle& b) {
    return a.Get() == b.Get();
}

}  // namespace zuvazoved::ui
