/*
 * Opens the leaderboard panel and carries its data from the platform service to the controller.
 * Open shows the loading state, submits pending results, then loads the normal mode and, from that
 * callback, the hardcore mode; the panel is filled only when both have succeeded. Every callback
 * goes through Guarded, which checks the opener's `lifetime` token before touching any member.
 */
#include "ui/leaderboard/leaderboard_panel_opener.h"

#include <utility>
#include <vector>

#include <fmt/core.h>

#include "base/log.h"
#include "ui/binding/lookup.h"
#include "ui/pages/title_menu.h"

namespace zuvazoved::ui {

namespace {

/// `callback`, made to do nothing once `owner` is gone.
template <typename Callback>
auto Guarded(const std::shared_ptr<char>& owner, Callback callback) {
    // Holds the token weakly, so a pending request does not keep it alive. Expiry is tested when
    // the callback runs, not when it is made, and before any captured `this` is used.
    return [owner = std::weak_ptr(owner), callback = std::move(callback)](auto&&... arguments) {
        if (!owner.expired()) {
            callback(std::forward<decltype(arguments)>(arguments)...);
        }
    };
}

}  // namespace

void LeaderboardPanelOpener::Open(engine::Element& pageRootTemplateRoot,
                                  std::shared_ptr<platform::ITapLeaderboardService> service) {
    LeaderboardPanelController* panel = FindController(pageRootTemplateRoot);
    if (!panel) {
        LogError("[ZuvazoVed] {} is missing from the page-root template {} or has no LeaderboardPanelController.",
                 LeaderboardPanelController::PanelName, pageRootTemplateName);
        ShowMainMenuMessage(game, fmt::format("排行榜界面资源缺失，请检查 {}。", pageRootTemplateName));
        return;
    }
    engine::Element& panelElement = *panel->Panel();
    panelElement.active = true;
    panelElement.SetAsLastSibling();
    panel->SetLoading("正在同步 TapTap 本周排行榜");
    if (!service || !service->IsConfigured()) {
        panel->SetError("排行榜服务尚未完成初始化，请重新登录后再试");
        return;
    }
    // A failed submission ends normally, and the load goes on.
    service->SubmitPendingAsync(Guarded(lifetime, [this, service] { LoadBothModes(service); }));
}

LeaderboardPanelController* LeaderboardPanelOpener::FindController(engine::Element& pageRootTemplateRoot) {
    engine::Element* panel = FindDescendant(&pageRootTemplateRoot, LeaderboardPanelController::PanelName);
    if (!panel) {
        return nullptr;
    }
    // Opening the same panel again keeps its controller, along with the bindings and entries it
    // holds. Another panel element gets a new controller, since the old one's handles lead to
    // parts of the former panel.
    if (!controller || controller->Panel() != panel) {
        controller = std::make_unique<LeaderboardPanelController>(*panel, assets);
    }
    return controller.get();
}

void LeaderboardPanelOpener::LoadBothModes(std::shared_ptr<platform::ITapLeaderboardService> service) {
    using Result = platform::TapResult<platform::TapLeaderboardModeResult>;
    // The first argument selects the mode: false for normal, true for hardcore. The callback
    // captures `service` so that it is still alive for the second request.
    service->LoadModeAsync(
        false, LoadedEntriesPerMode, Guarded(lifetime, [this, service](const Result& normal) {
            if (normal.failure) {
                ShowLoadFailure(*normal.failure);
                return;
            }
            // Copies the normal result into the next callback, because the reference received here
            // need not outlive this call.
            service->LoadModeAsync(
                true, LoadedEntriesPerMode, Guarded(lifetime, [this, normal = normal.value](const Result& hardcore) {
                    if (hardcore.failure) {
                        ShowLoadFailure(*hardcore.failure);
                        return;
                    }
                    std::vector<LeaderboardEntryData> entries;
                    entries.reserve(2 * LoadedEntriesPerMode);
                    std::vector<LeaderboardEntryData> currentPlayers;
                    currentPlayers.reserve(2);
                    AppendLeaderboardResult(entries, currentPlayers, normal, LeaderboardEntryData::NormalMode);
                    AppendLeaderboardResult(entries, currentPlayers, hardcore.value,
                                            LeaderboardEntryData::HardcoreMode);
                    if (controller) {
                        // Replaces both lists in one go, so a failure in either mode never leaves
                        // half of a new result on the panel. Initialize also returns to the normal
                        // tab.
                        controller->Initialize(entries, currentPlayers, "TapTap 本周最高层");
                    }
                }));
        }));
}

// Shared by both loads: the log gets the failure's type name, the player a fixed message.
void LeaderboardPanelOpener::ShowLoadFailure(const platform::TapFailure& failure) {
    LogWarning("[TapTap] Failed to load leaderboard panel data: {}", failure.typeName);
    if (controller) {
        controller->SetError("排行榜同步失败，请检查网络后重试");
    }
}

}  // namespace zuvazoved::ui
