#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "ads/ad_manager.h"
#include "engine/asset_library.h"
#include "engine/element.h"
#include "state/game_host.h"

namespace zuvazoved::ui {

/// The modal prompt over the page while a rewarded ad is requested, and the outcome that replaces it. At most one
/// is open; it is a child of the page root, so any redraw removes it. Main thread only.
class RewardedAdPrompt {
public:
    static constexpr std::string_view TemplateName = "popups/ad_prompt";
    static constexpr std::string_view PanelName = "AdPromptPanel";
    static constexpr float AdPromptReturnCloseDelaySeconds = 0.8f;
    static constexpr float AdRequestPromptFailSafeSeconds = 25;

    /// `pageRoot` is asked for where the prompt goes each time; null shows none. The references outlive the prompt.
    RewardedAdPrompt(ads::AdManager& adManager, engine::TaskScheduler& scheduler, engine::AssetLibrary& assetLibrary,
                     GameHost& gameHost, std::function<engine::Element*()> pageRoot);
    /// Takes its open prompt away, whose buttons call it.
    ~RewardedAdPrompt();

    RewardedAdPrompt(const RewardedAdPrompt&) = delete;
    RewardedAdPrompt& operator=(const RewardedAdPrompt&) = delete;

    /// Returns at once; the manager's one result decides, possibly inside this call. Once the prompt is gone the
    /// result is dropped: nothing is rewarded and nothing counted.
    void ShowRewardedAdThen(std::string_view scene, std::function<bool()> rewardedAction);

    /// Null when none is open.
    engine::Element* ActivePanel() const { return activeAdPromptPanel.Get(); }

private:
    void OnResult(const std::string& outcomeText);
    void ShowAdPrompt(std::string_view title, std::string_view message, bool dismissible);
    void BindAdPromptPanelPrefab(engine::Element& root, std::string_view title, std::string_view message,
                                 bool dismissible);

    void CloseAdPromptPanel();
    void CloseAdPromptPanelNow(const engine::ElementHandle& target);
    void ScheduleAdPromptPanelClose(float delaySeconds);
    void CancelAdPromptPanelClose();
    void ScheduleAdRequestPromptFailSafe();
    void CancelAdRequestPromptFailSafe();

    // Routines driven by the frame loop, in real time.
    engine::Step CloseAdPromptPanelAfterDelay(engine::ElementHandle targetPanel, float delaySeconds);
    engine::Step ExpireAdRequestPromptAfterDelay(engine::ElementHandle targetPanel);

    /// Two references to prompts that are gone count as the same.
    static bool IsSamePrompt(const engine::ElementHandle& a, const engine::ElementHandle& b);

    ads::AdManager& manager;
    engine::AssetLibrary& assets;
    GameHost& host;
    std::function<engine::Element*()> findPageRoot;

    engine::ElementHandle activeAdPromptPanel;
    engine::TaskHandle activeAdPromptCloseRoutine;
    engine::TaskHandle activeAdRequestPromptFailSafeRoutine;

    engine::TaskScope tasks;
};

}  // namespace zuvazoved::ui
