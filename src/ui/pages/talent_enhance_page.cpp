/*
 * Builds the page where talents are strengthened for points, one rarity at a time.
 * TryBuildTalentEnhancePageFromPrefab instantiates the template, binds the rarity tabs, then fills
 * one repeater row per talent of the rarity held in game.shell.currentTalentEnhanceRarity. That
 * field links the parts: a tab's handler writes it and asks the host to render, and the next build
 * reads it to choose its rows. The handlers hold the Game by reference, so it must outlive the
 * page.
 */
#include <fmt/core.h>

#include "content/palette.h"
#include "content/talents.h"
#include "core/growth.h"
#include "core/navigation.h"
#include "state/queries.h"
#include "ui/binding/code_built.h"
#include "ui/binding/controls.h"
#include "ui/binding/fill.h"
#include "ui/binding/lookup.h"
#include "ui/binding/rows.h"
#include "ui/pages/growth_pages.h"
#include "ui/pages/page_instance.h"

namespace zuvazoved::ui {

namespace {

// Also the fallback of GetTalentEnhanceTabLabelColor for a selected rarity that its table does not
// list.
constexpr Color UnselectedTabLabelColor{236, 224, 207, 255};
constexpr int MaxEnhanceLevel = 2;

void BindTalentEnhanceRow(Game& game, engine::Element& row, const TalentOption& talent) {
    const Color rarityColor = GetRarityColor(talent.Rarity.Text());
    // In a hardcore run the stored level is passed over, so a row reads x1.0 and +0 whatever has
    // been saved.
    const int level = game.shell.currentRunHardcoreMode ? 0 : GetStoredTalentEnhanceLevel(game, talent);
    const int cost = GetTalentEnhanceCost(game, talent);
    // A level adds half of the base effect: level 0 shows 1.0 → 1.5 and level 1 shows 1.5 → 2.0.
    // The cap of 2.0 is what level 2 reaches, so a change to MaxEnhanceLevel also has to touch
    // this cap and the "/2" in the level text.
    const float factor = 1 + 0.5f * static_cast<float>(level);
    const float nextFactor = std::min(factor + 0.5f, 2.0f);

    SetPrefabText(&row, "TalentEnhanceName", talent.Name, level >= 1 ? rarityColor : palette::textMain);
    SetPrefabText(&row, "TalentEnhanceDesc", talent.Description, palette::textDim);
    const std::string effect = level >= MaxEnhanceLevel
                                   ? fmt::format("效果 x{:.1f}  已满级", factor)
                                   : fmt::format("效果 x{:.1f} → x{:.1f}  {}点", factor, nextFactor, cost);
    SetPrefabText(&row, "TalentEnhanceEffect", effect, palette::gold);
    SetPrefabText(&row, "TalentEnhanceLevel", fmt::format("+{}/2", level),
                  level > 0 ? palette::green : palette::textDim);
    if (engine::Element* dot = FindDescendant(&row, "TalentEnhanceDot"); dot && dot->image) {
        dot->image->color = rarityColor;
    }
    CreateBorder(row, rarityColor);

    // Too few points disable the button but leave the price on it: at a cost of 3 with 2 points in
    // hand it is dimmed and still names 3. Only the top level swaps the label.
    const bool interactable = level < MaxEnhanceLevel && game.meta.metaTalentPoints >= cost;
    const std::string label = level < MaxEnhanceLevel ? fmt::format("强化({}点)", cost) : "已满级";
    // The handler takes its own copy of the talent, because the reference leads into a vector that
    // the page builder destroys when it returns.
    BindPrefabButton(
        game.host, &row, "TalentEnhanceUpgrade", [&game, talent] { EnhanceTalent(game, talent); }, interactable, label,
        interactable ? palette::textMain : palette::textDim);
}

}  // namespace

bool TryBuildTalentEnhancePageFromPrefab(PageContext& context) {
    engine::Element* page =
        InstantiatePagePrefab(context, context.prefabs.talentEnhancePagePrefab, "TalentEnhancePage");
    if (!page) {
        return false;
    }
    Game& game = context.game;
    SetPrefabText(page, "TalentEnhancePoints", fmt::format("天赋点: {}", game.meta.metaTalentPoints), palette::gold);
    BindPrefabButton(game.host, page, "TalentEnhanceBack", [&game] { TryNavigate(game, ScreenPage::MainCity); });
    BindPrefabButton(
        game.host, page, "TalentEnhanceResetAll", [&game] { ResetAllTalentEnhances(game); },
        GetTotalTalentEnhanceRefund(game) > 0, "全部重置", palette::textMain);
    BindTalentEnhanceRarityToggles(game, *page);

    const std::vector<TalentOption> entries = GetTalentEnhanceEntries(game.shell.currentTalentEnhanceRarity.Text());
    const int entryCount = static_cast<int>(entries.size());
    // One row is requested even for a rarity without talents; the loop below then switches it off,
    // since index 0 is not below a size of 0.
    const std::vector<engine::Element*> rows =
        EnsurePrefabRepeaterRowCount(page, "TalentEnhanceRow", std::max(1, entryCount));
    for (std::size_t index = 0; index < rows.size(); ++index) {
        rows[index]->active = index < entries.size();
        if (index < entries.size()) {
            BindTalentEnhanceRow(game, *rows[index], entries[index]);
        }
    }
    BindPageFooterMessage(game, *page);
    return true;
}

// The order is the tab order: position 0 belongs to the element TalentEnhanceTab0 and position 5
// to TalentEnhanceTab5.
std::array<TalentRarity, 6> GetTalentEnhanceRarities() {
    return {TalentRarity::Find("普通"), TalentRarity::Find("稀有"), TalentRarity::Find("史诗"),
            TalentRarity::Find("传说"), TalentRarity::Find("神级"), TalentRarity::Find("超神级")};
}

void BindTalentEnhanceRarityToggles(Game& game, engine::Element& root) {
    const std::array<TalentRarity, 6> rarities = GetTalentEnhanceRarities();
    for (std::size_t index = 0; index < rarities.size(); ++index) {
        const TalentRarity rarity = rarities[index];
        const bool on = game.shell.currentTalentEnhanceRarity == rarity;
        engine::Element* toggle = BindPrefabToggle(
            &root, fmt::format("TalentEnhanceTab{}", index),
            [&game, rarity] {
                // The rarity and the message are set before Render, so that the redraw can already
                // read them.
                game.shell.currentTalentEnhanceRarity = rarity;
                game.shell.footerMessage = fmt::format("已切换到【{}】天赋。", rarity.Text());
                game.host.Render();
            },
            on);
        if (!toggle) {
            continue;
        }
        if (toggle->image) {
            toggle->image->color = on ? GetRarityColor(rarity.Text()) : palette::bgPanelSoft;
        }
        SetTalentEnhanceTabLabelColor(toggle, rarity.Text(), on);
    }
}

// 普通 is not in the table, so its label has the same colour selected or not; the selected tab then
// stands out by the image colour set in BindTalentEnhanceRarityToggles.
Color GetTalentEnhanceTabLabelColor(std::string_view rarity, bool selected) {
    if (!selected) {
        return UnselectedTabLabelColor;
    }
    constexpr std::array<std::pair<std::string_view, Color>, 5> SelectedColors{{
        {"稀有", {84, 211, 94, 255}},
        {"史诗", {160, 80, 255, 255}},
        {"传说", {255, 165, 0, 255}},
        {"神级", {255, 50, 50, 255}},
        {"超神级", {255, 215, 0, 255}},
    }};
    for (const auto& [name, color] : SelectedColors) {
        if (name == rarity) {
            return color;
        }
    }
    return UnselectedTabLabelColor;
}

void SetTalentEnhanceTabLabelColor(engine::Element* toggle, std::string_view rarity, bool selected) {
    if (!toggle) {
        return;
    }
    if (engine::Element* label = toggle->FindWith(&engine::ElementProperties::text)) {
        label->text->color = GetTalentEnhanceTabLabelColor(rarity, selected);
    }
}

}  // namespace zuvazoved::ui
