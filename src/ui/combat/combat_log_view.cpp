/*
 * Turns the battle log into one coloured text and shows it on the combat page. Binding takes the
 * stored lines, or opening ones made on the spot, colours them line by line from the Chinese
 * keywords they contain, joins them with line feeds and sets the scroll position last. The colours
 * depend on wording alone, so rephrasing a log message elsewhere can change how it looks here.
 */
#include "ui/combat/combat_log_view.h"

#include <array>

#include <fmt/core.h>

#include "base/regex.h"
#include "content/palette.h"
#include "rules/character/class_stats.h"
#include "rules/character/stat_bonuses.h"
#include "state/queries.h"
#include "ui/binding/fill.h"
#include "ui/binding/lookup.h"

namespace zuvazoved::ui {

namespace {

// The colour is only a view, so it must point at text that outlives the static table, as the
// literals do.
struct DamagePhrase {
    Regex pattern;
    std::string_view color;
};

/// In this order, each applied to what the one before left. The player's own damage is not the damage done to the
/// player: "对你造成" belongs to the third phrase alone.
const std::array<DamagePhrase, 5>& DamagePhrases() {
    // The first two patterns allow a note in full-width brackets after the number, as in "你造成
    // 30（暴击） 伤害"; the fourth allows a word before 伤害, as in "受到 5 火焰伤害".
    static const std::array<DamagePhrase, 5> phrases = {{
        {Regex(R"((?<!对)你造成\s+\d+(（[^）]+）)?\s+伤害)"), "#FFB347"},
        {Regex(R"(敌方造成\s+\d+(（[^）]+）)?\s+伤害)"), "#FF6B6B"},
        {Regex(R"(对你造成\s+\d+\s+伤害)"), "#FF6B6B"},
        {Regex(R"(受到\s+\d+\s+[^，。\s]*伤害)"), "#FF8A5B"},
        {Regex(R"(反弹\s+\d+\s+伤害)"), "#FF8A5B"},
    }};
    return phrases;
}

std::string Colored(std::string_view color, std::string_view text) {
    return fmt::format("<color={}>{}</color>", color, text);
}

bool Contains(std::string_view line, std::string_view fragment) {
    return line.find(fragment) != std::string_view::npos;
}

/// Just past the first full-width colon, or else the first ASCII one.
std::string_view::size_type FindLabelEnd(std::string_view line) {
    // Offsets count bytes, so the colon's whole size is added to avoid cutting through the
    // character.
    constexpr std::string_view FullWidthColon = "：";
    if (const auto wide = line.find(FullWidthColon); wide != std::string_view::npos) {
        return wide + FullWidthColon.size();
    }
    const auto ascii = line.find(':');
    return ascii == std::string_view::npos ? ascii : ascii + 1;
}

}  // namespace

std::vector<std::string> BuildCombatLogLines(const Game& game) {
    if (!game.battle.combatLog.empty()) {
        return game.battle.combatLog;
    }
    // These lines are built anew for each call and are not stored in the log.
    return {
        "已激活被动: " + BuildPassiveSummary(game),
        "当前携带天赋: " + BuildTalentSummary(game),
        fmt::format("你 的当前职业为【{}】", GetSelectedClassOption(game).Name),
        "⚔️ 战斗开始",
        fmt::format("➜ 第 {} 回合", game.battle.combatTurn),
    };
}

std::string BuildCombatLogRichText(std::span<const std::string> lines) {
    std::string text;
    for (std::size_t index = 0; index < lines.size(); ++index) {
        if (index > 0) {
            text += '\n';
        }
        text += BuildCombatLogRichTextLine(lines[index]);
    }
    return text;
}

std::string BuildCombatLogRichTextLine(std::string_view line) {
    const auto labelEnd = FindLabelEnd(line);
    // In "第 2 回合：你造成 30 伤害" the label up to and including the colon turns gold, and the rest gets
    // its damage colours.
    if (labelEnd != std::string_view::npos && Contains(line, "回合") && Contains(line, "伤害")) {
        return Colored("#D8A540", line.substr(0, labelEnd)) + HighlightCombatDamageSegments(line.substr(labelEnd));
    }
    if (Contains(line, "回合")) {
        return Colored("#D8A540", line);
    }
    // Tested before healing and damage, so a line that names both a shield and damage is blue
    // throughout.
    if (Contains(line, "护盾")) {
        return Colored("#599CF0", line);
    }
    if (Contains(line, "回复") || Contains(line, "生命")) {
        return Colored("#54D35E", line);
    }
    if (Contains(line, "暴击") || Contains(line, "中毒") || Contains(line, "伤害")) {
        return HighlightCombatDamageSegments(line);
    }
    return std::string(line);
}

std::string HighlightCombatDamageSegments(std::string_view line) {
    // Keeps the fallback below from wrapping nothing in tags, as when a round's label ends its
    // line.
    if (line.empty()) {
        return {};
    }
    std::string result(line);
    for (const DamagePhrase& phrase : DamagePhrases()) {
        // "$0" stands for the whole match, so the words stay and only gain tags around them.
        result = phrase.pattern.Replace(result, Colored(phrase.color, "$0"));
    }
    // A match always adds tags, so an unchanged string means that no phrase was found, as in a
    // line with 中毒 but no damage figure.
    return result == line ? Colored("#FF8A5B", line) : result;
}

void BindCombatLogPrefab(const Game& game, const Element* root) {
    SetPrefabText(root, "CombatLogTitle", "战斗日志", palette::gold);
    const std::vector<std::string> lines = BuildCombatLogLines(game);
    Element* logText = SetPrefabText(root, "CombatLogText", BuildCombatLogRichText(lines), palette::textMain);
    if (logText) {
        logText->text->rich = true;
        logText->text->wrap = true;
        logText->takesTaps = false;
    }
    RefreshCombatLogScroll(root, logText);
}

void RefreshCombatLogScroll(const Element* scope, Element* logText) {
    if (!scope || !logText) {
        return;
    }
    Element* viewport = FindDescendant(scope, "CombatLogViewport");
    Element* content = FindDescendant(scope, "CombatLogContent");
    // A viewport that cannot scroll is passed over for a scrolling element above the text; with
    // neither, nothing is moved.
    Element* scroll =
        viewport && viewport->scroll ? viewport : logText->FindAboveWith(&engine::ElementProperties::scroll);
    if (!scroll) {
        return;
    }
    // A scroll view scrolls its first child, which is the content wherever the template has it there.
    if (content && content->Parent() == scroll) {
        content->SetSiblingIndex(0);
    }
    // The position is a fraction, so it holds for the text as the next layout finds it.
    scroll->scroll->position = 0;
}

}  // namespace zuvazoved::ui
