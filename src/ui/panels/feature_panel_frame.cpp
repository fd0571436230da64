/*
 * Builds the panel that a footer button opens over the floor event page. The active panel in the
 * shell state picks a template, which is instantiated under the page root, given its close button
 * and title, and handed to the binder of that panel. Closing clears the active panel and renders,
 * after which no card is built. The file also sets up the column layout for lists of rows.
 */
#include "ui/panels/feature_panel_frame.h"

#include "base/log.h"
#include "ui/binding/fill.h"
#include "ui/binding/lookup.h"
#include "ui/pages/page_instance.h"
#include "ui/panels/feature_panels.h"
#include "ui/panels/floor_event_overlays.h"

namespace zuvazoved::ui {

namespace {

constexpr float FeatureBodySpacing = 8;
constexpr float FeatureBodyBottomMargin = 24;

void BindFeatureClose(Game& game, engine::Element& card) {
    Element* close = FindDescendant(&card, "FeatureClose");
    // A template without a close button is accepted silently; the panel then has to be left in
    // another way.
    if (!close || !close->button) {
        return;
    }
    close->button->onClick = [&game] {
        // Must be cleared before the render, which would otherwise build the same panel again.
        game.shell.activeFooterPanel = FooterFeaturePanel::None;
        game.host.Render();
    };
}

void BindFeatureTitle(FooterFeaturePanel panel, engine::Element& card) {
    Element* title = FindDescendant(&card, "FeatureTitle");
    if (title && title->text) {
        SetTextComponent(title, GetFeaturePanelTitle(panel));
    }
}

}  // namespace

void BuildFooterFeaturePanel(PageContext& context, const PanelTemplates& templates) {
    const ShellState& shell = context.game.shell;
    // Panels belong to the floor event page alone. On another page nothing is built, but the
    // active panel is not cleared here.
    if (shell.activeFooterPanel == FooterFeaturePanel::None || shell.currentPage != ScreenPage::FloorEvent) {
        return;
    }
    // There is no fallback that builds a panel in code: when the template is switched off or
    // cannot be instantiated, the page goes without the panel and the log names it.
    if (!TryBuildFooterFeaturePanelFromPrefab(context, templates)) {
        LogError("Feature panel prefab binding failed for {}. Runtime dynamic panel construction is disabled.",
                 GetFeaturePanelName(shell.activeFooterPanel));
    }
}

bool TryBuildFooterFeaturePanelFromPrefab(PageContext& context, const PanelTemplates& templates) {
    if (!templates.useFeaturePanelPrefabs) {
        return false;
    }
    const FooterFeaturePanel panel = context.game.shell.activeFooterPanel;
    engine::Element* card = InstantiateRuntimePrefab(
        ResolvePrefab(context.assets, ResolveFeaturePanelPrefab(panel, templates)), context.pageRoot);
    if (!card) {
        return false;
    }
    // One name for the card of every panel, whatever its template is called.
    card->name = "FeatureCard";
    BindFeatureClose(context.game, *card);
    BindFeatureTitle(panel, *card);
    // True means that a binder ran, not that it found all its elements: a bag template without its
    // list container is logged by the bag's binder and still counts as built.
    return BindFooterFeaturePanelPrefab(context, templates, *card);
}

std::string_view ResolveFeaturePanelPrefab(FooterFeaturePanel panel, const PanelTemplates& templates) {
    // With no default label, a compiler that checks enum switches can point out a new panel
    // without a case. Such a panel needs one in each of the four switches here: template, title,
    // name and binder.
    switch (panel) {
        case FooterFeaturePanel::Bag:
            return templates.bagPanelPrefab;
        case FooterFeaturePanel::Equipment:
            return templates.equipmentPanelPrefab;
        case FooterFeaturePanel::Talent:
            return templates.talentPanelPrefab;
        case FooterFeaturePanel::Ability:
            return templates.abilityPanelPrefab;
        case FooterFeaturePanel::Stats:
            return templates.statsPanelPrefab;
        case FooterFeaturePanel::Mercenary:
            return templates.mercenaryPanelPrefab;
        case FooterFeaturePanel::None:
            break;
    }
    // None has no template, so the result is empty.
    return {};
}

std::string_view GetFeaturePanelTitle(FooterFeaturePanel panel) {
    switch (panel) {
        case FooterFeaturePanel::Bag:
            return "🎒 背包";
        case FooterFeaturePanel::Equipment:
            return "⚔️ 装备";
        case FooterFeaturePanel::Talent:
            return "📜 天赋";
        case FooterFeaturePanel::Ability:
            return "💎 能力点";
        case FooterFeaturePanel::Stats:
            return "📊 属性面板";
        case FooterFeaturePanel::Mercenary:
            return "🗡️ 佣兵管理";
        case FooterFeaturePanel::None:
            break;
    }
    // A general title for a value without a case of its own.
    return "功能面板";
}

// The plain name for log lines; the title above, with its icon, is what the player reads.
std::string_view GetFeaturePanelName(FooterFeaturePanel panel) {
    switch (panel) {
        case FooterFeaturePanel::Bag:
            return "Bag";
        case FooterFeaturePanel::Equipment:
            return "Equipment";
        case FooterFeaturePanel::Talent:
            return "Talent";
        case FooterFeaturePanel::Ability:
            return "Ability";
        case FooterFeaturePanel::Stats:
            return "Stats";
        case FooterFeaturePanel::Mercenary:
            return "Mercenary";
        case FooterFeaturePanel::None:
            break;
    }
    return "None";
}

// The card already has its name, close button and title here, so a binder just fills the contents.
// False is returned when no case matches, which the caller treats as a failed build.
bool BindFooterFeaturePanelPrefab(PageContext& context, const PanelTemplates& templates, engine::Element& card) {
    switch (context.game.shell.activeFooterPanel) {
        case FooterFeaturePanel::Bag:
            BindBagPanelPrefab(context, templates, card);
            return true;
        case FooterFeaturePanel::Equipment:
            BindEquipmentPanelPrefab(context, templates, card);
            return true;
        case FooterFeaturePanel::Talent:
            BindTalentPanelPrefab(context, templates, card);
            return true;
        case FooterFeaturePanel::Ability:
            BindAbilityPanelPrefab(context, templates, card);
            return true;
        case FooterFeaturePanel::Stats:
            BindStatsPanelPrefab(context, templates, card);
            return true;
        case FooterFeaturePanel::Mercenary:
            BindMercenaryPanelPrefab(context, templates, card);
            return true;
        case FooterFeaturePanel::None:
            break;
    }
    return false;
}

// Replaces the container's whole layout but changes a single field of its sizing. With three rows
// of height 40, the column takes 3 × 40 + 2 × 8 + 24 = 160.
void EnsureFeatureBodyLayout(engine::Element& content) {
    engine::LayoutGroup layout;
    layout.kind = engine::LayoutKind::Column;
    layout.spacing = {0, FeatureBodySpacing};
    layout.padding.bottom = FeatureBodyBottomMargin;
    // A grid, or a list with other settings, gives way to the list that the rows are made for.
    content.layout = layout;
    // Lets the height follow the number of rows instead of staying at the size set in the
    // template.
    content.sizing.fitHeight = true;
}

}  // namespace zuvazoved::ui
