/*
 * Finds a named control, sets its state and installs its callback. Both binders look for the name
 * first and then for the component, and return null with nothing changed when either is missing.
 */
#include "ui/binding/controls.h"

#include "ui/binding/lookup.h"

namespace zuvazoved::ui {

Element* BindPrefabButton(GameHost& host, const Element* scope, std::string_view name, std::function<void()> action,
                          bool interactable, std::optional<std::string_view> label, OptionalColor labelColor,
                          bool setActive, SfxCue cue) {
    Element* found = FindDescendant(scope, name);
    Element* carrier = found ? found->FindWith(&engine::ElementProperties::button) : nullptr;
    if (!carrier) {
        return nullptr;
    }
    if (setActive) {
        carrier->active = true;
    }
    engine::Button& button = *carrier->button;
    button.interactable = interactable;
    // Cleared first, so that binding without an action removes an earlier handler instead of
    // leaving it live.
    button.onClick = nullptr;
    if (action) {
        // The host is captured by reference and must outlive this handler; the cue and the action
        // are stored in it.
        button.onClick = [&host, cue, action = std::move(action)] {
            host.PlaySfx(cue);
            action();
        };
    }
    if (label) {
        if (Element* caption = carrier->FindWith(&engine::ElementProperties::text)) {
            // When the button and its text sit on one element, this shows it even if setActive is
            // false.
            caption->active = true;
            caption->text->value = *label;
            if (labelColor) {
                caption->text->color = *labelColor;
            }
        }
    }
    return carrier;
}

Element* BindPrefabToggle(const Element* scope, std::string_view name, std::function<void()> action, bool isOn) {
    Element* found = FindDescendant(scope, name);
    Element* carrier = found ? found->FindWith(&engine::ElementProperties::toggle) : nullptr;
    if (!carrier) {
        return nullptr;
    }
    carrier->active = true;
    carrier->toggle->isOn = isOn;
    // Assigning isOn runs no handler, so the background is matched here by hand.
    SyncToggleSelectBg(carrier, isOn);
    carrier->toggle->onValueChanged = [toggle = engine::ElementHandle(carrier), action = std::move(action)](bool on) {
        // The handle is asked for the element at each change, and a null result is harmless
        // because FindDescendant accepts one.
        SyncToggleSelectBg(toggle.Get(), on);
        if (on && action) {
            action();
        }
    };
    return carrier;
}

void SyncToggleSelectBg(Element* toggle, bool isOn) {
    if (Element* background = FindDescendant(toggle, "SelectBg")) {
        background->active = isOn;
    }
}

}  // namespace zuvazoved::ui
