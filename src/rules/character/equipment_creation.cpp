/*
 * Builds a piece of equipment from a slot, a rarity and a floor. The rarity decides how strong the
 * base lines are, how many stat affixes follow and whether a mechanic affix is possible; the floor
 * scales the main stats. An event piece first draws its slot and, unless a rarity is given, rolls
 * one and lets talents raise it. Everything draws from the game's random source, so the order of
 * the steps is part of the result.
 */
#include "rules/character/equipment_creation.h"

#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "base/saturating.h"
#include "base/text.h"
#include "content/equipment.h"
#include "rules/character/class_stats.h"
#include "state/queries.h"

namespace zuvazoved {
namespace {

// Shared by creation and `ParseEquipNumericId`, so that the number in an id can be read back.
constexpr std::string_view EquipIdPrefix = "eq_";

/// What a rarity multiplies the base lines by; an unknown rarity counts as white.
float GetRarityFactor(Quality rarity) {
    if (rarity == "green") {
        return 1.2f;
    }
    if (rarity == "blue") {
        return 1.5f;
    }
    if (rarity == "purple") {
        return 1.8f;
    }
    if (rarity == "orange") {
        return 2.2f;
    }
    return 1.0f;
}

int GetStatAffixCount(Quality rarity) {
    // The position in the quality order doubles as the number of affixes: the lowest quality gets
    // none, and each step up adds one. Reordering the qualities would change this.
    return rarity ? rarity.Index() : 0;
}

/// Stat affixes grow with rarity from blue on.
int ScaleAffixByRarity(int value, Quality rarity) {
    // A value of 7 becomes 8 on blue, 10 on purple and 14 on orange, rounded down. Other rarities
    // keep 7.
    const float scaled = static_cast<float>(value);
    if (rarity == "blue") {
        return SaturatingFloorToInt(scaled * 1.2f);
    }
    if (rarity == "purple") {
        return SaturatingFloorToInt(scaled * 1.5f);
    }
    if (rarity == "orange") {
        return SaturatingFloorToInt(scaled * 2);
    }
    return value;
}

bool GrowsWithFloor(std::string_view statKey) {
    // Other stats keep their drawn value at any depth.
    return statKey == "hp" || statKey == "atk" || statKey == "matk" || statKey == "def";
}

bool CanHaveMechanicAffix(Quality rarity) {
    return rarity == "blue" || rarity == "purple" || rarity == "orange";
}

void RollBaseLines(Game& game, EquipItem& item, EquipSlot slot, Quality rarity, int floor) {
    const float rarityFactor = GetRarityFactor(rarity);
    for (const EquipStatTemplate& line : GetEquipBaseTemplates(slot)) {
        const int drawn = RollEquipStatValue(game, line, floor);
        // The drawn value was already rounded down after the floor factor, and is rounded again
        // here. A draw of 15 on floor 5 becomes 16.8, so 16, and blue's 1.5 makes it 24. The
        // minimum of 1 keeps a line from vanishing.
        const int value = std::max(1, SaturatingFloorToInt(rarityFactor * static_cast<float>(drawn)));
        item.baseStats.push_back({std::string(line.stat), std::string(line.name), value});
    }
}

/// No affix of the table twice on one piece.
void RollStatAffixes(Game& game, EquipItem& item, Quality rarity, int floor) {
    const std::span<const EquipStatTemplate> affixes = GetPrototypeStatAffixes();
    // One flag per row of the affix table, which may therefore have at most eight rows.
    std::array<bool, 8> used{};
    for (int rolled = 0; rolled < GetStatAffixCount(rarity); ++rolled) {
        // Drawing from the unused rows takes exactly one roll per affix, with no repeats for
        // duplicates.
        std::vector<int> candidates;
        for (int index = 0; index < Count(affixes); ++index) {
            if (!used[index]) {
                candidates.push_back(index);
            }
        }
        // A table with fewer rows than the rarity allows ends the loop early, and the piece has
        // fewer affixes.
        if (candidates.empty()) {
            return;
        }
        const int picked = candidates[game.random.Range(0, Count(candidates))];
        used[picked] = true;
        const EquipStatTemplate& affix = affixes[picked];
        const int drawn = RollEquipStatValue(game, affix, floor);
        const int value = std::max(1, ScaleAffixByRarity(drawn, rarity));
        item.affixes.push_back(EquipAffixLine::Stat(affix.stat, affix.name, value));
    }
}

void RollMechanicAffix(Game& game, EquipItem& item, Quality rarity) {
    if (!CanHaveMechanicAffix(rarity)) {
        return;
    }
    const int roll = game.random.Range(1, 101);
    // Four in ten eligible pieces go on to draw a mechanic, each row being equally likely.
    if (roll > 40) {
        return;
    }
    const std::span<const EquipMechanicTemplate> mechanics = GetPrototypeMechanicAffixes();
    const EquipMechanicTemplate& mechanic = mechanics[game.random.Range(0, Count(mechanics))];
    std::string description(mechanic.description);
    // Only the description changes here: a boost of 1 gives 1.25 and is shown as 125%. The name
    // stays as the table has it.
    if (HasSelectedTalentPassive(game, "affix_amp")) {
        const float amplifier = GetSelectedTalentBoostByPassive(game, "affix_amp") * 0.25f + 1;
        description += fmt::format("（词条放大镜 x{}%）", SaturatingRoundToEven(amplifier * 100));
    }
    item.affixes.push_back(EquipAffixLine::Mechanic(mechanic.name.Text(), description));
}

}  // namespace

int GetEquipRarityRank(std::string_view rarity) {
    // Ranks start at 1, so that 0 can stand for an unknown rarity.
    const Quality quality = Quality::Find(rarity);
    return quality ? quality.Index() + 1 : 0;
}

Quality UpgradeEquipRarity(Quality rarity, int steps) {
    const int position = rarity ? rarity.Index() : 0;
    const int last = Quality::Count - 1;
    // Steps are clamped before the addition: negative steps count as 0, and no sum can overflow or
    // pass the highest quality. Without a rarity, counting starts at the lowest.
    return Quality::All()[std::min(last, position + std::clamp(steps, 0, last))];
}

Quality GetNextEquipRarity(std::string_view rarity) {
    const Quality quality = Quality::Find(rarity);
    return quality ? UpgradeEquipRarity(quality, 1) : Quality("green");
}

Quality RollEquipRarity(Game& game, int floor) {
    // One roll is tested from the rarest down, so each threshold includes those above it. From
    // floor 8 on, that leaves 5% orange, 10% purple, 20% blue, 25% green and 40% white. On floors
    // 1 and 2, it is 60% green and 40% white.
    const int roll = game.random.Range(1, 101);
    if (floor >= 8 && roll <= 5) {
        return "orange";
    }
    if (floor >= 5 && roll <= 15) {
        return "purple";
    }
    if (floor >= 3 && roll <= 35) {
        return "blue";
    }
    return roll > 60 ? Quality("white") : Quality("green");
}

Quality AdjustEquipRarityByTalents(Game& game, Quality rarity) {
    Quality adjusted = rarity ? rarity : Quality("white");
    if (HasSelectedTalentPassive(game, "loot_luck")) {
        const float chance = 0.2f * GetSelectedTalentBoostByPassive(game, "loot_luck");
        // The chance is 20% per boost, and the random value is drawn only when the talent is
        // selected.
        if (game.random.Value() < chance) {
            adjusted = UpgradeEquipRarity(adjusted, 1);
        }
    }
    if (HasSelectedTalentPassive(game, "treasure_eye")) {
        // Whole steps only: a boost of 1.5 raises the rarity by one. This adds to a step already
        // won above.
        const int steps = SaturatingFloorToInt(GetSelectedTalentBoostByPassive(game, "treasure_eye"));
        adjusted = UpgradeEquipRarity(adjusted, steps);
    }
    return adjusted;
}

int RollEquipStatValue(Game& game, const EquipStatTemplate& line, int floor) {
    // The + 1 makes `line.max` itself a possible draw.
    const int drawn = game.random.Range(line.min, SaturatingAdd(line.max, 1));
    if (!GrowsWithFloor(line.stat)) {
        return drawn;
    }
    return SaturatingFloorToInt(GetFloorFactor(floor) * static_cast<float>(drawn));
}

EquipItem CreatePrototypeEquip(Game& game, EquipSlot slot, Quality rarity, int floor) {
    int& counter = game.character.equipIdCounter;
    EquipItem item{
        .id = fmt::format("{}{}", EquipIdPrefix, counter),
        .slot = std::string(slot.Text()),
        .rarity = std::string(rarity.Text()),
        .icon = std::string(GetEquipSlotIcon(slot.Text())),
        .name = std::string(PickEquipName(slot, rarity)),
        .level = floor,
        .enhanceLevel = 0,
    };
    // Moves on only after the id has taken the current number, so the next piece gets another one.
    // Worn pieces are recognised by id, so two must not share one.
    Increase(counter);
    RollBaseLines(game, item, slot, rarity, floor);
    RollStatAffixes(game, item, rarity, floor);
    RollMechanicAffix(game, item, rarity);
    // Chosen for the class that the player has at this moment, and stored on the piece.
    item.setId = std::string(PickPrototypeSet(GetCurrentPlayerClassId(game), slot));
    return item;
}

EquipItem CreateRandomEventEquipment(Game& game, Quality preferredRarity) {
    const EquipSlot slot = EquipSlot::All()[game.random.Range(0, EquipSlot::Count)];
    Quality rarity = preferredRarity;
    // A given rarity is used as it is: it skips both the roll and the talents.
    if (!rarity) {
        const Quality rolled = RollEquipRarity(game, game.run.runFloor);
        rarity = AdjustEquipRarityByTalents(game, rolled);
    }
    return CreatePrototypeEquip(game, slot, rarity, std::max(1, game.run.runFloor));
}

int ParseEquipNumericId(std::string_view equipId) {
    if (!equipId.starts_with(EquipIdPrefix)) {
        return 0;
    }
    const std::optional<int> number = TryParseInt(equipId.substr(EquipIdPrefix.size()));
    // "eq_12" gives 12. A foreign prefix, text that is not a number, zero and negative numbers all
    // give 0.
    return number && *number > 0 ? *number : 0;
}

}  // namespace zuvazoved
