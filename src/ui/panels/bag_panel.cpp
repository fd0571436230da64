/*
 * Fills the bag panel's list with a row for each consumable that the player carries, copied from a
 * row template. Rows left in the container are cleared first, so binding again does not pile them
 * up. An item that can be used outside combat gets a button that uses it and renders again;
 * another gets a note instead.
 */
#include <fmt/core.h>

#include "base/log.h"
#include "content/items.h"
#include "content/palette.h"
#include "core/character/bag_commands.h"
#include "rules/character/bag.h"
#include "ui/binding/controls.h"
#include "ui/binding/fill.h"
#include "ui/binding/lookup.h"
#include "ui/pages/page_instance.h"
#include "ui/panels/feature_panel_frame.h"
#include "ui/panels/feature_panels.h"
#include "ui/panels/panel_rows.h"

namespace zuvazoved::ui {

namespace {

constexpr std::string_view BagRowPrefix = "BagItem";

// Finds old rows by the prefix that PlaceNumberedRow is given below; with two different prefixes,
// old rows would stay in the list.
void ClearBagItemRows(Element& content) {
    DestroyNumberedDescendants(content, BagRowPrefix);
}

std::vector<CombatItem> CarriedItems(const Game& game) {
    std::vector<CombatItem> carried;
    for (CombatItem& item : BuildAllConsumableItems(game)) {
        // The count is asked for before the move, which may empty the item's name.
        if (GetCombatItemCount(game, item.Name) > 0) {
            carried.push_back(std::move(item));
        }
    }
    return carried;
}

void BindBagItemRow(Game& game, Element& row, const CombatItem& item) {
    SetPrefabText(&row, "BagLabel", fmt::format("{} {} x{}", item.Icon, item.Name, GetCombatItemCount(game, item.Name)),
                  GetItemRarityColor(item.Name.Text()));
    SetPrefabText(&row, "BagDesc", GetBagItemDescription(item.Name.Text()), palette::textDim);

    const bool usable = CanUseItemOutOfCombat(item.Name);
    SetPrefabObjectActive(&row, "UseBagItem", usable);
    SetPrefabObjectActive(&row, "BagCombatOnly", !usable);
    if (usable) {
        // The name is copied into the handler, because the item list is a local of
        // BindBagPanelPrefab and is gone when the button is tapped.
        BindPrefabButton(
            game.host, &row, "UseBagItem",
            [&game, name = item.Name] {
                TryUseBagItemFromPanel(game, name, true);
                game.host.Render();
            },
            true, "使用", palette::textMain);
    }
    // Filling a text shows it, so a usable item's note ends up shown and empty.
    SetPrefabText(&row, "BagCombatOnly", usable ? "" : "战斗中", palette::textDim);
}

}  // namespace

void BindBagPanelPrefab(PageContext& context, const PanelTemplates& templates, engine::Element& card) {
    Game& game = context.game;
    const std::vector<CombatItem> items = CarriedItems(game);
    Element* content = FindDescendant(&card, "FeatureBody");
    if (!content) {
        LogError("Bag panel template {} lacks its list container \"FeatureBody\".", templates.bagPanelPrefab);
        return;
    }
    EnsureFeatureBodyLayout(*content);
    ClearBagItemRows(*content);
    // Comes after the clearing, so a bag that has run empty loses its old rows, and before the
    // template lookup, so a missing row template is logged just when there is something to show.
    if (items.empty()) {
        return;
    }
    const Element* rowTemplate = ResolvePrefab(context.assets, templates.bagItemPrefab);
    if (!rowTemplate) {
        LogError("The bag row template is missing; assign it to bagItemPrefab.");
        return;
    }
    for (std::size_t index = 0; index < items.size(); ++index) {
        Element* row = &content->AddCopy(*rowTemplate);
        PlaceNumberedRow(*row, BagRowPrefix, static_cast<int>(index));
        BindBagItemRow(game, *row, items[index]);
    }
}

}  // namespace zuvazoved::ui
