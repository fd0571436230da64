/*
 * Builds the texts that describe a piece of equipment and compare a new piece with the worn one. A
 * description is a list of lines in which a marker line opens the affixes; the card text is made
 * by cutting the same description at that marker, so both steps must use the same constant. The
 * comparison subtracts the totals of the two pieces stat by stat and then compares the names of
 * their mechanics.
 */
#include "ui/panels/equipment_texts.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "base/combat_number.h"
#include "content/equipment.h"
#include "rules/character/equipment_bonuses.h"

namespace zuvazoved::ui {

namespace {

struct StatName {
    std::string_view key;
    std::string_view name;
};

/// Also the order of the comparison's rows.
constexpr std::array<StatName, 8> StatNames{{
    {"hp", "生命"},
    {"atk", "攻击"},
    {"matk", "法强"},
    {"def", "防御"},
    {"spd", "速度"},
    {"crit", "暴击"},
    {"critDmg", "暴伤"},
    {"energyRegen", "能量回复"},
}};

// Any key without a branch gets energyRegen, so a stat added to StatNames needs a branch here too,
// or its row would show the energy difference.
CombatNumber TotalOf(const EquipStatTotals& totals, std::string_view key) {
    if (key == "hp") {
        return totals.hp;
    }
    if (key == "atk") {
        return totals.atk;
    }
    if (key == "matk") {
        return totals.matk;
    }
    if (key == "def") {
        return totals.def;
    }
    if (key == "spd") {
        return totals.spd;
    }
    if (key == "crit") {
        return totals.crit;
    }
    if (key == "critDmg") {
        return totals.critDmg;
    }
    return totals.energyRegen;
}

// Trims one end and leaves breaks inside the text alone: "a\nb\n\n" trimmed at the back gives
// "a\nb".
std::string TrimLineBreaks(std::string_view text, bool front) {
    const auto isBreak = [](char c) { return c == '\r' || c == '\n'; };
    if (front) {
        while (!text.empty() && isBreak(text.front())) {
            text.remove_prefix(1);
        }
    } else {
        while (!text.empty() && isBreak(text.back())) {
            text.remove_suffix(1);
        }
    }
    return std::string(text);
}

/// What the piece gives when worn; an empty slot gives nothing.
EquipStatTotals BuildEquipStatSummary(const EquipItem* item) {
    // Zero totals for an empty slot make everything that the new piece gives appear as a gain.
    return item ? GetEquipItemFlatBonuses(*item) : EquipStatTotals{};
}

void AddPendingEquipmentDiffRow(std::vector<std::string>& rows, const StatName& stat, const EquipStatTotals& nextStats,
                                const EquipStatTotals& currentStats) {
    // New minus worn: attack 15 against 12 gives "攻击 +3", and 12 against 15 gives "攻击 -3", where
    // the minus comes from the number itself. Equal values add no row.
    const CombatNumber difference = TotalOf(nextStats, stat.key) - TotalOf(currentStats, stat.key);
    if (!difference.IsZero()) {
        rows.push_back(fmt::format("{} {}{}", stat.name, difference.Sign() > 0 ? "+" : "", difference));
    }
}

// Goes by name alone: a mechanic that both pieces have gives no row, even if its description
// differs. Gains are listed before losses.
void AddPendingEquipmentMechanicDiffRows(std::vector<std::string>& rows, const EquipItem& drop,
                                         const EquipItem* current) {
    const std::vector<std::string> gained = BuildEquipMechanicNameSet(&drop);
    const std::vector<std::string> lost = BuildEquipMechanicNameSet(current);
    const auto lacks = [](const std::vector<std::string>& names, const std::string& name) {
        return std::find(names.begin(), names.end(), name) == names.end();
    };
    for (const std::string& name : gained) {
        if (lacks(lost, name)) {
            rows.push_back("★ +" + name);
        }
    }
    for (const std::string& name : lost) {
        if (lacks(gained, name)) {
            rows.push_back("★ -" + name);
        }
    }
}

}  // namespace

std::string_view GetEquipStatDisplayName(std::string_view statKey) {
    for (const StatName& stat : StatNames) {
        if (stat.key == statKey) {
            return stat.name;
        }
    }
    // The result is then a view of the caller's own text and is valid just as long as that text.
    return statKey;
}

std::string BuildEquipDescNoName(const EquipItem& equip) {
    std::vector<std::string> lines;
    lines.push_back(equip.setId.empty() ? fmt::format("Lv.{}", equip.level)
                                        : fmt::format("Lv.{}  【套装】{}", equip.level, equip.setId));
    for (const EquipStatLine& line : equip.baseStats) {
        lines.push_back(fmt::format("{} +{}", line.displayName, line.value));
    }
    // Written just when affixes follow, because the split takes the marker as the sign that there
    // are some.
    if (!equip.affixes.empty()) {
        lines.emplace_back(EquipAffixMarker);
    }
    for (const EquipAffixLine& affix : equip.affixes) {
        lines.push_back(affix.isMechanic ? fmt::format("★ {}: {}", affix.displayName, affix.description)
                                         : fmt::format("{} +{}", affix.displayName, affix.value));
    }
    // Each level counts for 10%, so level 3 reads "+30%". The line comes last, so after the split
    // it belongs to the affix part, or to the base part when the piece has no affixes.
    if (equip.enhanceLevel > 0) {
        lines.push_back(fmt::format("(强化属性+{}%)", equip.enhanceLevel * 10));
    }
    return fmt::format("{}", fmt::join(lines, "\n"));
}

EquipDescription SplitEquipAffixDescription(std::string_view fullDesc) {
    const std::size_t marker = fullDesc.find(EquipAffixMarker);
    if (marker == std::string_view::npos) {
        return {.baseDesc = std::string(fullDesc), .affixDesc = {}};
    }
    // The marker stays at the head of the affix part and the break before it is dropped: "Lv.5\n攻击
    // +12\n── 词条 ──\n暴击 +3" becomes "Lv.5\n攻击 +12" and "── 词条 ──\n暴击 +3".
    return {.baseDesc = TrimLineBreaks(fullDesc.substr(0, marker), false),
            .affixDesc = TrimLineBreaks(fullDesc.substr(marker), true)};
}

EquipDescription BuildEquipCardDescription(const EquipItem& displayItem, bool hasEquip) {
    if (hasEquip) {
        return SplitEquipAffixDescription(BuildEquipDescNoName(displayItem));
    }
    // The introduction is put in front before the split, so it lands in the base part.
    return SplitEquipAffixDescription(fmt::format("可装备: {} [{}]\n{}", displayItem.name,
                                                  GetEquipRarityName(displayItem.rarity),
                                                  BuildEquipDescNoName(displayItem)));
}

std::string BuildPendingEquipmentDiffText(const EquipItem& drop, const EquipItem* current) {
    std::vector<std::string> rows;
    const EquipStatTotals nextStats = BuildEquipStatSummary(&drop);
    const EquipStatTotals currentStats = BuildEquipStatSummary(current);
    for (const StatName& stat : StatNames) {
        AddPendingEquipmentDiffRow(rows, stat, nextStats, currentStats);
    }
    AddPendingEquipmentMechanicDiffRows(rows, drop, current);
    if (rows.empty()) {
        return "属性变化: 无变化";
    }
    return fmt::format("属性变化: {}", fmt::join(rows, "  "));
}

std::vector<std::string> BuildEquipMechanicNameSet(const EquipItem* item) {
    std::vector<std::string> names;
    if (!item) {
        return names;
    }
    for (const EquipAffixLine& affix : item->affixes) {
        // A mechanic without a name is left out, as the comparison has nothing else to know it by.
        // Searching the list, rather than filling a sorted set, keeps the affix order.
        if (affix.isMechanic && !affix.displayName.empty() &&
            std::find(names.begin(), names.end(), affix.displayName) == names.end()) {
            names.push_back(affix.displayName);
        }
    }
    return names;
}

}  // namespace zuvazoved::ui
