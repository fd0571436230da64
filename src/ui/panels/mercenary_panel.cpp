/*
 * Fills the mercenary card from the hired roster: two summary lines first, then one copied row per
 * mercenary, in roster order. The roster index ties a row to its mercenary: it places and names
 * the row, gives the shown number and is captured by the row's buttons. A button changes the
 * roster by that index and then asks for a redraw, because a move or a dismissal puts the indexes
 * of the rows already built out of date.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "base/log.h"
#include "content/mercenaries.h"
#include "content/palette.h"
#include "rules/character/mercenary_roster.h"
#include "rules/character/mercenary_stats.h"
#include "ui/binding/controls.h"
#include "ui/binding/fill.h"
#include "ui/binding/lookup.h"
#include "ui/combat/combat_page.h"
#include "ui/pages/page_instance.h"
#include "ui/panels/feature_panel_frame.h"
#include "ui/panels/feature_panels.h"
#include "ui/panels/mercenary_texts.h"
#include "ui/panels/panel_rows.h"

namespace zuvazoved::ui {

namespace {

constexpr std::string_view MercRowPrefix = "MercUnit";

void ClearMercUnitRows(Element& content) {
    DestroyNumberedDescendants(content, MercRowPrefix);
}

void BindStatRows(const Game& game, const Element& card) {
    const std::vector<MercenaryUnit>& roster = game.character.hiredMercenaries;
    // The roster size counts the dead as well: three hired, one of them fallen, with a capacity of
    // four gives "3/4  存活: 2".
    const auto living = std::count_if(roster.begin(), roster.end(), [](const MercenaryUnit& m) { return m.alive; });
    const std::vector<Element*> rows = FindDescendantsByName(&card, "StatRow");
    // Rows are taken by position, and a template with fewer of them just shows less.
    if (!rows.empty()) {
        SetPrefabText(rows[0], "StatLabel", "编制", palette::textDim);
        SetPrefabText(rows[0], "StatValue",
                      fmt::format("{}/{}  存活: {}", roster.size(), GetMercenaryRosterCapacity(game), living),
                      palette::textMain);
    }
    if (rows.size() > 1) {
        SetPrefabText(rows[1], "StatLabel", "金币", palette::textDim);
        SetPrefabText(rows[1], "StatValue", fmt::format("{}", game.run.runGold), palette::gold);
    }
}

std::string BuildNameLine(const Game& game, const MercenaryUnit& mercenary, const MercQualityDef& quality, int index) {
    return fmt::format("{} #{} {}{} {}  [{}]", IsCombatMercenaryActiveByRosterIndex(game, index) ? "⚔️" : "📋",
                       index + 1, mercenary.alive ? "" : "☠️ ", mercenary.icon, mercenary.name,
                       quality.displayName);
}

void BindBars(const Game& game, const Element& row, const MercenaryUnit& mercenary) {
    if (mercenary.alive) {
        // At least 1, so that the ratio's divisor is not zero; the text shows the same bound.
        const CombatNumber maxHp = Max(CombatNumber(1), GetMercenaryFinalStats(game, mercenary).Hp);
        BindPrefabFillStatusBar(&row, "MercHpFill", "MercHpText", CombatNumber::Ratio01(mercenary.currentHp, maxHp),
                                fmt::format("HP {}/{}", mercenary.currentHp, maxHp));
    } else {
        BindPrefabFillStatusBar(&row, "MercHpFill", "MercHpText", 0, "已阵亡");
    }
    // The experience shown as needed grows by 5 a level: level 1 gives 1 * 5 + 10 = 15 and level 3
    // gives 25. Levels below 1 count as 1.
    const int needed = std::max(1, mercenary.level) * 5 + 10;
    // Both sides are cast first, as integer division would give 0 until the bar is full. The bar
    // stops at full while the text keeps the raw number: 30 of 25 fills 1.0 and reads "EXP 30/25".
    const float filled = std::clamp(static_cast<float>(mercenary.exp) / static_cast<float>(needed), 0.0f, 1.0f);
    BindPrefabFillStatusBar(&row, "MercExpFill", "MercExpText", filled,
                            fmt::format("EXP {}/{}", mercenary.exp, needed));
}

/// Each button acts on the roster index that its row was built for, and shows the outcome.
std::function<void()> OnRoster(Game& game, std::function<void(Game&)> change) {
    // The listener owns the change and holds the game by reference. It redraws even when the
    // change did nothing, as no result comes back.
    return [&game, change = std::move(change)] {
        change(game);
        game.host.Render();
    };
}

// The listeners capture the index and not the mercenary, because a reference into the roster
// vector could dangle once units are removed.
void BindButtons(Game& game, const Element& row, const MercenaryUnit& mercenary, int index) {
    const int rosterCount = static_cast<int>(game.character.hiredMercenaries.size());
    const int reviveCost = GetMercenaryReviveCost(mercenary);
    // The conditions cover just the moves whose target lies in the roster: with three hired, row 0
    // passes false for up and row 2 false for down.
    BindPrefabButton(game.host, &row, "MercUpBtn",
                     OnRoster(game, [index](Game& g) { MoveMercenaryOrder(g, index, index - 1); }), index > 0, "▲",
                     palette::textMain);
    BindPrefabButton(game.host, &row, "MercDownBtn",
                     OnRoster(game, [index](Game& g) { MoveMercenaryOrder(g, index, index + 1); }),
                     index < rosterCount - 1, "▼", palette::textMain);
    BindPrefabButton(game.host, &row, "MercDismissBtn",
                     OnRoster(game, [index](Game& g) { RemoveMercenaryAt(g, index); }), true, "解雇",
                     palette::textMain);
    // Needs a dead mercenary and gold no lower than the cost: 50 gold is enough for a cost of 50.
    // The caption names the price even while the mercenary lives.
    BindPrefabButton(game.host, &row, "MercReviveBtn", OnRoster(game, [index](Game& g) { ReviveMercenary(g, index); }),
                     !mercenary.alive && game.run.runGold >= reviveCost, fmt::format("复活 ({}金)", reviveCost),
                     palette::textMain);
}

// `index` must lie within the roster, as the element access does not check it.
void BindMercenaryUnitPrefab(Game& game, Element& row, int index) {
    const MercenaryUnit& mercenary = game.character.hiredMercenaries[static_cast<std::size_t>(index)];
    const MercQualityDef& quality = GetMercQualityDef(mercenary.quality);
    SetPrefabText(&row, "MercUnitName", BuildNameLine(game, mercenary, quality, index),
                  mercenary.alive ? palette::textMain : palette::textDim);
    SetPrefabText(
        &row, "MercUnitMeta",
        fmt::format("{} | Lv.{} | 输出x{}%", mercenary.className, mercenary.level, OutputPercentage(quality.outputMul)),
        palette::textDim);
    SetPrefabText(&row, "MercUnitBonus", fmt::format("品质加成: {}", quality.bonusText), palette::green);
    BindBars(game, row, mercenary);
    BindButtons(game, row, mercenary, index);
    SetPrefabImageColor(&row, "MercUnitQualityBorder", quality.color);
}

}  // namespace

void BindMercenaryPanelPrefab(PageContext& context, const PanelTemplates& templates, engine::Element& card) {
    Game& game = context.game;
    // Bound before the list container is looked up, so the summary still shows when the template
    // lacks one.
    BindStatRows(game, card);
    Element* content = FindDescendant(&card, "FeatureBody");
    if (!content) {
        LogError("Mercenary panel template {} lacks its list container \"FeatureBody\".",
                 templates.mercenaryPanelPrefab);
        return;
    }
    EnsureFeatureBodyLayout(*content);
    // Comes before the check for an empty roster, so that no numbered row from the template stays
    // behind when nobody is hired.
    ClearMercUnitRows(*content);
    const int rosterCount = static_cast<int>(game.character.hiredMercenaries.size());
    if (rosterCount == 0) {
        return;
    }
    // Looked up only when there is someone to show, so an empty roster does not report a missing
    // row template.
    const Element* rowTemplate = ResolvePrefab(context.assets, templates.mercUnitPrefab);
    if (!rowTemplate) {
        LogError("The mercenary row template is missing; assign it to mercUnitPrefab.");
        return;
    }
    for (int index = 0; index < rosterCount; ++index) {
        Element& row = content->AddCopy(*rowTemplate);
        PlaceNumberedRow(row, MercRowPrefix, index);
        BindMercenaryUnitPrefab(game, row, index);
    }
}

}  // namespace zuvazoved::ui
