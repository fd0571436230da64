/*
 * Binds the equipment panel's card to one of two faces. While a dropped piece awaits a decision,
 * the card compares it with the worn one and offers to equip or discard it; otherwise it shows the
 * summary, a card for each slot, the active sets and the auto-discard switch. Handlers change the
 * game and then render, or merely swap two rows of the comparison. Those that touch elements later
 * hold a handle and look the element up again, since the card may be gone by then.
 */
#include <array>

#include <fmt/core.h>

#include "base/log.h"
#include "content/equipment.h"
#include "content/palette.h"
#include "core/character/equipment_commands.h"
#include "core/save/quick_select_save.h"
#include "core/save/run_save.h"
#include "rules/battle/battle_setup.h"
#include "rules/character/equipment_bonuses.h"
#include "rules/character/equipment_drops.h"
#include "rules/character/equipment_slots.h"
#include "ui/binding/code_built.h"
#include "ui/binding/controls.h"
#include "ui/binding/fill.h"
#include "ui/binding/held_choices.h"
#include "ui/binding/lookup.h"
#include "ui/panels/equipment_texts.h"
#include "ui/panels/feature_panels.h"

namespace zuvazoved::ui {

namespace {

// The normal face: the worn pieces, one card a slot, the sets and the auto-discard switch.

void BindSummary(const Game& game, const Element& card) {
    SetPrefabText(&card, "EquipSummary1",
                  fmt::format("已装备: {}/{}    套装效果: {}", CountEquippedItems(game), EquipSlot::Count,
                              GetActivePrototypeSets(game).size()),
                  palette::textMain);
    const EquipStatTotals totals = GetEquipmentFlatBonuses(game);
    SetPrefabText(
        &card, "EquipSummary2",
        fmt::format("装备总加成  攻击+{} 法强+{} 防御+{} 生命+{}", totals.atk, totals.matk, totals.def, totals.hp),
        palette::textDim);
}

// `hadEquip` is the state at the time the card was bound and just picks the wording: switched if a
// piece was worn, equipped if the slot was empty. The render comes last so that it shows both the
// new piece and the message.
void SwapSlot(Game& game, EquipSlot slot, bool hadEquip) {
    CycleEquipForSlot(game, slot);
    const std::string_view slotName = GetEquipSlotName(slot.Text());
    game.shell.footerMessage =
        hadEquip ? fmt::format("已切换【{}】装备。", slotName) : fmt::format("已装备【{}】。", slotName);
    ResetCombatState(game, false);
    game.host.Render();
}

void ToggleLock(Game& game, EquipSlot slot) {
    ToggleEquipSlotLock(game, slot);
    const std::string_view slotName = GetEquipSlotName(slot.Text());
    // Read after the toggle, so the message tells the new state: a slot that was open is now
    // reported as locked.
    game.shell.footerMessage = IsEquipSlotLocked(game, slot)
                                   ? fmt::format("已锁定【{}】，自动装备不会替换此栏。", slotName)
                                   : fmt::format("已解锁【{}】，自动装备可替换此栏。", slotName);
    SaveRunStateToDisk(game, false);
    game.host.Render();
}

void ConfigureEquipLockIcon(const Game& game, const Element& slotCard, EquipSlot slot) {
    SetPrefabObjectActive(&slotCard, "EquipLockIcon", IsEquipSlotLocked(game, slot));
}

void BindEquipCardDescription(Element& slotCard, const EquipItem& piece, bool hasEquip) {
    const EquipDescription description = BuildEquipCardDescription(piece, hasEquip);
    SetPrefabText(&slotCard, "EquipCardDesc", description.baseDesc, palette::textMain);
    SetPrefabText(&slotCard, "EquipCardAffixDesc", description.affixDesc, palette::textMain);
    // Must follow the filling, which shows the element: a piece without affixes would otherwise
    // keep an empty block on its card.
    SetPrefabObjectActive(&slotCard, "EquipCardAffixDesc", !description.affixDesc.empty());
}

void BindSlotCard(Game& game, const Element& card, EquipSlot slot) {
    Element* slotCard = FindDescendant(&card, fmt::format("EquipCard_{}", slot));
    if (!slotCard) {
        return;
    }
    const EquipItem* equipped = TryGetEquippedItem(game, slot);
    // The worn piece comes first. With none worn, the first piece in the inventory that fits the
    // slot stands in as a preview, and with neither the card is hidden.
    const EquipItem* piece = equipped ? equipped : TryGetFirstInventoryItemForSlot(game, slot);
    // Assigned in both cases, so the result does not depend on the state that the template was
    // saved in.
    slotCard->active = piece != nullptr;
    if (!piece) {
        return;
    }
    const bool hasEquip = equipped != nullptr;
    const Color titleColor = GetEquipRarityColor(piece->rarity);
    const std::string_view icon = GetEquipSlotIcon(slot.Text());
    const std::string_view slotName = GetEquipSlotName(slot.Text());
    // A worn piece with enhanceLevel 3 ends in "+3"; level 0 adds no number. An unworn one is not
    // named here but in the description, though the title already takes the colour of its rarity.
    const std::string title =
        hasEquip ? fmt::format("{} {} · {} [{}] {}", icon, slotName, piece->name, GetEquipRarityName(piece->rarity),
                               piece->enhanceLevel > 0 ? fmt::format("+{}", piece->enhanceLevel) : "")
                 : fmt::format("{} {} · 未装备", icon, slotName);
    SetPrefabText(slotCard, "EquipCardTitle", title, titleColor);
    ConfigureEquipLockIcon(game, *slotCard, slot);
    BindEquipCardDescription(*slotCard, *piece, hasEquip);
    CreateBorder(*slotCard, titleColor);

    BindPrefabButton(
        game.host, slotCard, fmt::format("EquipSwap_{}", slot),
        [&game, slot, hasEquip] { SwapSlot(game, slot, hasEquip); }, true, hasEquip ? "更换" : "装备",
        palette::textMain);
    // The button named EquipEnhance_ locks and unlocks the slot; nothing is enhanced here. Its
    // label names what a tap will do, so a locked slot reads "解锁".
    const bool locked = IsEquipSlotLocked(game, slot);
    BindPrefabButton(
        game.host, slotCard, fmt::format("EquipEnhance_{}", slot), [&game, slot] { ToggleLock(game, slot); }, true,
        locked ? "解锁" : "锁定", locked ? palette::green : palette::textMain);
}

void BindSetCard(const Game& game, const Element& card) {
    SetPrefabText(&card, "SetTitle", "套装效果", palette::gold);
    const ActiveSetLabels sets = GetActivePrototypeSets(game);
    if (sets.empty()) {
        SetPrefabText(&card, "SetLine0", "暂无激活套装", palette::textDim);
        // Emptied as well, so that no set name from the template or an earlier binding stays under
        // the "none active" line.
        SetPrefabText(&card, "SetLine1", "", palette::green);
        return;
    }
    SetPrefabText(&card, "SetLine0", fmt::format("• {}", sets[0]), palette::green);
    // The card lists the first two sets; the number in the summary comes from the full list.
    SetPrefabText(&card, "SetLine1", sets.size() > 1 ? fmt::format("• {}", sets[1]) : "", palette::green);
}

void ConfigureEquipmentDiscardToggle(const Element& card, bool isAutoDiscard) {
    Element* toggle = FindDescendant(&card, "EquipmentDiscardToggle");
    if (!toggle) {
        return;
    }
    // The switch does not move a knob: it has one for each position, and exactly one of the two is
    // active. The track is shown just in the on position.
    SetPrefabObjectActive(toggle, "EquipmentDiscardOnTrack", isAutoDiscard);
    SetPrefabObjectActive(toggle, "EquipmentDiscardKnob", !isAutoDiscard);
    SetPrefabObjectActive(toggle, "EquipmentDiscardKnobOn", isAutoDiscard);
    SetPrefabText(&card, "EquipmentDiscardLabel", "自动丢弃低品质装备");
}

void BindEquipmentDiscardToggle(Game& game, Element& card) {
    const bool on = game.quickSelect.quickEquipPreference == "discard";
    ConfigureEquipmentDiscardToggle(card, on);
    // The configuring call above returns quietly when the switch is missing, so the button needs
    // its own check.
    if (!FindDescendant(&card, "EquipmentDiscardToggle")) {
        return;
    }
    BindPrefabButton(game.host, &card, "EquipmentDiscardToggle", [&game, cardHandle = engine::ElementHandle(&card)] {
        // The preference is read at the tap, not taken from `on`, so the handler follows the
        // current setting. "discard" turns into "ask", and every other value turns into "discard".
        QuickEquipPreference& preference = game.quickSelect.quickEquipPreference;
        preference = preference == "discard" ? QuickEquipPreference("ask") : QuickEquipPreference("discard");
        const bool nowOn = preference == "discard";
        game.shell.footerMessage = nowOn ? "已开启自动丢弃低品质装备。" : "已关闭自动丢弃低品质装备。";
        // Redraws the switch in place before the saves and the render. When the card has been
        // destroyed the handle gives null, and the setting is still changed and saved.
        if (Element* stillShown = cardHandle.Get()) {
            ConfigureEquipmentDiscardToggle(*stillShown, nowOn);
        }
        SaveQuickSelectSettings(game);
        SaveRunStateToDisk(game, false);
        game.host.Render();
    });
}

// The comparison face: the waiting piece beside the worn one, and the decision.

void ShowPendingEquipmentReplaceConfirm(Element& panel) {
    // The second step for a locked slot. The row with the actions and the row with the
    // confirmation take turns, so "装备" and "确认替换" are not offered together.
    SetPrefabObjectActive(&panel, "PendingEquipActionsRow", false);
    SetPrefabObjectActive(&panel, "PendingEquipConfirmRow", true);
    SetPrefabText(&panel, "PendingConfirmReplaceText", "确定替换已锁定装备？");
}

void ShowPendingEquipmentActions(Element& panel) {
    SetPrefabObjectActive(&panel, "PendingEquipConfirmRow", false);
    SetPrefabObjectActive(&panel, "PendingEquipActionsRow", true);
}

void BindPendingTexts(const Element& panel, const EquipItem& drop, const EquipItem* current, bool locked) {
    SetPrefabText(&panel, "PendingEquipTitle", fmt::format("{} 获得新装备！", drop.icon));
    SetPrefabText(&panel, "PendingNewEquipBadge", "🆕 新装备");
    SetPrefabText(&panel, "PendingNewEquipName", drop.name);
    SetPrefabText(&panel, "PendingNewEquipDesc", BuildEquipDescNoName(drop));
    SetPrefabText(&panel, "PendingCurrentEquipBadge", "📦 当前装备");
    SetPrefabText(&panel, "PendingCurrentEquipName", current ? std::string_view(current->name) : "空槽位");
    // Both branches must have one type; the literal is made a string to match the built
    // description.
    SetPrefabText(&panel, "PendingCurrentEquipDesc",
                  current ? BuildEquipDescNoName(*current) : std::string("该槽位尚未装备。"));
    SetPrefabText(&panel, "PendingEquipDiff", BuildPendingEquipmentDiffText(drop, current));
    SetPrefabText(&panel, "PendingEquipLockedNotice", locked ? "🔒 该槽位已锁定，替换需二次确认。" : "");
    // Hidden after being filled with an empty text, since filling shows the element.
    SetPrefabObjectActive(&panel, "PendingEquipLockedNotice", locked);
}

void BindPendingButtons(Game& game, Element& panel, const EquipItem& drop, bool locked) {
    const engine::ElementHandle panelHandle(&panel);
    // Turns a change of the panel into a button handler. It works through the handle and does
    // nothing when the panel no longer exists.
    const auto onPanel = [panelHandle](void (*change)(Element&)) {
        return [panelHandle, change] {
            if (Element* shown = panelHandle.Get()) {
                change(*shown);
            }
        };
    };
    // Keeping or discarding the piece may open the next event under the finger that chose.
    const std::string view = fmt::format("equipment drop {}", drop.id);
    // Captures the view's name by value, as the handler outlives this call. The hold is set before
    // the choice is confirmed, because confirming may already open what comes next.
    const auto choose = [&game, view](bool keep) {
        return [&game, view, keep] {
            HoldWhatTheTapOpens(game, view);
            ConfirmPendingEquipmentChoice(game, keep);
        };
    };
    std::function<void()> equip = choose(true);
    // On a locked slot the first button merely brings up the confirmation row, and the piece is
    // equipped from there. Discarding goes through at once, locked or not, as it replaces nothing.
    if (locked) {
        equip = onPanel(ShowPendingEquipmentReplaceConfirm);
    }
    const std::array<Element*, 2> choices = {
        BindPrefabButton(game.host, &panel, "PendingEquipButton", std::move(equip), true, "装备", palette::textMain),
        BindPrefabButton(game.host, &panel, "PendingDiscardButton", choose(false), true, "丢弃", palette::textMain),
    };
    // A piece that an event option or a continue brings opens its choice under the finger that tapped; one looked at
    // through the footer or 处理装备 is opened on purpose.
    HoldChoiceIfJustOpened(game, view, choices);
    // Bound for unlocked slots too; there its row stays hidden, because nothing leads to it.
    BindPrefabButton(game.host, &panel, "PendingConfirmReplaceButton", choose(true), true, "确认替换",
                     palette::textMain);
    BindPrefabButton(game.host, &panel, "PendingCancelReplaceButton", onPanel(ShowPendingEquipmentActions), true,
                     "取消", palette::textMain);
}

// `drop` refers to a temporary copy that ends with this binding, so no handler may capture it. The
// handlers carry the view's name, which contains the piece's id, instead.
void BindPendingEquipmentComparePanel(Game& game, const PanelTemplates& templates, Element& card,
                                      const EquipItem& drop) {
    SetPrefabObjectActive(&card, "EquipmentControls", false);
    SetPrefabObjectActive(&card, "EquipSummary", false);
    SetPrefabObjectActive(&card, "EquipSetCard", false);
    for (const EquipSlot slot : EquipSlot::All()) {
        SetPrefabObjectActive(&card, fmt::format("EquipCard_{}", slot), false);
    }
    Element* panel = FindDescendant(&card, "PendingEquipmentComparePanel");
    if (!panel) {
        LogError("Equipment panel template {} lacks \"PendingEquipmentComparePanel\".", templates.equipmentPanelPrefab);
        return;
    }
    // Set directly, since the panel itself was found; the other parts are switched by name under
    // the card.
    panel->active = true;
    // A slot name that Find does not know counts as an empty, unlocked slot: the piece is compared
    // with nothing, and equipping asks for no confirmation.
    const EquipSlot slot = EquipSlot::Find(drop.slot);
    const EquipItem* current = slot ? TryGetEquippedItem(game, slot) : nullptr;
    const bool locked = slot && IsEquipSlotLocked(game, slot);
    BindPendingTexts(*panel, drop, current, locked);
    // Each binding starts at the first step, so a confirmation that was open before a render has
    // to be asked for again.
    ShowPendingEquipmentActions(*panel);
    BindPendingButtons(game, *panel, drop, locked);
}

}  // namespace

void BindEquipmentPanelPrefab(PageContext& context, const PanelTemplates& templates, engine::Element& card) {
    Game& game = context.game;
    // A waiting piece takes over the whole card; the slots and the switch are bound again once
    // there is none.
    if (const EquipItem* drop = GetPendingEquipmentDrop(game)) {
        // The piece is copied: the buttons change the inventory that it lives in.
        BindPendingEquipmentComparePanel(game, templates, card, EquipItem(*drop));
        return;
    }
    SetPrefabObjectActive(&card, "PendingEquipmentComparePanel", false);
    SetPrefabObjectActive(&card, "EquipmentControls", true);
    BindEquipmentDiscardToggle(game, card);
    BindSummary(game, card);
    for (const EquipSlot slot : EquipSlot::All()) {
        BindSlotCard(game, card, slot);
    }
    BindSetCard(game, card);
}

}  // namespace zuvazoved::ui
