#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/asset_library.h"
#include "engine/element.h"

namespace zuvazoved::ui {

/// The screen that covers the game until play is allowed: loading, retry or blocked, one at a time. Its root fills
/// the screen and takes every tap while it is shown.
class TapLoginGateView {
public:
    static constexpr std::string_view TemplateName = "gate/gate_view";
    static constexpr std::string_view LoadingTitle = "请稍候";

    /// Makes the screen from its template as the last child of `parent`, hidden. Null, with an error in the log, when
    /// the template is missing or faulty.
    static std::unique_ptr<TapLoginGateView> Create(engine::Element& parent, engine::AssetLibrary& assets);

    /// Works on a screen made elsewhere; any part of it may be missing.
    explicit TapLoginGateView(engine::Element& screenRoot);
    ~TapLoginGateView();

    TapLoginGateView(const TapLoginGateView&) = delete;
    TapLoginGateView& operator=(const TapLoginGateView&) = delete;

    void ShowLoading(std::optional<std::string_view> message);
    void ShowRetry(std::optional<std::string_view> title, std::optional<std::string_view> message,
                   std::function<void()> retryAction);
    void ShowBlocked(std::optional<std::string_view> title, std::optional<std::string_view> message,
                     std::function<void()> exitAction);
    void Hide();

    bool IsShown() const { return root && root->active; }
    engine::Element* Root() const { return root.Get(); }

private:
    void ShowState(const engine::ElementHandle& visibleState);

    /// Replaces whatever this view bound to the button before; without an action the button is disabled.
    static void BindButton(const engine::ElementHandle& button, std::function<void()> action);

    engine::ElementHandle root;
    engine::ElementHandle loadingState;
    engine::ElementHandle retryState;
    engine::ElementHandle blockedState;
    engine::ElementHandle loadingTitleText;
    engine::ElementHandle loadingMessageText;
    engine::ElementHandle retryTitleText;
    engine::ElementHandle retryMessageText;
    engine::ElementHandle retryButton;
    engine::ElementHandle blockedTitleText;
    engine::ElementHandle blockedMessageText;
    engine::ElementHandle exitButton;
};

}  // namespace zuvazoved::ui
