/*
 * Fills the hub page between runs: the records of the current mode, two cards that preview the
 * permanent growth, and the buttons that lead on. Hardcore mode has its own records and counts
 * growth as level 0, which empties both cards and closes the growth and talent buttons. Each card
 * shows only the rows with a value above zero, counts them, and gets a height computed from that
 * count. The height is set before the card and then its parent are laid out again, because the
 * parent arranges cards of the new size.
 */
#include "ui/pages/main_city_page.h"

#include <algorithm>

#include <fmt/core.h>

#include "base/log.h"
#include "content/growth.h"
#include "content/palette.h"
#include "core/navigation.h"
#include "core/run_lifecycle.h"
#include "state/queries.h"
#include "ui/binding/controls.h"
#include "ui/binding/fill.h"
#include "ui/binding/lookup.h"
#include "ui/pages/page_instance.h"

namespace zuvazoved::ui {

namespace {

// Both previews read their levels through this, so neither shows a stored level in hardcore mode.
int PreviewLevel(const Game& game, GrowthId id) {
    return game.shell.currentRunHardcoreMode ? 0 : GetStoredGrowthLevel(game, id);
}

/// The card keeps the height it is given rather than the one its content asks for.
void SetCardHeight(engine::Element& card, float height) {
    card.sizing.fitHeight = false;
    card.sizing.preferredHeight = height;
    // Only the height changes; the width is read back from the placement.
    card.placement.SetSizeDelta({card.placement.SizeDelta().x, height});
}

void RebuildParentLayout(engine::Element* card) {
    if (card && card->Parent()) {
        RebuildPrefabLayout(card->Parent());
    }
}

void BindMainCityTexts(const Game& game, engine::Element& page) {
    const bool hardcore = game.shell.currentRunHardcoreMode;
    const int best = hardcore ? game.meta.metaHardcoreBestFloor : game.meta.metaBestFloor;
    // A run in progress counts towards the best floor shown: with a stored best of 12 and a run on
    // floor 15 the page shows 15. Without a run to continue this is 0 and the stored best stands.
    const int current = HasContinuableProgress(game, hardcore) ? std::max(1, game.run.runFloor) : 0;
    const int runs = hardcore ? game.meta.metaHardcoreTotalRuns : game.meta.metaTotalRuns;
    const int points = hardcore ? 0 : game.meta.metaTalentPoints;
    SetPrefabText(&page, "MainCityTitle", hardcore ? "🏰 主城 · 硬核模式" : "🏰 主城", palette::gold);
    SetPrefabText(&page, "BestFloorValue", fmt::format("第 {} 层", std::max(best, current)), palette::textMain);
    SetPrefabText(&page, "TotalRunsValue", fmt::format("{} 次", runs), palette::textMain);
    SetPrefabText(&page, "TalentPointsValue", fmt::format("{} 点", points), palette::gold);
}

void BindMainCityButtons(Game& game, engine::Element& page) {
    const bool normal = !game.shell.currentRunHardcoreMode;
    BindPrefabButton(game.host, &page, "MainCityBack", [&game] { TryNavigate(game, ScreenPage::MainMenu); });
    BindPrefabButton(
        game.host, &page, "MainCityDepart", [&game] { DepartFromMainCity(game); }, true, std::nullopt, std::nullopt,
        false);
    // The growth and talent pages open only in normal mode, while departing works in both.
    BindPrefabButton(
        game.host, &page, "MainCityGrowth", [&game] { TryNavigate(game, ScreenPage::Growth); }, normal, std::nullopt,
        std::nullopt, false);
    BindPrefabButton(
        game.host, &page, "MainCityTalent", [&game] { TryNavigate(game, ScreenPage::TalentEnhance); }, normal,
        std::nullopt, std::nullopt, false);
    BindMainCityPlaceholderButton(game, page, "MainCitySettings", "⚙ 设置");
}

}  // namespace

bool TryBuildMainCityPageFromPrefab(PageContext& context) {
    engine::Element* page = InstantiatePagePrefab(context, context.prefabs.mainCityPagePrefab, "MainCityPage");
    if (!page) {
        return false;
    }
    BindMainCityTexts(context.game, *page);
    BindMainCityPermanentGrowthPreview(context.game, *page);
    BindMainCityGrowthLevelPreview(context.game, *page);
    BindMainCityButtons(context.game, *page);
    BindPageFooterMessage(context.game, *page);
    return true;
}

void BindMainCityPermanentGrowthPreview(const Game& game, engine::Element& root) {
    int shownRows = 0;
    for (const PermanentGrowthPreviewEntry& entry : PermanentGrowthPreviewEntries()) {
        // Level 3 at 10 per level gives 30; a bonus of 0 hides the row.
        const int bonus = PreviewLevel(game, entry.GrowthId) * entry.ValuePerLevel;
        engine::Element* row = FindDescendant(&root, entry.RowName);
        // A row absent from the template is logged and skipped before the count, so the card's
        // height matches the rows that exist.
        if (!row) {
            LogError("MainCityPage prefab is missing {} for the permanent growth preview.", entry.RowName);
            continue;
        }
        row->active = bonus > 0;
        SetPrefabText(row, fmt::format("{}Label", entry.RowName), entry.Label, palette::textDim);
        SetPrefabText(row, fmt::format("{}Value", entry.RowName), FormatPermanentGrowthPreviewValue(bonus),
                      palette::green);
        shownRows += bonus > 0 ? 1 : 0;
    }

    engine::Element* card = FindDescendant(&root, "PermanentGrowthCard");
    // Without the card the names are looked up in the whole page, so the tip and the rows still
    // switch. The resize below passes over a null card.
    engine::Element* scope = card ? card : &root;
    const bool anyShown = shownRows > 0;
    // The tip with its sizer and the block of rows take turns: one is shown exactly when the other
    // is hidden.
    SetPrefabObjectActive(scope, "TipsText", !anyShown);
    SetPrefabObjectActive(scope, "PermanentGrowthEmptySizer", !anyShown);
    SetPrefabObjectActive(scope, "PermanentGrowthRowsContainer", anyShown);
    SetPrefabObjectActive(scope, "PermanentGrowthRowsTopSpacer", anyShown);
    SetPrefabObjectActive(scope, "PermanentGrowthRowsBottomSpacer", anyShown);

    // The rows are laid out first, then the card takes its height, and last the card and its
    // parent are laid out around them.
    RebuildPrefabLayout(FindDescendant(scope, "PermanentGrowthRowsContainer"));
    ResizeMainCityPermanentGrowthCard(card, shownRows);
    RebuildPrefabLayout(card);
    RebuildParentLayout(card);
}

void BindMainCityGrowthLevelPreview(const Game& game, engine::Element& root) {
    engine::Element* card = FindDescendant(&root, "GrowthLevelCard");
    if (!card) {
        LogError("MainCityPage prefab is missing GrowthLevelCard for the growth level preview.");
        return;
    }
    int shownRows = 0;
    for (const GrowthLevelPreviewEntry& entry : GrowthLevelPreviewEntries()) {
        const int stored = PreviewLevel(game, entry.GrowthId);
        engine::Element* row = FindDescendant(card, entry.RowName);
        if (!row) {
            LogError("MainCityPage prefab is missing {} for the growth level preview.", entry.RowName);
            continue;
        }
        // A stored level above the entry's maximum is shown as the maximum: 25 with a maximum of
        // 20 reads "Lv.20/20".
        const int level = std::min(stored, entry.MaxLevel);
        row->active = level > 0;
        SetPrefabText(row, fmt::format("{}Label", entry.RowName), entry.Label, palette::textDim);
        SetPrefabText(row, fmt::format("{}Value", entry.RowName), FormatGrowthLevelPreviewValue(level, entry.MaxLevel),
                      palette::gold);
        shownRows += level > 0 ? 1 : 0;
    }
    // With no row to show, the whole card is hidden and gets height 0. The parent is still
    // rebuilt, since the change alters what it arranges.
    card->active = shownRows > 0;
    ResizeMainCityGrowthLevelCard(card, shownRows);
    if (shownRows > 0) {
        RebuildPrefabLayout(card);
    }
    RebuildParentLayout(card);
}

// Spacing lies between the rows and also before the first and after the last, so there is one gap
// more than rows: two rows take two row heights and three gaps, besides the spacers and paddings.
// Zero or fewer rows give the height of the empty tip instead.
float CalculateMainCityPermanentGrowthCardHeight(int visibleRowCount) {
    if (visibleRowCount <= 0) {
        return MainCityPermanentGrowthCardTopPadding + MainCityPermanentGrowthEmptyHeight +
               MainCityPermanentGrowthCardBottomPadding;
    }
    const auto rows = static_cast<float>(visibleRowCount);
    return MainCityPermanentGrowthCardTopPadding + MainCityPermanentGrowthRowsTopSpacerHeight +
           rows * MainCityPermanentGrowthRowHeight + (rows + 1) * MainCityPermanentGrowthRowSpacing +
           MainCityPermanentGrowthRowsBottomSpacerHeight + MainCityPermanentGrowthCardBottomPadding;
}

// Gaps lie only between rows here: three rows take three heights and two gaps. Without the early
// return, zero rows would subtract a gap and still add the paddings.
float CalculateMainCityGrowthLevelCardHeight(int visibleRowCount) {
    if (visibleRowCount <= 0) {
        return 0;
    }
    const auto rows = static_cast<float>(visibleRowCount);
    return MainCityGrowthLevelCardTopPadding + rows * MainCityGrowthLevelRowHeight +
           (rows - 1) * MainCityGrowthLevelRowSpacing + MainCityGrowthLevelCardBottomPadding;
}

void ResizeMainCityPermanentGrowthCard(engine::Element* card, int visibleRowCount) {
    if (card) {
        SetCardHeight(*card, CalculateMainCityPermanentGrowthCardHeight(visibleRowCount));
    }
}

void ResizeMainCityGrowthLevelCard(engine::Element* card, int visibleRowCount) {
    if (card) {
        SetCardHeight(*card, CalculateMainCityGrowthLevelCardHeight(visibleRowCount));
    }
}

std::string FormatPermanentGrowthPreviewValue(int value) {
    return fmt::format("每级+{}", std::max(0, value));
}

std::string FormatGrowthLevelPreviewValue(int level, int maxLevel) {
    return fmt::format("Lv.{}/{}", std::max(0, level), maxLevel);
}

void BindMainCityPlaceholderButton(Game& game, engine::Element& root, std::string_view objectName,
                                   std::string_view label) {
    // The message is formatted now and owned by the handler, because `label` is only a view and
    // may be gone by the time of the tap.
    BindPrefabButton(
        game.host, &root, objectName,
        [&game, message = fmt::format("{} 功能暂未接入。", label)] {
            game.shell.footerMessage = message;
            game.host.Render();
        },
        true, label, palette::textMain, false);
}

}  // namespace zuvazoved::ui
