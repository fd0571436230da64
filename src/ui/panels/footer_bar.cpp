/*
 * Wires the floor-event footer by position: the buttons under the grid are collected depth-first
 * and paired with a table of captions and click actions. That table is rebuilt on each call from
 * the current game state, so the counts in the captions and the shop-or-back choice are as fresh
 * as the last bind. The actions hold the game by reference, so it must outlive the buttons.
 */
#include <array>
#include <functional>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "core/item_shop.h"
#include "core/navigation.h"
#include "rules/character/equipment_drops.h"
#include "rules/character/skill_learning.h"
#include "ui/binding/lookup.h"
#include "ui/panels/floor_event_overlays.h"

namespace zuvazoved::ui {

namespace {

// Must match the rows in BuildFooterButtons: with fewer rows there, the last entries would have no
// action and no caption.
constexpr int FooterButtonCount = 9;

struct FooterButton {
    std::string label;
    std::function<void()> action;
};

/// The buttons of the grid and below it, hidden ones too, parents before children.
void CollectButtons(Element& element, std::vector<Element*>& buttons) {
    // An element comes before its children, so the order in the template decides which entry a
    // button gets: the third button found leads to the skill tree.
    if (element.button) {
        buttons.push_back(&element);
    }
    for (const auto& child : element.Children()) {
        CollectButtons(*child, buttons);
    }
}

std::function<void()> OpenPanel(Game& game, FooterFeaturePanel panel) {
    // The check runs at click time, since a piece may start waiting after the bar was bound.
    return [&game, panel] {
        // The equipment panel is where a waiting piece is decided on, so only the others are refused.
        if (panel != FooterFeaturePanel::Equipment && TryFocusPendingEquipmentChoice(game, "请先选择新装备或丢弃。")) {
            game.host.Render();
            return;
        }
        game.shell.activeFooterPanel = panel;
        game.host.Render();
    };
}

std::array<FooterButton, FooterButtonCount> BuildFooterButtons(Game& game) {
    // Read once, so that the last button's caption and action agree until the next bind.
    const bool browsingShop = IsItemShopBrowsingCurrentEvent(game);
    return {{
        {fmt::format("背包 ({})", game.character.runBagCount), OpenPanel(game, FooterFeaturePanel::Bag)},
        {"装备", OpenPanel(game, FooterFeaturePanel::Equipment)},
        {fmt::format("技能 ({})", GetLearnedActiveSkillCount(game)),
         [&game] {
             if (TryFocusPendingEquipmentChoice(game, "请先选择新装备或丢弃，再离开当前事件。")) {
                 game.host.Render();
                 return;
             }
             TryNavigate(game, ScreenPage::SkillTree);
         }},
        {"天赋", OpenPanel(game, FooterFeaturePanel::Talent)},
        {"能力", OpenPanel(game, FooterFeaturePanel::Ability)},
        {"属性", OpenPanel(game, FooterFeaturePanel::Stats)},
        {"佣兵", OpenPanel(game, FooterFeaturePanel::Mercenary)},
        {"设置",
         [&game] {
             game.shell.quickSelectSettingsOpen = false;
             game.shell.settingsPanelOpen = true;
             game.shell.activeFooterPanel = FooterFeaturePanel::None;
             game.host.Render();
         }},
        {browsingShop ? "离开商店" : "返回",
         [&game, browsingShop] {
             if (browsingShop) {
                 LeaveItemShop(game);
             } else {
                 HandlePageBack(game);
             }
         }},
    }};
}

}  // namespace

void BindPrefabFooterButtons(PageContext& context, engine::Element& page) {
    Element* grid = FindDescendant(&page, "FooterGrid");
    if (!grid) {
        return;
    }
    std::vector<Element*> buttons;
    CollectButtons(*grid, buttons);
    std::array<FooterButton, FooterButtonCount> footer = BuildFooterButtons(context.game);
    // Stops at the shorter side: seven buttons get the first seven entries, and a tenth button
    // stays as it was.
    for (std::size_t position = 0; position < buttons.size() && position < footer.size(); ++position) {
        Element& button = *buttons[position];
        // Hidden buttons are collected too, so each matched one is switched on.
        button.active = true;
        // The footer plays no cue: the action is the whole listener.
        button.button->onClick = std::move(footer[position].action);
        if (Element* caption = button.FindWith(&engine::ElementProperties::text)) {
            caption->text->value = footer[position].label;
        }
    }
}

}  // namespace zuvazoved::ui
