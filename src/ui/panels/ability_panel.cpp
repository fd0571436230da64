/*
 * Fills the ability panel's card from the run's skill points and wires its buttons. Points are
 * first staged on a stat and later committed, one stat at a time or all together. Each button runs
 * its command on the game and then asks the host to render, so no handler touches the card itself.
 * The budget text, the reset label and the reset condition are worked out from the game's totals
 * alone.
 */
#include "ui/panels/ability_panel.h"

#include <array>
#include <string_view>

#include <fmt/core.h>

#include "base/saturating.h"
#include "content/palette.h"
#include "core/character/ability_commands.h"
#include "rules/character/ability_points.h"
#include "ui/binding/controls.h"
#include "ui/binding/fill.h"
#include "ui/binding/lookup.h"
#include "ui/panels/feature_panels.h"

namespace zuvazoved::ui {

namespace {

struct AbilityRow {
    StatKey key;
    std::string_view label;
};

constexpr std::array<AbilityRow, 5> AbilityRows{{
    {"hp", "生命"},
    {"atk", "攻击"},
    {"matk", "法强"},
    {"def", "防御"},
    {"spd", "速度"},
}};

/// Runs a command of the panel and shows its outcome.
std::function<void()> Then(Game& game, std::function<void(Game&)> command) {
    // The handler owns its command but refers to the game, which must outlive the button.
    return [&game, command = std::move(command)] {
        command(game);
        game.host.Render();
    };
}

void BindAbilityRowPrefab(Game& game, const Element& card, AbilityRow stat) {
    Element* row = FindDescendant(&card, fmt::format("ApRow{}", stat.key));
    if (!row) {
        return;
    }
    const int staged = GetPendingAbilityPointValue(game, stat.key);
    // Shows committed and staged points as one sum: 12 committed and 3 staged read "+15%". The
    // saturating add keeps huge totals from wrapping round.
    SetPrefabText(row, "ApText",
                  fmt::format("{}  +{}%", stat.label, SaturatingAdd(GetAbilityPointValue(game, stat.key), staged)),
                  palette::textMain);
    // Staged points are still counted in runSkillPoints, so they are taken off here: 5 points with
    // 3 staged leave 2 to stage, with 5 staged none.
    const bool canStage = game.character.runSkillPoints - GetTotalPendingAbilityPoints(game) > 0;
    BindPrefabButton(game.host, row, "AddOne",
                     Then(game, [key = stat.key](Game& g) { TryAllocateAbilityPoints(g, key, 1); }), canStage, "+1",
                     palette::textMain);
    // Open with a single free point too; what happens to a request for 5 is up to
    // TryAllocateAbilityPoints.
    BindPrefabButton(game.host, row, "AddFive",
                     Then(game, [key = stat.key](Game& g) { TryAllocateAbilityPoints(g, key, 5); }), canStage, "+5",
                     palette::textMain);
    BindPrefabButton(game.host, row, "EnterOne",
                     Then(game, [stat](Game& g) { CommitAbilityPoint(g, stat.key, stat.label); }), staged > 0, "↵",
                     palette::textMain);
}

}  // namespace

std::string FormatAbilityPointBudgetText(const Game& game) {
    const int staged = GetTotalPendingAbilityPoints(game);
    if (staged <= 0) {
        return fmt::format("可用技能点: {}", game.character.runSkillPoints);
    }
    return fmt::format("可用技能点: {}（待提交 {}）", game.character.runSkillPoints, staged);
}

bool CanUseAbilityResetAll(const Game& game) {
    return GetTotalAllocatedAbilityPoints(game) > 0 || GetTotalPendingAbilityPoints(game) > 0;
}

std::string BuildAbilityResetAllLabel(const Game& game) {
    // Committed points win: with 4 committed and 2 staged the label speaks of 4 returned and
    // leaves the staged ones out.
    if (const int committed = GetTotalAllocatedAbilityPoints(game); committed > 0) {
        return fmt::format("全部重置（返还 {} 技能点）", committed);
    }
    if (const int staged = GetTotalPendingAbilityPoints(game); staged > 0) {
        return fmt::format("全部重置（清空 {} 点）", staged);
    }
    return "全部重置";
}

void BindAbilityPanelPrefab(PageContext& context, const PanelTemplates&, engine::Element& card) {
    Game& game = context.game;
    SetPrefabText(&card, "AbilitySP", FormatAbilityPointBudgetText(game));
    SetPrefabText(&card, "AbilityHint", "每点对应基础属性 +1%，最终属性按整数向下取整", palette::textDim);
    BindPrefabButton(game.host, &card, "AbilityResetAll", Then(game, ResetAllAbilityPoints),
                     CanUseAbilityResetAll(game), BuildAbilityResetAllLabel(game), palette::textMain);
    BindPrefabButton(game.host, &card, "AbilityCommitAll", Then(game, CommitAllAbilityPoints),
                     GetTotalPendingAbilityPoints(game) > 0);
    for (const AbilityRow& stat : AbilityRows) {
        BindAbilityRowPrefab(game, card, stat);
    }
}

}  // namespace zuvazoved::ui
