/*
 * Shows the popup where the player sets what quick selection does by default: two preference
 * sections on top, then one card per configurable event. BuildQuickSelectSettingsPopup places the
 * template, fills the sections, adds the title rows and then the cards, and that call order is the
 * order on screen. A tap stores the choice in game.quickSelect, saves, and recolours the buttons
 * concerned without rendering the page again. Because handlers outlive the building of the popup,
 * they reach rows and grids through handles and keep their own copies of events.
 */
#include "ui/popups/quick_select_settings_popup.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "base/collections.h"
#include "base/log.h"
#include "content/items.h"
#include "content/palette.h"
#include "core/item_shop.h"
#include "core/save/quick_select_save.h"
#include "core/save/run_save.h"
#include "rules/battle/enemy_generation.h"
#include "state/queries.h"
#include "ui/binding/code_built.h"
#include "ui/binding/fill.h"
#include "ui/binding/lookup.h"
#include "ui/binding/rows.h"
#include "ui/pages/page_instance.h"

namespace zuvazoved::ui {

namespace {

constexpr Color SelectedFill = Color::FromRgb(0x528838);
constexpr Color SelectedText = Color::FromRgb(0xEAFFCF);
constexpr Color SelectedBorder = Color::FromRgb(0xAADE6E);
constexpr Color UnselectedFill = Color::FromRgb(0x3C2D1C);
// How far a button's fill is lightened when highlighted or selected, and darkened when pressed.
constexpr int ButtonStateStep = 18;

using Preference = std::function<void(std::string_view value)>;

/// The run's save holds a copy of the preferences, which a later load restores over the settings file: it is
/// saved too, quietly, so that the change lasts.
void SaveRunInProgressQuietly(Game& game) {
    // Without a class there is no run in progress whose save would need the change.
    if (game.character.HasClass()) {
        SaveRunStateToDisk(game, false);
    }
}

void StoreQuickSelectChange(Game& game) {
    SaveQuickSelectSettings(game);
    SaveRunInProgressQuietly(game);
}

// Takes null as well as a node without a button, so a lookup's result can be passed straight in
// and one test covers both cases.
Element* ButtonOn(Element* node) {
    return node && node->button ? node : nullptr;
}

// Looks through the children in order and leaves out the node itself; the first text found counts
// as the caption.
Element* FirstTextBelow(Element& node) {
    for (const auto& child : node.Children()) {
        if (Element* text = child->FindWith(&engine::ElementProperties::text)) {
            return text;
        }
    }
    return nullptr;
}

/// The popup over the page, closed by its backdrop and its close button. Gives its content, or null.
Element* TryBuildQuickSelectSettingsPopupFromPrefab(PageContext& context) {
    Game& game = context.game;
    Element* instance = InstantiateRuntimePrefab(
        ResolvePrefab(context.assets, context.prefabs.quickSelectSettingsPanelPrefab), context.pageRoot);
    if (!instance) {
        return nullptr;
    }
    Element& popup = *instance;
    popup.name = "QuickSelectSettingsPanel";
    popup.SetAsLastSibling();
    // The flag is cleared before rendering, so the redraw does not build the popup again.
    const auto close = [&game] {
        game.shell.quickSelectSettingsOpen = false;
        game.host.Render();
    };
    // The popup's root acts as the backdrop, so a tap on it closes.
    if (popup.button) {
        popup.button->onClick = close;
    }
    if (Element* closeButton = ButtonOn(FindDescendant(&popup, "QuickSelectSettingsClose"))) {
        closeButton->button->onClick = close;
    }
    if (Element* card = FindDescendant(&popup, "QuickSelectCard")) {
        // The card keeps a button that does nothing: it takes the taps made inside the card, which
        // would otherwise reach the backdrop and close the popup.
        if (card->button) {
            card->button->onClick = nullptr;
        } else {
            LogError("QuickSelectCard of {} has no button to keep taps inside the card.",
                     context.prefabs.quickSelectSettingsPanelPrefab);
        }
    }
    return FindDescendant(&popup, "QuickSelectContent");
}

// Gives a button that is ready for a handler, or null, in which case the caller skips that option
// and goes on with the next.
Element* ResolveQuickSelectPreferenceButton(Element* row, int index, std::string_view label, bool selected) {
    if (!row) {
        return nullptr;
    }
    const std::string name = fmt::format("QuickSelectPrefBtn{}", index);
    Element* button = ButtonOn(FindDescendant(row, name));
    if (!button) {
        LogError("QuickSelectSection prefab is missing {}. Add the explicit preference button to the prefab.", name);
        return nullptr;
    }
    // The template may keep the button hidden. Buttons beyond the number of options are not
    // touched and stay as authored.
    button->active = true;
    SetPrefabText(button, "Label", label, selected ? SelectedText : palette::textMain);
    return button;
}

void RefreshQuickSelectPreferenceRow(Element* row, std::string_view selectedValue,
                                     std::span<const QuickSettingOption> options) {
    if (!row) {
        return;
    }
    // Stops at the shorter of the two, so neither extra children nor extra options are read out of
    // range.
    for (int i = 0; i < Count(row->Children()) && i < Count(options); ++i) {
        Element* node = FindDescendant(row, fmt::format("QuickSelectPrefBtn{}", i));
        // Without a node of that name, the child at the same position stands in. If that has no
        // button, ButtonOn turns it into null, which the visual helper ignores.
        node = node ? node : row->Children()[i].get();
        SetQuickSelectButtonVisual(ButtonOn(node), options[i].Value == selectedValue);
    }
}

/// The section's row of choices, or null when the template is missing or has no row.
Element* TryBuildQuickSelectPreferenceSectionFromPrefab(PageContext& context, Element& parent, std::string_view title,
                                                        std::string_view desc) {
    Element* section =
        InstantiateRuntimePrefab(ResolvePrefab(context.assets, context.prefabs.quickSelectSectionPrefab), parent);
    if (!section) {
        return nullptr;
    }
    section->name = fmt::format("QuickSelectSection{}", title);
    SetPrefabText(section, "QuickSelectSectionTitle", title, palette::gold);
    SetPrefabText(section, "QuickSelectSectionDesc", desc, palette::textDim);
    Element* row = FindDescendant(section, "QuickSelectSectionRow");
    // A section without its row would show a title and no choices, so it is removed again and the
    // caller gets null.
    if (!row) {
        section->Destroy();
    }
    return row;
}

void BuildQuickSelectPreferenceSection(PageContext& context, Element& parent, std::string_view title,
                                       std::string_view desc, std::string_view selectedValue,
                                       std::span<const QuickSettingOption> options, Preference onSelected) {
    Element* row = TryBuildQuickSelectPreferenceSectionFromPrefab(context, parent, title, desc);
    if (!row) {
        LogError("The quick-select section template {} is missing or lacks QuickSelectSectionRow.",
                 context.prefabs.quickSelectSectionPrefab);
        return;
    }
    // The row may be destroyed before a tap arrives. The handle is asked again at that point, and
    // the refresh accepts null.
    const engine::ElementHandle rowHandle(row);
    for (int i = 0; i < Count(options); ++i) {
        const bool selected = options[i].Value == selectedValue;
        Element* button = ResolveQuickSelectPreferenceButton(row, i, options[i].Label, selected);
        if (!button) {
            continue;
        }
        SetQuickSelectButtonVisual(button, selected);
        // The options are captured as a span, which does not own them, so the storage behind it
        // must outlive the buttons.
        button->button->onClick = [onSelected, rowHandle, options, value = options[i].Value] {
            // Stores the choice first, then repaints the row from the tapped value; the page
            // itself is not rendered.
            onSelected(value);
            RefreshQuickSelectPreferenceRow(rowHandle.Get(), value, options);
        };
    }
}

void AddQuickSelectConfigurableEvent(std::vector<TowerEventData>& result, std::set<std::string>& seenIds,
                                     const TowerEventData& event) {
    // The order of the tests matters: the id is entered into seenIds last, so an event rejected
    // for having no options does not claim its id. A repeated id makes the insertion fail, which
    // means the first event with an id wins.
    if (event.Id.empty() || event.Options.empty() || !seenIds.insert(event.Id).second) {
        return;
    }
    result.push_back(event);
}

void AddQuickSelectConfigurableEvents(std::vector<TowerEventData>& result, std::set<std::string>& seenIds,
                                      const std::vector<TowerEventData>& events) {
    for (const TowerEventData& event : events) {
        AddQuickSelectConfigurableEvent(result, seenIds, event);
    }
}

// Builds an event with a single option, so its card shows one button and that option is the
// default.
TowerEventData MakeFightEvent(std::string id, std::string name, std::string icon, std::string type, std::string text,
                              TowerEventOption option) {
    return {.Id = std::move(id),
            .Name = std::move(name),
            .Icon = std::move(icon),
            .Type = std::move(type),
            .Text = std::move(text),
            .Options = {std::move(option)}};
}

// Repaints by position among the grid's children, hidden ones included, while the index passed in
// follows the numeric suffixes. The template must therefore keep the buttons in suffix order and
// put nothing before them in the grid.
void RefreshQuickSelectEventGrid(Element* grid, int selectedIndex) {
    if (!grid) {
        return;
    }
    for (int position = 0; position < Count(grid->Children()); ++position) {
        Element& child = *grid->Children()[position];
        if (Element* button = child.FindWith(&engine::ElementProperties::button)) {
            SetQuickSelectButtonVisual(button, position == selectedIndex);
        }
    }
}

/// Option buttons are authored, never made: a shortage is only reported.
void EnsureQuickSelectEventOptionButtons(const std::vector<Element*>& buttons, int requiredCount) {
    if (Count(buttons) < requiredCount) {
        LogError(
            "QuickSelectEventGrid prefab has {} QuickSelectEventOption buttons, but {} are required. Add explicit "
            "option button objects to the prefab.",
            buttons.size(), requiredCount);
    }
}

// Searches the whole card, not just the grid. With four buttons in the grid and three options, the
// fourth has position 3 and is hidden; a button outside the grid is not found, gets position 4 and
// is hidden too.
void HideUnusedQuickSelectEventOptions(const Element& card, const std::vector<Element*>& activeButtons,
                                       int optionCount) {
    for (Element* option : FindDescendantsByName(&card, "QuickSelectEventOption")) {
        const auto position = std::ranges::find(activeButtons, option) - activeButtons.begin();
        if (position >= optionCount) {
            option->active = false;
        }
    }
}

// Binds one event to one card: option i goes to the i-th button, and the stored choice decides
// which is marked. Without a grid the card still shows its name and text.
void BindQuickSelectEventCard(Game& game, Element& card, const TowerEventData& event) {
    CreateBorder(card, palette::goldSoft);
    SetPrefabText(&card, "QuickSelectEventName", fmt::format("{} {}", event.Icon, event.Name), palette::textMain);
    SetPrefabText(&card, "QuickSelectEventDesc", event.Text, palette::textDim);
    Element* grid = FindDescendant(&card, "QuickSelectEventGrid");
    if (!grid) {
        LogWarning("QuickSelectEventCard prefab is missing QuickSelectEventGrid.");
        return;
    }
    const int selected = GetQuickSelectEventSelectedIndex(game, event);
    std::vector<Element*> buttons = FindDescendantsByName(grid, "QuickSelectEventOption");
    // Sorted by number, so that options and buttons pair up whatever order the search returned.
    SortRectsByNumericSuffix(buttons, "QuickSelectEventOption");
    const int optionCount = Count(event.Options);
    EnsureQuickSelectEventOptionButtons(buttons, optionCount);
    HideUnusedQuickSelectEventOptions(card, buttons, optionCount);
    ResizeQuickSelectEventGrid(grid, optionCount);
    const engine::ElementHandle gridHandle(grid);
    for (int i = 0; i < Count(buttons); ++i) {
        Element& node = *buttons[i];
        node.active = i < optionCount;
        // An active node without a button part stays visible but gets neither a label nor a
        // handler.
        if (!node.active || !node.button) {
            continue;
        }
        const TowerEventOption& option = event.Options[i];
        std::string label = option.Text;
        // The price is added only where there is one: a cost of 30 appends " [30金]", and a free
        // option keeps its bare text.
        if (option.Cost > 0) {
            label += fmt::format(" [{}金]", option.Cost);
        }
        node.button->interactable = true;
        if (Element* caption = FirstTextBelow(node)) {
            SetTextComponent(caption, label, i == selected ? SelectedText : palette::textMain);
        }
        SetQuickSelectButtonVisual(&node, i == selected);
        // The event is captured by value. It comes from a list that exists only while the popup is
        // being built, so a reference would dangle at the first tap.
        node.button->onClick = [&game, event, i, gridHandle] {
            // The choice goes in before the save, so that the run's copy of the preferences
            // contains it.
            ChooseQuickEventOption(game, event, i);
            SaveRunInProgressQuietly(game);
            RefreshQuickSelectEventGrid(gridHandle.Get(), i);
        };
    }
    if (Count(buttons) < optionCount) {
        LogWarning("QuickSelectEventCard prefab has fewer option buttons than event options for {}.", event.Id);
    }
}

/// Cards authored in the popup never survive.
void ClearQuickSelectEventCards(Element& content) {
    const std::vector<Element*> cards = FindDescendantsByName(&content, "QuickSelectEventCard");
    for (auto card = cards.rbegin(); card != cards.rend(); ++card) {
        (*card)->Destroy();
    }
}

// Adds just the missing cards and continues the numbering: with two present and five required, it
// makes numbers 2, 3 and 4. Without the template the list stays as it is, and the caller binds
// what is there.
void EnsureQuickSelectEventCardSlots(PageContext& context, Element& content, std::vector<Element*>& cards,
                                     int requiredCount) {
    if (Count(cards) >= requiredCount) {
        return;
    }
    const Element* cardPrefab = ResolvePrefab(context.assets, context.prefabs.quickSelectEventCardPrefab);
    if (!cardPrefab) {
        LogError("The quick-select event card template is missing and must be assigned to quickSelectEventCardPrefab.");
        return;
    }
    for (int i = Count(cards); i < requiredCount; ++i) {
        Element& card = *InstantiateRuntimePrefab(cardPrefab, content);
        card.name = fmt::format("QuickSelectEventCard{}", i);
        cards.push_back(&card);
    }
}

void BindQuickSelectEventCards(PageContext& context, Element& content, const std::vector<TowerEventData>& events) {
    ClearQuickSelectEventCards(content);
    std::vector<Element*> cards = FindDescendantsByName(&content, "QuickSelectEventCard");
    SortRectsByNumericSuffix(cards, "QuickSelectEventCard");
    EnsureQuickSelectEventCardSlots(context, content, cards, Count(events));
    for (int i = 0; i < Count(cards); ++i) {
        // Moving each card to the end in turn leaves them in event order, below the title rows
        // that were added earlier.
        cards[i]->SetAsLastSibling();
        cards[i]->active = i < Count(events);
        // The active flag doubles as the range check for events[i].
        if (cards[i]->active) {
            BindQuickSelectEventCard(context.game, *cards[i], events[i]);
        }
    }
}

void AppendEventTitleRows(Element& content) {
    Element& divider = CreatePanel("QuickSelectDivider", content, palette::goldSoft, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    divider.sizing.preferredHeight = 1;
    // The row's panel is fully transparent; it is there to hold the two texts side by side.
    Element& titleRow =
        CreatePanel("QuickSelectEventTitleRow", content, Color{0, 0, 0, 0}, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    titleRow.sizing.preferredHeight = 48;
    CreateText("QuickSelectEventTitle", titleRow, "📋 各事件默认选项", 36, palette::gold, engine::Alignment::MiddleLeft,
               {0, 0}, {1, 1}, {2, 0}, {-100, 0});
    CreateText("QuickSelectEventHint", titleRow, "⚡ 快速选择时自动执行", 36, palette::textDim,
               engine::Alignment::MiddleRight, {0, 0}, {1, 1}, {100, 0}, {-2, 0});
}

}  // namespace

// Sets the whole look of a button for either state, so calling it with false undoes what true did
// to fill, caption and SelectedImg. Null and nodes without a button are ignored, which the refresh
// functions rely on.
void SetQuickSelectButtonVisual(Element* button, bool selected) {
    if (!button || !button->button) {
        return;
    }
    const Color fill = selected ? SelectedFill : UnselectedFill;
    // The image is coloured along with the button's own colours, so the new fill does not depend
    // on the next change of button state.
    if (button->image) {
        button->image->color = fill;
    }
    engine::ButtonColors& colors = button->button->colors;
    colors.normal = fill;
    colors.highlighted = colors.selected = engine::Brightened(fill, ButtonStateStep);
    colors.pressed = engine::Brightened(fill, -ButtonStateStep);
    if (Element* caption = FirstTextBelow(*button)) {
        caption->text->color = selected ? SelectedText : palette::textMain;
    }
    SetPrefabObjectActive(button, "SelectedImg", selected);
    CreateBorder(*button, selected ? SelectedBorder : palette::goldSoft);
}

// Reserves the height for all rows and the gaps between them. With the defaults, 7 options in 3
// columns need 3 rows, which makes 34 * 3 + 6 * 2 = 114. No options still reserve one row, 34.
void ResizeQuickSelectEventGrid(Element* grid, int optionCount) {
    if (!grid) {
        return;
    }
    int columns = 3;
    float cellHeight = 34;
    float rowSpacing = 6;
    if (grid->layout && grid->layout->kind == engine::LayoutKind::Grid) {
        // A column count below 1 falls back to 3, which also keeps the division below from
        // dividing by zero.
        columns = grid->layout->columns >= 1 ? grid->layout->columns : 3;
        cellHeight = grid->layout->cellSize.y;
        rowSpacing = grid->layout->spacing.y;
    }
    const int rows =
        std::max(1, static_cast<int>(std::ceil(static_cast<float>(optionCount) / static_cast<float>(columns))));
    grid->sizing.preferredHeight = cellHeight * static_cast<float>(rows) + rowSpacing * static_cast<float>(rows - 1);
}

// Gives the index to mark for an event, within its options as long as it has at least one; events
// without options are filtered out before they reach a card. A missing or negative entry means the
// first option, and one past the end means the last: a stored 5 with 3 options gives 2.
int GetQuickSelectEventSelectedIndex(const Game& game, const TowerEventData& eventData) {
    const int optionCount = Count(eventData.Options);
    const int* stored = game.quickSelect.quickEventChoiceIndices.find(eventData.Id);
    const bool shopCardAway = eventData.Id == CreateItemShopEvent().Id && !IsItemShopEvent(GetCurrentTowerEvent(game));
    if (shopCardAway) {
        // Away from a merchant the card offers browsing and leaving, and leaving is stored as the stock's size.
        return stored && *stored == ItemShopStockCount ? optionCount - 1 : 0;
    }
    if (!stored || *stored < 0) {
        return 0;
    }
    return std::min(*stored, optionCount - 1);
}

// Away from a merchant the card is the generic event. At one, it lists the actual stock, one
// purchase per item, with leaving last.
TowerEventData CreateQuickSelectItemShopEvent(Game& game) {
    const TowerEventData& generic = CreateItemShopEvent();
    if (!IsItemShopEvent(GetCurrentTowerEvent(game))) {
        return generic;
    }
    // Must come before the stock is read, and is the reason why the game is passed as mutable.
    EnsureItemShopStock(game);
    TowerEventData shop{.Id = "evt_item_shop", .Name = "行商", .Icon = "🎒", .Type = "shop", .Text = generic.Text};
    const std::vector<ItemId>& stock = game.run.currentItemShopItems;
    for (int i = 0; i < Count(stock); ++i) {
        const ItemId item = stock[i];
        shop.Options.push_back(
            {.Text = fmt::format("购买 {}", item),
             .Desc = fmt::format("{} {}", GetItemIcon(item.Text()), GetBagItemDescription(item.Text())),
             .Result = fmt::format("quick_item_shop_buy_{}", i),
             .Cost = GetDiscountedItemShopPrice(game, item)});
    }
    // Added after the goods, so its index equals the number of items in stock, the value by which
    // leaving is recognised when a full stock's choice is read back.
    shop.Options.push_back(
        {.Text = "离开商店", .Desc = "结束行商事件，继续探索。", .Result = "quick_item_shop_leave", .Cost = 0});
    return shop;
}

// Collects the events in the order in which their cards appear: the event pool, the merchant, then
// the fights. All share one set of seen ids, so an id that the pool already supplied is not added
// a second time.
std::vector<TowerEventData> BuildQuickSelectConfigurableEvents(Game& game) {
    std::vector<TowerEventData> result;
    std::set<std::string> seenIds;
    AddQuickSelectConfigurableEvents(result, seenIds, BuildTowerEventPool());
    AddQuickSelectConfigurableEvent(result, seenIds, CreateQuickSelectItemShopEvent(game));
    AddQuickSelectConfigurableEvent(
        result, seenIds,
        MakeFightEvent("evt_combat_normal", "遭遇战", "⚔️", "combat", "前方出现了怪物！",
                       {.Text = "迎战！", .Desc = "与怪物战斗", .Result = "fight_normal"}));
    AddQuickSelectConfigurableEvent(
        result, seenIds,
        MakeFightEvent("evt_combat_elite", "精英遭遇", "💀", "combat", "强大的气息从前方涌来！",
                       {.Text = "迎战！", .Desc = "击败精英获得丰厚奖励", .Result = "fight_elite"}));
    AddQuickSelectConfigurableEvent(
        result, seenIds,
        MakeFightEvent("evt_boss", fmt::format("Boss: {}", GetBossTemplateForFloor(game.run.runFloor).Name), "💀",
                       "boss", "强大的敌人挡在了你的面前。",
                       {.Text = "决一死战！", .Desc = "进入 Boss 战斗", .Result = "fight_boss"}));
    return result;
}

// The way in, called while the page is built. It does nothing unless the popup is flagged open on
// the floor-event page.
void BuildQuickSelectSettingsPopup(PageContext& context) {
    Game& game = context.game;
    if (!game.shell.quickSelectSettingsOpen || game.shell.currentPage != ScreenPage::FloorEvent) {
        return;
    }
    Element* content = TryBuildQuickSelectSettingsPopupFromPrefab(context);
    if (!content) {
        LogError("QuickSelectSettingsPanel prefab binding failed.");
        return;
    }
    BuildQuickSelectPreferenceSection(context, *content, "📦 获得装备时", "影响事件和奖励获得装备时的默认处理。",
                                      game.quickSelect.quickEquipPreference.Text(), QuickEquipSettingOptions(),
                                      [&game](std::string_view value) {
                                          // The tapped value is normalized and put into the game
                                          // before StoreQuickSelectChange, which saves what it
                                          // finds there.
                                          game.quickSelect.quickEquipPreference = NormalizeQuickEquipPreference(value);
                                          game.shell.footerMessage = "已更新装备快选偏好。";
                                          StoreQuickSelectChange(game);
                                      });
    BuildQuickSelectPreferenceSection(
        context, *content, "🍺 佣兵酒馆", "自动招募会先复活阵亡佣兵，再尝试招募品质最高且可负担的候选。",
        game.quickSelect.quickMercenaryPreference.Text(), QuickMercenarySettingOptions(),
        [&game](std::string_view value) {
            game.quickSelect.quickMercenaryPreference = NormalizeQuickMercenaryPreference(value);
            game.shell.footerMessage = "已更新佣兵酒馆快选偏好。";
            StoreQuickSelectChange(game);
        });
    AppendEventTitleRows(*content);
    // The list of events is a temporary that ends with this statement, which is why the option
    // handlers keep copies.
    BindQuickSelectEventCards(context, *content, BuildQuickSelectConfigurableEvents(game));
}

}  // namespace zuvazoved::ui
