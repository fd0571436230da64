/*
 * Builds the page of permanent upgrades: one row per entry of the growth tree with its level,
 * price and button, plus the talent points and a reset of all levels. Everything is bound from the
 * state at the time the page is built, and taps hand over to the growth and navigation commands.
 */
#include <fmt/core.h>

#include "content/growth.h"
#include "core/growth.h"
#include "core/navigation.h"
#include "state/queries.h"
#include "ui/binding/controls.h"
#include "ui/binding/fill.h"
#include "ui/binding/rows.h"
#include "ui/pages/growth_pages.h"
#include "ui/pages/page_instance.h"

namespace zuvazoved::ui {

namespace {

constexpr Color UpgradeCaptionColor{252, 248, 116, 255};
constexpr Color MaxedCaptionColor{138, 113, 74, 255};

void BindGrowthRow(Game& game, engine::Element& row, const GrowthEntry& entry) {
    // Hardcore mode shows each entry at level 0, and the price follows from that level too.
    const int level = game.shell.currentRunHardcoreMode ? 0 : GetStoredGrowthLevel(game, entry.Id);
    const int cost = GetGrowthCost(entry.BaseCost, level);
    SetPrefabText(&row, "GrowthName", fmt::format("{} (Lv.{}/{})", entry.Name, level, entry.MaxLevel));
    SetPrefabText(&row, "GrowthDesc", entry.Description);

    const bool belowMax = level < entry.MaxLevel;
    const std::string caption = belowMax ? fmt::format("升级({}点)", cost) : "已满";
    const bool possible = belowMax && game.meta.metaTalentPoints >= cost;
    // The entry's id is copied into the handler, so a tap does not depend on the `entry`
    // reference.
    BindPrefabButton(
        game.host, &row, "GrowthUpgrade", [&game, id = entry.Id] { UpgradeGrowth(game, id.Text()); }, possible);
    // Uses the same `possible` that enables the button, so its look and its behaviour agree.
    BindGrowthUpgradeVisualState(row, caption, possible);
}

}  // namespace

bool TryBuildGrowthPageFromPrefab(PageContext& context) {
    engine::Element* page = InstantiatePagePrefab(context, context.prefabs.growthPagePrefab, "GrowthPage");
    if (!page) {
        return false;
    }
    Game& game = context.game;
    SetPrefabText(page, "GrowthTitle", "⌁ 强化 — 永久成长");
    SetPrefabText(page, "GrowthTalentPoints", fmt::format("天赋点: {}", game.meta.metaTalentPoints));
    BindPrefabButton(game.host, page, "GrowthBack", [&game] { TryNavigate(game, ScreenPage::MainCity); });
    // Open only while a reset would give points back.
    BindPrefabButton(
        game.host, page, "GrowthResetAll", [&game] { ResetAllGrowthLevels(game); }, GetTotalGrowthRefund(game) > 0,
        "全部重置");

    const std::vector<GrowthEntry>& tree = GrowthTree();
    const std::vector<engine::Element*> rows =
        EnsurePrefabRepeaterRowCount(page, "GrowthRow", static_cast<int>(tree.size()));
    // There may be more rows than entries; the surplus is hidden and never used as an index into
    // `tree`.
    for (std::size_t index = 0; index < rows.size(); ++index) {
        rows[index]->active = index < tree.size();
        if (index < tree.size()) {
            BindGrowthRow(game, *rows[index], tree[index]);
        }
    }
    BindPageFooterMessage(game, *page);
    return true;
}

void BindGrowthUpgradeVisualState(engine::Element& row, std::string_view label, bool canUpgrade) {
    SetPrefabObjectActive(&row, "HighLightImg", canUpgrade);
    SetPrefabText(&row, "GrowthUpgradeLabel", label, canUpgrade ? UpgradeCaptionColor : MaxedCaptionColor);
}

}  // namespace zuvazoved::ui
