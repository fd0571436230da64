#include "ui/combat/combat_actions.h"

#include <optional>

#include <fmt/core.h>

#include "content/palette.h"
#include "core/combat_revive.h"
#include "core/promotion.h"
#include "core/run_lifecycle.h"
#include "rules/battle/combat_items.h"
#include "rules/battle/quick_battle.h"
#include "ui/binding/controls.h"
#include "ui/binding/fill.h"
#include "ui/binding/held_choices.h"
#include "ui/binding/lookup.h"

namespace zuvazoved::ui {

namespace {

constexpr Color ActionCostColor{219, 188, 120, 255};
constexpr Color ItemCountColor{255, 231, 186, 255};
/// Dark enough that a gold text reads on it at 4.5 to 1 and more, hovered too.
constexpr Color ResultCardColor{70, 48, 15, 255};
constexpr int ResultHoverStep = 8;

std::vector<Element*> GetCombatItemButtons(const Element* root) {
    return FindDescendantsByName(root, "Item");
}

void SetLabelLayout(Element* text, engine::Alignment alignment) {
    if (text && text->text) {
        text->text->alignment = alignment;
        text->text->wrap = true;
    }
}

/// Replaces whatever the template or an earlier bind wired; the handler ends in a redraw.
void WireButton(Game& game, Element* element, std::function<void()> action) {
    if (element && element->button) {
        element->button->onClick = [&game, action = std::move(action)] {
            action();
            game.host.Render();
        };
    }
}

/// The first slot, once it carries the victory, leaves the grid of skills to fill the bar's room as one card with a
/// gold frame and a large title, so that it reads as the fight's result and not as a skill that cannot be used.
void PresentAsResultCard(Element& card) {
    card.sizing.ignoreLayout = true;
    card.placement = engine::Placement{};
    if (card.image) {
        card.image->color = ResultCardColor;
        card.image->shade = 0.4f;
    }
    card.outline = engine::Outline{palette::gold, 4};
    if (Element* title = FindDescendant(&card, "Name"); title && title->text) {
        title->text->size = 60;
        title->text->alignment = engine::Alignment::LowerCenter;
        title->sizing.flex = 1;
    }
    if (Element* desc = FindDescendant(&card, "Cost"); desc && desc->text) {
        desc->text->size = 38;
        desc->text->wrap = false;
        desc->text->alignment = engine::Alignment::UpperCenter;
    }
}

/// 继续探索 keeps its gold label, so it leaves the gold fill of the main action for the result card's.
void PresentAsContinueButton(Element* button) {
    if (!button || !button->image) {
        return;
    }
    button->image->color = ResultCardColor;
    button->button->colors.highlighted = button->button->colors.selected =
        engine::Brightened(ResultCardColor, ResultHoverStep);
}

/// How long a result takes no tap: a tap aimed at a skill just as the last blow lands must not dismiss the result
/// before it can be read.
constexpr double ResultTapHoldOffSeconds = 0.5;

/// Lets a result control do nothing, not even sound, until the result has been on screen for the hold-off.
void HoldOffEarlyTaps(const Game& game, Element* control) {
    GuardTaps(control, [&game] {
        const std::optional<double> shownAt = game.battle.combatResultShownAt;
        return !shownAt || game.clock.RealtimeSinceStartup() - *shownAt >= ResultTapHoldOffSeconds;
    });
}

/// A second tap that reaches the same button before the redraw must not advance the run twice. What comes next
/// opens under the finger that tapped.
void ContinueFromVictory(Game& game) {
    if (game.shell.currentPage == ScreenPage::Combat && game.battle.IsWon()) {
        HoldWhatTheTapOpens(game, "victory");
        ContinueAfterCombatVictory(game);
    }
    game.host.Render();
}

}  // namespace

std::vector<Element*> GetCombatActionSlots(const Element* root) {
    return FindDirectChildrenByName(FindDescendant(root, "ActionRow"), "Action");
}

void BindCombatActionsPrefab(Game& game, const Element* root) {
    SetPrefabObjectActive(root, "CombatAd", false);
    if (game.battle.combatEnded) {
        BindCombatResultPrefab(game, root);
        return;
    }
    // A revived fight that ends again shows a new result.
    game.battle.combatResultShownAt.reset();
    BindPrefabButton(
        game.host, root, "CombatQuickBattle",
        [&game] {
            RunQuickBattle(game);
            game.host.Render();
        },
        true, "⚡ 快速战斗", palette::gold);

    const std::vector<Element*> slots = GetCombatActionSlots(root);
    game.shell.combatActionSlotLimit = static_cast<int>(slots.size());
    const std::vector<CombatAction> actions = BuildCombatActionsFromLoadout(game, static_cast<int>(slots.size()));
    for (std::size_t k = 0; k < slots.size(); ++k) {
        Element* slot = slots[k];
        slot->active = k < actions.size();
        if (!slot->active) {
            continue;
        }
        BindCombatActionButtonLabel(game, slot, actions[k]);
        WireButton(game, slot, [&game, action = actions[k]] { ResolveCombatAction(game, action); });
    }

    const std::vector<CombatItem> items = BuildAvailableCombatItems(game);
    const std::vector<Element*> buttons = GetCombatItemButtons(root);
    for (std::size_t k = 0; k < buttons.size(); ++k) {
        Element* button = buttons[k];
        button->active = k < items.size();
        if (!button->active) {
            continue;
        }
        BindCombatItemButtonLabel(game, button, items[k]);
        if (button->button) {
            button->button->interactable = GetCombatItemCount(game, items[k].Name) > 0;
        }
        WireButton(game, button, [&game, item = items[k]] { ResolveCombatItem(game, item); });
    }
}

void BindCombatActionButtonLabel(const Game& game, Element* buttonRect, const CombatAction& action) {
    SetLabelLayout(SetPrefabText(buttonRect, "Name", action.Name, palette::textMain), engine::Alignment::UpperCenter);
    SetLabelLayout(SetPrefabText(buttonRect, "Cost", BuildActionBottomText(game, action), ActionCostColor),
                   engine::Alignment::LowerCenter);
}

std::string BuildActionBottomText(const Game& game, const CombatAction& action) {
    const int cooldown = GetCooldown(game, SkillName::Find(action.Name));
    return cooldown > 0 ? fmt::format("CD:{}", cooldown) : action.CostText;
}

std::vector<CombatItem> BuildAvailableCombatItems(const Game& game) {
    std::vector<CombatItem> available;
    for (CombatItem& item : BuildAllConsumableItems(game)) {
        if (GetCombatItemCount(game, item.Name) > 0 && CanUseItemInCombat(item.Name)) {
            available.push_back(std::move(item));
        }
    }
    return available;
}

void BindCombatItemButtonLabel(const Game& game, Element* buttonRect, const CombatItem& item) {
    SetPrefabText(buttonRect, "Icon", item.Icon, palette::textMain);
    SetLabelLayout(SetPrefabText(buttonRect, "Name", item.Name.Text(), palette::textMain),
                   engine::Alignment::MiddleCenter);
    SetPrefabText(buttonRect, "Count", fmt::format("x{}", GetCombatItemCount(game, item.Name)), ItemCountColor);
}

void BindCombatResultPrefab(Game& game, const Element* root) {
    for (Element* button : GetCombatItemButtons(root)) {
        button->active = false;
    }
    const std::vector<Element*> slots = GetCombatActionSlots(root);
    for (Element* slot : slots) {
        slot->active = false;
    }
    // A finished fight leaves the room of the controls it no longer offers to the log.
    SetPrefabObjectActive(root, "CombatItemArea", false);
    if (!game.battle.combatResultShownAt) {
        game.battle.combatResultShownAt = game.clock.RealtimeSinceStartup();
    }
    if (game.battle.combatVictory) {
        Element* proceed = BindPrefabButton(
            game.host, root, "CombatQuickBattle", [&game] { ContinueFromVictory(game); }, true, "继续探索",
            palette::gold);
        PresentAsContinueButton(proceed);
        HoldOffEarlyTaps(game, proceed);
        if (!slots.empty()) {
            BindCombatResultActionButton(
                slots.front(), "战斗胜利", "奖励已发放，点击继续探索", [&game] { ContinueFromVictory(game); }, true,
                palette::gold);
            PresentAsResultCard(*slots.front());
            HoldOffEarlyTaps(game, slots.front());
        }
        return;
    }
    SetPrefabObjectActive(root, "CombatSkillArea", false);
    HoldOffEarlyTaps(game, BindPrefabButton(
                               game.host, root, "CombatQuickBattle", [&game] { SettleDefeatedRunToMainCity(game); },
                               true, "返回主城", palette::textMain));
    if (game.run.combatAdReviveCount <= 0) {
        HoldOffEarlyTaps(game, BindPrefabButton(
                                   game.host, root, "CombatAd", [&game] { ReviveCombatFromAd(game); }, true,
                                   "看广告复活", palette::textMain));
    }
}

void BindCombatResultActionButton(Element* card, std::string_view title, std::string_view desc,
                                  std::function<void()> onClick, bool interactable, Color color) {
    if (!card) {
        return;
    }
    card->active = true;
    SetPrefabText(card, "Name", title, color);
    SetPrefabText(card, "Cost", desc, palette::textDim);
    if (card->button) {
        card->button->interactable = interactable;
        card->button->onClick = std::move(onClick);
    }
}

}  // namespace zuvazoved::ui
