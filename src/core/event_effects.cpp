/*
 * Carries out what floor events do to the party: lasting stat bonuses, healing, damage, shields,
 * items and gambles. Stat gains are added to the character's event bonuses, and the flat heals
 * then recompute the player's maximum HP so that a new HP bonus counts at once. Healing and damage
 * reach living mercenaries only and leave everyone with at least 1 HP. The gambles roll once,
 * apply their result through these helpers and return the text to show.
 */
#include "core/event_effects.h"

#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "base/saturating.h"
#include "rules/battle/victory_rewards.h"
#include "rules/character/bag.h"
#include "rules/character/equipment_creation.h"
#include "rules/character/equipment_drops.h"
#include "rules/character/mercenary_stats.h"
#include "rules/character/player_stats.h"

namespace zuvazoved {
namespace {

// Gives 1 to 100; the upper bound is exclusive.
int RollPercent(Game& game) {
    return game.random.Range(1, 101);
}

/// The maximum HP from the final stats, so that a bonus just added counts.
void RefreshPlayerMaxHp(Game& game) {
    game.character.playerMaxHp = Max(1, GetSelectedClassBaseStats(game).Hp);
}

// Keeps the sum between 1 and the maximum: 90 HP plus 30 with a maximum of 100 gives 100. HP
// already above the maximum is brought down to it.
CombatNumber AddClamped(const CombatNumber& hp, const CombatNumber& gain, const CombatNumber& maxHp) {
    return Min(maxHp, Max(1, hp + gain));
}

template <typename Change>
void ForEachLivingMercenary(Game& game, Change change) {
    for (MercenaryUnit& mercenary : game.character.hiredMercenaries) {
        if (mercenary.alive) {
            change(mercenary);
        }
    }
}

struct RandomStatAmounts {
    StatKey key;
    int weak = 0;
    int strong = 0;
};

/// What a wish and a touch of the mirror give of each stat.
RandomStatAmounts GetRandomStatAmounts(StatKey key, int floor) {
    // On floor 10, HP gives 25 weak or 45 strong, and attack gives 2 + 2 = 4 or 5 + 8 = 13. The
    // sums saturate instead of overflowing on very high floors.
    if (key == "hp") {
        return {key, SaturatingAdd(floor, 15), SaturatingSum({floor, floor, 25})};
    }
    if (key == "atk" || key == "matk") {
        return {key, ScaleByFloor(0.2f, floor) + 2, ScaleByFloor(0.5f, floor) + 8};
    }
    if (key == "def") {
        return {key, ScaleByFloor(0.2f, floor) + 2, ScaleByFloor(0.3f, floor) + 5};
    }
    return {key, ScaleByFloor(0.1f, floor) + 1, ScaleByFloor(0.1f, floor) + 2};
}

}  // namespace

// Fractions are dropped: 0.3 on floor 12 is 3.6 and gives 3.
int ScaleByFloor(float factor, int floor) {
    return SaturatingFloorToInt(factor * static_cast<float>(floor));
}

void ApplyEventStatBonus(Game& game, StatKey key, const CombatNumber& value) {
    if (value.IsZero()) {
        return;
    }
    game.character.eventStatBonuses[key] += value;
}

// The bonuses go in before the heal, because the heal caps at a maximum HP that must already
// include them. A negative HP bonus is added but heals nobody.
void ApplyMultiStatBonus(Game& game, int atk, int matk, int def, int hp, int spd, bool healHp) {
    ApplyEventStatBonus(game, "atk", atk);
    ApplyEventStatBonus(game, "matk", matk);
    ApplyEventStatBonus(game, "def", def);
    ApplyEventStatBonus(game, "hp", hp);
    ApplyEventStatBonus(game, "spd", spd);
    if (healHp && hp > 0) {
        HealPartyFlat(game, hp);
    }
}

// The gains join the same event bonuses as the others, and nothing here takes them back. The
// percentages read the current stats, which these calls do not change, so they do not compound.
void ApplyTempStatBoost(Game& game) {
    const CharacterState& character = game.character;
    const BattleState& battle = game.battle;
    // A maximum of 200 gives 8; a maximum of 100 would give 4 and is raised to 5.
    ApplyEventStatBonus(game, "hp", Max(5, character.playerMaxHp * 0.04f));
    ApplyEventStatBonus(game, "atk", Max(1, battle.playerAtk * 0.05f));
    ApplyEventStatBonus(game, "matk", Max(1, battle.playerMatk * 0.05f));
    ApplyEventStatBonus(game, "def", Max(1, battle.playerDef * 0.05f));
    ApplyEventStatBonus(game, "spd", 1);
}

// Each stat is equally likely, and the floor sets the amount. An HP bonus also heals the party by
// that amount, so it is felt at once.
std::string ApplyRandomEventStatBonus(Game& game, bool strong) {
    const StatKey key = StatKey::All()[game.random.Range(0, StatKey::Count)];
    const RandomStatAmounts amounts = GetRandomStatAmounts(key, game.run.runFloor);
    const int amount = strong ? amounts.strong : amounts.weak;
    ApplyEventStatBonus(game, key, amount);
    if (key == "hp") {
        HealPartyFlat(game, amount);
    }
    return fmt::format("{}{}永久+{}。", strong ? "镜中的力量涌入你的身体！" : "⛲ 许愿池泛起涟漪……",
                       GetEventStatDisplayName(key.Text()), amount);
}

void DamagePartyPercent(Game& game, float ratio) {
    // A negative ratio changes nothing, and one above 1 counts as 1, which leaves everyone at 1
    // HP. A ratio of 0.2 takes 100 HP to 80.
    const float factor = ratio < 0 ? 1.0f : 1.0f - std::min(ratio, 1.0f);
    CharacterState& character = game.character;
    character.playerHp = Max(1, character.playerHp * factor);
    ForEachLivingMercenary(
        game, [&](MercenaryUnit& mercenary) { mercenary.currentHp = Max(1, mercenary.currentHp * factor); });
}

// Also refills the player's MP. Dead mercenaries are not brought back.
void HealPartyFull(Game& game) {
    CharacterState& character = game.character;
    character.playerHp = character.playerMaxHp;
    character.playerMp = character.playerMaxMp;
    ForEachLivingMercenary(
        game, [&](MercenaryUnit& mercenary) { mercenary.currentHp = Max(1, GetMercenaryMaxHp(game, mercenary)); });
}

void HealPartyFlat(Game& game, const CombatNumber& hpGain) {
    if (hpGain <= 0) {
        return;
    }
    // Must come before the player's heal, or a bonus just added would be cut off by the old
    // maximum.
    RefreshPlayerMaxHp(game);
    CharacterState& character = game.character;
    character.playerHp = AddClamped(character.playerHp, hpGain, character.playerMaxHp);
    ForEachLivingMercenary(game, [&](MercenaryUnit& mercenary) {
        mercenary.currentHp = AddClamped(mercenary.currentHp, hpGain, Max(1, GetMercenaryMaxHp(game, mercenary)));
    });
}

// Each member regains a share of their own maximum, not a common amount. The player's stored
// maximum is used without recomputing it.
void HealPartyPercent(Game& game, float ratio) {
    const float share = std::clamp(ratio, 0.0f, 1.0f);
    CharacterState& character = game.character;
    character.playerHp = AddClamped(character.playerHp, character.playerMaxHp * share, character.playerMaxHp);
    ForEachLivingMercenary(game, [&](MercenaryUnit& mercenary) {
        const CombatNumber maxHp = Max(1, GetMercenaryMaxHp(game, mercenary));
        mercenary.currentHp = AddClamped(mercenary.currentHp, maxHp * share, maxHp);
    });
}

// The same as the flat party heal, but for the player alone.
void ApplyImmediateHpGainFromEventBonus(Game& game, int hpGain) {
    if (hpGain <= 0) {
        return;
    }
    RefreshPlayerMaxHp(game);
    CharacterState& character = game.character;
    character.playerHp = AddClamped(character.playerHp, hpGain, character.playerMaxHp);
}

void AddEventShield(Game& game, const CombatNumber& amount) {
    game.character.eventShield += amount;
}

void AddCombatItem(Game& game, std::string_view itemName, int count) {
    const ItemId item = ItemId::Find(itemName);
    // An unknown item name or a count of zero or less adds nothing.
    if (count <= 0 || !item) {
        return;
    }
    AddBagItem(game, item, count);
}

// Each item is picked separately, so the same one can come up more than once.
void AddRandomCombatItems(Game& game, int count) {
    for (int item = 0; item < count; ++item) {
        AddBagItem(game, PickCombatRewardItem(game));
    }
}

// 40 % a piece of equipment, 30 % attack, 30 % damage to the party. On floor 10 the attack bonus
// is 8 + 12 = 20.
std::string ResolveWandererRight(Game& game) {
    const int roll = RollPercent(game);
    if (roll <= 40) {
        return "🃏 右牌翻开--一件装备从牌中飞出！" + AddEquipmentDrop(game, CreateRandomEventEquipment(game));
    }
    if (roll <= 70) {
        const int atk = ScaleByFloor(0.8f, game.run.runFloor) + 12;
        ApplyEventStatBonus(game, "atk", atk);
        return fmt::format("🃏 右牌翻开--战意燃烧！永久攻击+{}。", atk);
    }
    DamagePartyPercent(game, 0.2f);
    return "🃏 右牌翻开--黑雾涌出！全员当前HP-20%。";
}

// 33 % gold, 33 % equipment, 34 % nothing. The stake is not taken here.
std::string ResolveCasinoAllIn(Game& game) {
    const int roll = RollPercent(game);
    if (roll <= 33) {
        Increase(game.run.runGold, 360);
        return "🎰 大奖！！！金币如雨点般落下！获得 360 金币。";
    }
    if (roll <= 66) {
        return "🎰 恭喜！奖品是一件史诗装备：" + AddEquipmentDrop(game, CreateRandomEventEquipment(game, "purple"));
    }
    return "🎰 一片寂静……你输光了所有赌注。";
}

// Reads the slot from the end of the result text. The underscore keeps a slot name from matching
// the tail of a longer word. Empty when no slot fits.
std::string GetEquipSlotFromEventResult(std::string_view result) {
    for (const EquipSlot slot : EquipSlot::All()) {
        const std::string suffix = fmt::format("_{}", slot.Text());
        if (result.ends_with(suffix)) {
            return std::string(slot.Text());
        }
    }
    return {};
}

std::string GetEventStatDisplayName(std::string_view key) {
    // The names follow the index order of StatKey. A key that is not a stat is returned unchanged.
    constexpr std::array<std::string_view, StatKey::Count> Names = {"生命", "攻击", "法强", "防御", "速度"};
    const StatKey stat = StatKey::Find(key);
    return std::string(stat ? Names[stat.Index()] : key);
}

}  // namespace zuvazoved
