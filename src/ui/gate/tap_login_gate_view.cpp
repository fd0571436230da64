/*
 * Drives a gate screen with three states, of which at most one is visible. Create copies the
 * template and hands the copy to the constructor, which looks up each part by name and holds it
 * through a handle. Each Show method first switches the state through ShowState, then fills in the
 * texts and, for retry and blocked, binds the button. Missing parts are skipped, so an incomplete
 * screen still works with what it has.
 */
#include "ui/gate/tap_login_gate_view.h"

#include <utility>

#include "base/log.h"
#include "engine/asset_error.h"
#include "ui/binding/lookup.h"

namespace zuvazoved::ui {

namespace {

// Two steps: the name selects a descendant, then FindWith starts from it to reach an element with
// a text. The handles built from this can therefore rely on `text` being there.
engine::Element* FindText(const engine::Element& scope, std::string_view name) {
    engine::Element* found = FindDescendant(&scope, name);
    return found ? found->FindWith(&engine::ElementProperties::text) : nullptr;
}

engine::Element* FindButton(const engine::Element& scope, std::string_view name) {
    engine::Element* found = FindDescendant(&scope, name);
    return found ? found->FindWith(&engine::ElementProperties::button) : nullptr;
}

// An absent value clears the text, so a message from an earlier call does not linger.
void SetText(const engine::ElementHandle& target, std::optional<std::string_view> value) {
    if (target) {
        target->text->value = value.value_or("");
    }
}

}  // namespace

std::unique_ptr<TapLoginGateView> TapLoginGateView::Create(engine::Element& parent, engine::AssetLibrary& assets) {
    const engine::Element* screen = nullptr;
    try {
        screen = assets.FindTemplate(TemplateName);
    } catch (const engine::AssetError& error) {
        LogError("{}", error.what());
        return nullptr;
    }
    if (!screen) {
        LogError("[TapTap] The gate screen template {} is missing.", TemplateName);
        return nullptr;
    }
    engine::Element& root = parent.AddCopy(*screen);
    // Hidden before the view is built; the first Show call makes it active through ShowState.
    root.active = false;
    return std::make_unique<TapLoginGateView>(root);
}

TapLoginGateView::TapLoginGateView(engine::Element& screenRoot)
    : root(&screenRoot),
      loadingState(FindDescendant(&screenRoot, "LoadingState")),
      retryState(FindDescendant(&screenRoot, "RetryState")),
      blockedState(FindDescendant(&screenRoot, "BlockedState")),
      loadingTitleText(FindText(screenRoot, "LoadingTitle")),
      loadingMessageText(FindText(screenRoot, "LoadingMessage")),
      retryTitleText(FindText(screenRoot, "RetryTitle")),
      retryMessageText(FindText(screenRoot, "RetryMessage")),
      retryButton(FindButton(screenRoot, "RetryButton")),
      blockedTitleText(FindText(screenRoot, "BlockedTitle")),
      blockedMessageText(FindText(screenRoot, "BlockedMessage")),
      exitButton(FindButton(screenRoot, "ExitButton")) {}

TapLoginGateView::~TapLoginGateView() {
    // The buttons may outlive the view; what it bound must not.
    BindButton(retryButton, nullptr);
    BindButton(exitButton, nullptr);
}

// Leaves both buttons as they were: an action bound by an earlier ShowRetry or ShowBlocked stays
// until it is replaced or the view is destroyed.
void TapLoginGateView::ShowLoading(std::optional<std::string_view> message) {
    ShowState(loadingState);
    SetText(loadingTitleText, LoadingTitle);
    SetText(loadingMessageText, message);
}

void TapLoginGateView::ShowRetry(std::optional<std::string_view> title, std::optional<std::string_view> message,
                                 std::function<void()> retryAction) {
    ShowState(retryState);
    SetText(retryTitleText, title);
    SetText(retryMessageText, message);
    BindButton(retryButton, std::move(retryAction));
}

void TapLoginGateView::ShowBlocked(std::optional<std::string_view> title, std::optional<std::string_view> message,
                                   std::function<void()> exitAction) {
    ShowState(blockedState);
    SetText(blockedTitleText, title);
    SetText(blockedMessageText, message);
    BindButton(exitButton, std::move(exitAction));
}

void TapLoginGateView::Hide() {
    if (root) {
        root->active = false;
    }
}

// If the wanted state is missing, its handle yields null, which equals no state that is present;
// the root is then shown with all of those hidden.
void TapLoginGateView::ShowState(const engine::ElementHandle& visibleState) {
    if (root) {
        root->active = true;
        // Over everything that was added to the screen since.
        if (root->Parent()) {
            root->SetAsLastSibling();
        }
    }
    for (const engine::ElementHandle* state : {&loadingState, &retryState, &blockedState}) {
        if (*state) {
            (*state)->active = state->Get() == visibleState.Get();
        }
    }
}

void TapLoginGateView::BindButton(const engine::ElementHandle& button, std::function<void()> action) {
    if (!button) {
        return;
    }
    // Must come before the move below: a moved-from std::function is in an unspecified state, so
    // testing it afterwards would not tell whether an action was given.
    button->button->interactable = static_cast<bool>(action);
    button->button->onClick = std::move(action);
}

}  // namespace zuvazoved::ui
