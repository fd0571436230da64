#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "state/game_host.h"
#include "ui/binding/fill.h"

// Wiring the buttons and toggles of a template. Binding again replaces what an earlier binding wired.
namespace zuvazoved::ui {

/// The button on the named descendant, or else the first below it. A tap plays the cue and then runs the action;
/// without an action it does nothing at all. A label goes to the first text on or below the button.
/// Returns the element that carries the button, or null.
Element* BindPrefabButton(GameHost& host, const Element* scope, std::string_view name, std::function<void()> action,
                          bool interactable = true, std::optional<std::string_view> label = std::nullopt,
                          OptionalColor labelColor = std::nullopt, bool setActive = true, SfxCue cue = SfxCue::UiClick);

/// Sets the toggle without telling anyone. A tap that turns it on runs the action; either way it shows or hides
/// the toggle's "SelectBg". No cue sounds.
Element* BindPrefabToggle(const Element* scope, std::string_view name, std::function<void()> action, bool isOn);

void SyncToggleSelectBg(Element* toggle, bool isOn);

}  // namespace zuvazoved::ui
