/*
 * Builds the floor-event page and picks one of four views for it from the state of the run. The
 * parts common to the views are bound first, then the chosen view fills or hides its own, and the
 * overlays come last. Some views bind a button a second time to give it another action, so the
 * order of these calls matters. Handlers change the game's state and leave it to the next render
 * to build the page afresh.
 */
#include "ui/pages/floor_event_page.h"

#include <optional>

#include <fmt/core.h>

#include "base/collections.h"
#include "base/saturating.h"
#include "content/palette.h"
#include "core/event_results.h"
#include "core/floors.h"
#include "core/quick_select.h"
#include "core/save/run_save.h"
#include "core/save/save_outcome.h"
#include "rules/character/equipment_drops.h"
#include "state/queries.h"
#include "ui/binding/controls.h"
#include "ui/binding/held_choices.h"
#include "ui/binding/lookup.h"
#include "ui/binding/strings.h"
#include "ui/pages/event_icons.h"
#include "ui/pages/floor_event_options.h"
#include "ui/pages/floor_event_status.h"
#include "ui/pages/page_instance.h"
#include "ui/panels/floor_event_overlays.h"
#include "ui/popups/floor_event_popups.h"
#include "ui/popups/quick_select_settings_popup.h"

namespace zuvazoved::ui {

namespace {

constexpr Color FeedbackColor = Color::FromRgb(0xDCC6A2);
constexpr Color SkipBossColor = Color::FromRgb(0xFFB299);

// The page shows exactly one of these at a time; ChooseView sets which goes first when several
// could apply.
enum class FloorEventView { Equipment, Result, Event, FloorComplete };

void BindProgress(const Game& game, const Element* page, FloorEventView view) {
    const int events = Count(game.run.floorEvents);
    // The index counts from 0: index 2 of 8 events shows "3/8". A completed floor shows "8/8"
    // whatever the index is, so the count cannot run past the total.
    const int position = view == FloorEventView::FloorComplete ? events : game.run.currentEventIndex + 1;
    SetPrefabText(page, "Progress", fmt::format("事件 {}/{}", position, events), palette::textMain);
}

void BindQuickSelectButton(Game& game, const Element* page, const std::optional<TowerEventData>& event,
                           std::function<void()> action) {
    BindPrefabButton(game.host, page, "QuickSelect", std::move(action), true,
                     BuildQuickSelectButtonLabel(game, event ? &*event : nullptr), palette::textMain);
}

void BindEquipmentView(Game& game, const Element* page, const std::optional<TowerEventData>& event) {
    BindFloorEventResultState(game, page, true, "获得新装备，请先选择装备或丢弃。");
    // Both the continue button and quick select lead back to the pending choice, so neither passes
    // over the new equipment.
    const auto focus = [&game] {
        FocusPendingEquipmentChoice(game, "请选择新装备或丢弃。");
        game.host.Render();
    };
    // Must follow BindFloorEventResultState, which has just bound this button to the plain
    // continue.
    BindPrefabButton(game.host, page, "EventResultContinue", focus, true, "处理装备", palette::textMain);
    BindQuickSelectButton(game, page, event, focus);
}

void BindResultView(Game& game, const Element* page, const std::optional<TowerEventData>& event) {
    BindFloorEventResultState(game, page, true, game.run.pendingEventResultMessage);
    BindQuickSelectButton(game, page, event, [&game] { ContinueFromEventResult(game); });
}

std::string BuildEventOptionLabel(const Game& game, const TowerEventOption& option) {
    std::string label = option.Text;
    // A cost of 30 with 20 gold adds " [30金] (金币不足)"; a cost of 0 adds nothing. The icon prefix is
    // stripped at the end, from the whole label.
    if (option.Cost > 0) {
        label += fmt::format(" [{}金]", option.Cost);
        if (game.run.runGold < option.Cost) {
            label += " (金币不足)";
        }
    }
    return StripUiIconPrefix(label);
}

void BindEventOptions(Game& game, const Element* page, const TowerEventData& event) {
    PrefabOptions options;
    for (const TowerEventOption& option : event.Options) {
        // No list of flags is filled in, so each option stays enabled, even one whose label says
        // that gold is short.
        options.Add(BuildEventOptionLabel(game, option), GetEventOptionDesc(game, &event, &option),
                    [&game, result = option.Result] {
                        HoldTheNextEventChoice(game);
                        HandleEventChoice(game, result);
                    });
    }
    BindPrefabOptions(game.host, page, options);
}

/// The buttons of the options that the page shows.
std::vector<Element*> GetOptionButtons(const Element* page) {
    std::vector<Element*> buttons;
    // Relies on BindPrefabOptions having run: that is what sets `active` on the slots, and hidden
    // slots are left out here.
    for (Element* slot : FindDescendantsByName(page, "OptWrap")) {
        if (Element* button = slot->FindWith(&engine::ElementProperties::button); button && slot->active) {
            buttons.push_back(button);
        }
    }
    return buttons;
}

void BindEventView(PageContext& context, const Element* page, const TowerEventData& event) {
    Game& game = context.game;
    BindFloorEventResultState(game, page, false, "");
    BindPrefabButton(
        game.host, page, "SkipBoss",
        [&game] {
            // Moves to the last event of the floor: with 8 events the index becomes 7. The index
            // is set before the save, so that the stored run has it too, and the render follows
            // once both are done.
            game.run.currentEventIndex = Count(game.run.floorEvents) - 1;
            game.shell.footerMessage = "已跳过中间事件，直接挑战本层 Boss。";
            SaveRunStateToDisk(game, false);
            game.host.Render();
        },
        CanSkipToBoss(game), "直接挑战Boss", SkipBossColor);
    SetPrefabText(page, "EventTitle", event.Name);
    SetPrefabText(page, "EventBody", event.Text, palette::textMain);
    SetPrefabImageSprite(page, "EventIcon",
                         GetEventIconSpriteByName(context.assets, event.Name, EventIconSpriteBindings()));
    // The open flag alone is not enough: the current event must be a shop as well, otherwise its
    // own options are shown.
    if (game.run.itemShopOpen && IsItemShopEvent(&event)) {
        BindItemShopOptionsToPrefab(game, page);
    } else {
        BindEventOptions(game, page, event);
    }
    // An event that a continue or an option opened lies under the finger that tapped; one that the player came to
    // on purpose does not.
    HoldChoiceIfJustOpened(game, GetEventChoiceView(game), GetOptionButtons(page));
}

void BindFloorCompleteView(Game& game, const Element* page) {
    BindFloorEventResultState(game, page, false, "");
    SetPrefabText(page, "EventTitle", "本层探索完成");
    SetPrefabText(page, "EventBody", "当前层事件已完成，准备进入下一层。", palette::textMain);
    PrefabOptions options;
    // The addition saturates, so the label cannot overflow at the largest floor number. The empty
    // description hides the option's line.
    options.Add(fmt::format("进入第 {} 层", SaturatingAdd(game.run.runFloor, 1)), "", [&game] {
        HoldTheNextEventChoice(game);
        // The message is an argument, so it is built before the call moves the run to the next
        // floor.
        AdvanceToNextFloorFromCompletion(game, BuildNextFloorMessage(game));
    });
    BindPrefabOptions(game.host, page, options);
}

FloorEventView ChooseView(Game& game, bool hasEvent) {
    // Equipment comes before a result: when both are pending, the message stays stored and gets
    // its turn in a render after the drop is settled.
    if (GetPendingEquipmentDrop(game)) {
        return FloorEventView::Equipment;
    }
    if (!game.run.pendingEventResultMessage.empty()) {
        return FloorEventView::Result;
    }
    return hasEvent ? FloorEventView::Event : FloorEventView::FloorComplete;
}

/// Drawn over the page in this order; each shows only while its own flag asks for it.
void BuildFloorEventOverlays(PageContext& context) {
    BuildFooterFeaturePanel(context);
    BuildTavernRecruitPopup(context);
    BuildQuickSelectSettingsPopup(context);
    BuildReincarnateConfirmPopup(context);
    BuildPromotionChoicePopup(context);
}

}  // namespace

void BindFloorEventResultState(Game& game, const Element* root, bool show, std::string_view message) {
    // These parts and the result card exclude each other: one group is shown exactly when the
    // other is hidden.
    for (const std::string_view name : {"ProgressRow", "EventCard", "EventOptionViewport", "ReincarnateBtn"}) {
        SetPrefabObjectActive(root, name, !show);
    }
    // The feedback line normally gives way to the result, but a failed save must stay visible, so
    // its prefix in the footer message keeps the line on.
    const bool saveFailed = game.shell.footerMessage.starts_with(SaveFailurePrefix);
    SetPrefabObjectActive(root, "EventFeedback", !show || saveFailed);
    SetPrefabObjectActive(root, "EventResultCard", show);
    SetPrefabObjectActive(root, "EventResultContinue", show);
    // Without a result the button is hidden, so it needs no handler.
    if (!show) {
        return;
    }
    SetPrefabText(root, "EventResultText", message.empty() ? "事件已完成。" : message);
    BindPrefabButton(
        game.host, root, "EventResultContinue",
        [&game] {
            HoldTheNextEventChoice(game);
            ContinueFromEventResult(game);
        },
        true, "继续");
}

bool TryBuildFloorEventPageFromPrefab(PageContext& context) {
    Element* page = InstantiatePagePrefab(context, context.prefabs.floorEventPagePrefab, "FloorEventPage");
    if (!page) {
        return false;
    }
    Game& game = context.game;
    BindFloorEventStatus(game, page);
    const TowerEventData* current = GetCurrentTowerEvent(game);
    // Works on a copy, so the views do not hold a pointer into the run while they bind. The copy
    // ends with this function, which is why handlers capture the values they need and not the
    // event.
    const std::optional<TowerEventData> event = current ? std::optional(*current) : std::nullopt;
    SetPrefabText(page, "EventFeedback", game.shell.footerMessage, FeedbackColor);

    BindPrefabFooterButtons(context, *page);
    BindSettingsPanel(context, page);
    BindPrefabButton(
        game.host, page, "QuickSettings",
        [&game] {
            // Only one of the two panels may be open, so opening this one closes the other before
            // the render.
            game.shell.quickSelectSettingsOpen = true;
            game.shell.settingsPanelOpen = false;
            game.host.Render();
        },
        true, "快速设置", palette::textMain);
    // The default action, which the event and floor-complete views keep. The equipment and result
    // views replace it below, so this must come before the switch.
    BindQuickSelectButton(game, page, event, [&game] { ExecuteQuickSelect(game); });

    const FloorEventView view = ChooseView(game, event.has_value());
    BindProgress(game, page, view);
    switch (view) {
        case FloorEventView::Equipment:
            BindEquipmentView(game, page, event);
            break;
        case FloorEventView::Result:
            BindResultView(game, page, event);
            break;
        case FloorEventView::Event:
            // `event` holds a value here, since ChooseView returns this view only when told that
            // there is one.
            BindEventView(context, page, *event);
            break;
        case FloorEventView::FloorComplete:
            BindFloorCompleteView(game, page);
            // Returns before the common overlays, so a completed floor offers only this popup and
            // the flags of the others have no effect in this view.
            BuildReincarnateConfirmPopup(context);
            return true;
    }
    BuildFloorEventOverlays(context);
    return true;
}

}  // namespace zuvazoved::ui
