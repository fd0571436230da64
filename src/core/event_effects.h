#pragma once

#include <string>
#include <string_view>

#include "base/combat_number.h"
#include "state/game.h"

// What floor events do to the party, the purse and the bag. None of them writes the footer, saves or redraws.
// The party is the player and every living mercenary; a dead one is neither hurt nor healed.
namespace zuvazoved {

/// ⌊factor × floor⌋ in single precision, as every floor-scaled event amount is reckoned.
int ScaleByFloor(float factor, int floor);

/// A permanent bonus of the run, which the stats add. A negative value lowers it.
void ApplyEventStatBonus(Game& game, StatKey key, const CombatNumber& value);
void ApplyMultiStatBonus(Game& game, int atk, int matk, int def, int hp, int spd, bool healHp);
/// A small share of each stat, made permanent.
void ApplyTempStatBoost(Game& game);
/// One stat at random; returns the sentence that tells which.
std::string ApplyRandomEventStatBonus(Game& game, bool strong);

/// Takes a share of the current HP, but never the last point.
void DamagePartyPercent(Game& game, float ratio);
void HealPartyFull(Game& game);
/// Counts a maximum HP bonus granted just before at once.
void HealPartyFlat(Game& game, const CombatNumber& hpGain);
/// A share of the maximum HP as it stands.
void HealPartyPercent(Game& game, float ratio);
void ApplyImmediateHpGainFromEventBonus(Game& game, int hpGain);

/// A shield that waits for the next battle and joins its opening shield.
void AddEventShield(Game& game, const CombatNumber& amount);

void AddCombatItem(Game& game, std::string_view itemName, int count);
void AddRandomCombatItems(Game& game, int count);

/// Each returns the sentence that tells the outcome.
std::string ResolveWandererRight(Game& game);
std::string ResolveCasinoAllIn(Game& game);

/// The slot that a result key ends in; empty for any other key.
std::string GetEquipSlotFromEventResult(std::string_view result);
std::string GetEventStatDisplayName(std::string_view key);

}  // namespace zuvazoved
