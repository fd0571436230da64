/*
 * Fills the stats card in place, without copying rows: the profile lines, the core values, a table
 * of where each stat comes from, and the talent tags. The template decides how many rows, cells
 * and tags there are, and what it has no place for is left out. The core values come from the
 * class's base stats and the table from a snapshot built separately. Colours of the table's
 * figures are picked from the formatted text, not from the number.
 */
#include "ui/panels/stats_panel.h"

#include <algorithm>
#include <array>
#include <vector>

#include <fmt/core.h>

#include "content/palette.h"
#include "rules/character/class_stats.h"
#include "rules/character/player_stats.h"
#include "ui/binding/code_built.h"
#include "ui/binding/controls.h"
#include "ui/binding/fill.h"
#include "ui/binding/lookup.h"
#include "ui/panels/feature_panels.h"
#include "ui/panels/talent_panel.h"

namespace zuvazoved::ui {

namespace {

struct Cell {
    std::string text;
    Color color;
};

// Must equal the entries of both CoreValues and CoreLabels, which are paired by index: entry 4 is
// the crit rate in each. Moving an entry in one of them alone would put a value under the wrong
// label.
constexpr std::size_t CoreRowCount = 8;
// The heading and five stats; the cells below are the label, the base value and three bonuses.
constexpr std::size_t SourceRowCount = 6;
constexpr std::size_t SourceCellCount = 5;

std::array<Cell, CoreRowCount> CoreValues(const BaseStats& stats) {
    return {{
        {fmt::format("{}", stats.Atk), palette::textMain},
        {fmt::format("{}", stats.Matk), palette::textMain},
        {fmt::format("{}", stats.Def), palette::textMain},
        {fmt::format("{}", stats.Spd), palette::textMain},
        {fmt::format("{}%", stats.Crit), palette::gold},
        {fmt::format("{}%", stats.CritDmg), palette::gold},
        {fmt::format("{}", stats.Energy), palette::blue},
        {fmt::format("{}/回合", stats.EnergyRegen), palette::blue},
    }};
}

constexpr std::array<std::string_view, CoreRowCount> CoreLabels{
    "⚔️ 攻击力", "🔮 法术强度", "🛡️ 防御力", "⚡ 速度",
    "💥 暴击率",         "💢 暴击伤害", "🔋 能量上限",        "🔄 能量回复",
};

void BindStatsCoreRowsPrefab(const Element& card, const BaseStats& stats) {
    const std::vector<Element*> rows = FindDescendantsByName(&card, "StatsCoreRow");
    const std::array<Cell, CoreRowCount> values = CoreValues(stats);
    for (std::size_t index = 0; index < std::min(rows.size(), CoreRowCount); ++index) {
        SetPrefabText(rows[index], "StatsCoreLabel", CoreLabels[index], palette::textMain);
        SetPrefabText(rows[index], "StatsCoreValue", values[index].text, values[index].color);
    }
}

// The base is printed as it is, and only the bonuses go through FormatSourceDelta. A base of 20
// with 5 from floors, nothing from growth and -3 from equipment gives "20", "+5", "-" and "-3".
std::array<std::string, SourceCellCount> SourceCells(std::string_view label, const StatSourceLine& line) {
    return {std::string(label), fmt::format("{}", line.baseValue), FormatSourceDelta(line.floorBonus),
            FormatSourceDelta(line.growthBonus), FormatSourceDelta(line.equipBonus)};
}

std::array<std::array<std::string, SourceCellCount>, SourceRowCount> SourceTable(const StatSourceSnapshot& snapshot) {
    return {{
        {"属性", "基础", "层数", "成长", "装备"},
        SourceCells("生命", snapshot.hpLine),
        SourceCells("攻击", snapshot.atkLine),
        SourceCells("魔攻", snapshot.matkLine),
        SourceCells("防御", snapshot.defLine),
        SourceCells("速度", snapshot.spdLine),
    }};
}

// Cells are found by carrying a text, parents first, and not by name. The starting element counts
// too, so a text on the row itself would take the label's place and shift the rest by one.
void CollectTexts(Element& element, std::vector<Element*>& texts) {
    if (element.text) {
        texts.push_back(&element);
    }
    for (const auto& child : element.Children()) {
        CollectTexts(*child, texts);
    }
}

// Row 0 is the heading and cell 0 the stat's name. The base column is coloured by its text like
// the bonuses, so an unsigned base comes out dim.
Color SourceCellColor(std::size_t row, std::size_t cell, std::string_view text) {
    if (row == 0) {
        return palette::textDim;
    }
    return cell == 0 ? palette::textMain : GetSourceDeltaColor(text);
}

void BindStatsSourceRowsPrefab(const Element& card, const StatSourceSnapshot& snapshot) {
    const std::vector<Element*> rows = FindDescendantsByName(&card, "StatsSourceRow");
    const auto table = SourceTable(snapshot);
    for (std::size_t row = 0; row < std::min(rows.size(), SourceRowCount); ++row) {
        std::vector<Element*> texts;
        CollectTexts(*rows[row], texts);
        for (std::size_t cell = 0; cell < std::min(texts.size(), SourceCellCount); ++cell) {
            SetTextComponent(texts[cell], table[row][cell], SourceCellColor(row, cell, table[row][cell]));
        }
    }
}

void BindProfile(const Game& game, const Element& card) {
    const ClassOption& option = GetSelectedClassOption(game);
    SetPrefabText(&card, "StatsProfileName", fmt::format("{} {}", option.Icon, option.Name), option.Accent);
    SetPrefabText(&card, "StatsProfileFloor", fmt::format("🏰 第 {} 层", game.run.runFloor), palette::textMain);
    SetPrefabText(&card, "StatsProfileLevel", fmt::format("⭐ Lv.{}", game.run.runLevel), palette::textMain);
    SetPrefabText(&card, "StatsProfileGold", fmt::format("💰 {}", game.run.runGold), palette::gold);
    SetPrefabText(&card, "StatsProfileHp",
                  fmt::format("❤️ HP: {} / {}", game.character.playerHp, game.character.playerMaxHp),
                  palette::green);
}

void BindTalentTags(const Game& game, const Element& card) {
    const SelectedTalents& talents = game.character.selectedTalents;
    const std::vector<Element*> tags = FindDescendantsByName(&card, "StatsTalentTag");
    for (std::size_t index = 0; index < tags.size(); ++index) {
        Element& tag = *tags[index];
        // Tags past the last talent are hidden, and the talent is read only for a visible tag:
        // five tags and two talents leave tags 0 and 1 on. With more talents than tags, the rest
        // show only in the title's count.
        tag.active = index < talents.size();
        if (!tag.active) {
            continue;
        }
        const TalentOption& talent = talents[index];
        const std::string_view rarity = talent.Rarity.Text();
        const Color color = GetRarityColor(rarity);
        // The talent's own icon wins; the rarity's stands in when it has none.
        const std::string_view icon = talent.Icon.empty() ? GetRarityIcon(rarity) : talent.Icon;
        SetPrefabText(&tag, "StatsTalentTagText", fmt::format("{} {}", icon, talent.Name), color);
        CreateBorder(tag, color);
    }
}

}  // namespace

std::string FormatSourceDelta(const CombatNumber& value) {
    // The number's own formatting supplies the minus, so only a gain needs its sign added.
    if (value.Sign() > 0) {
        return fmt::format("+{}", value);
    }
    return value.Sign() < 0 ? fmt::format("{}", value) : "-";
}

Color GetSourceDeltaColor(std::string_view displayValue) {
    if (displayValue.starts_with('+')) {
        return palette::green;
    }
    // The length tells a loss from a zero: "-5" has two characters, while the lone "-" has one and
    // falls through to dim.
    if (displayValue.starts_with('-') && displayValue.size() > 1) {
        return SourceLossColor;
    }
    return palette::textDim;
}

// The templates go unused because this panel fills what the card already holds.
void BindStatsPanelPrefab(PageContext& context, const PanelTemplates&, engine::Element& card) {
    Game& game = context.game;
    BindProfile(game, card);
    BindStatsCoreRowsPrefab(card, GetSelectedClassBaseStats(game));
    BindStatsSourceRowsPrefab(card, BuildPlayerStatSourceSnapshot(game));
    SetPrefabText(&card, "StatsTalentTitle", fmt::format("🌟 已激活天赋 ({})", game.character.selectedTalents.size()),
                  palette::gold);
    // The condition is false while no talent is selected, as the talent panel would then have no
    // details to list.
    BindPrefabButton(
        game.host, &card, "StatsTalentDetailBtn", [&game] { OpenTalentPanelFromStatsDetail(game); },
        !game.character.selectedTalents.empty(), "查看详情", palette::textMain);
    BindTalentTags(game, card);
}

}  // namespace zuvazoved::ui
