#pragma once

#include <string_view>
#include <vector>

#include "state/game.h"

namespace zuvazoved {

inline constexpr int TavernOfferCount = 3;

/// An unknown quality counts as white, which ranks 1.
std::string_view GetMercQualityDisplayName(std::string_view quality);
int GetMercQualityRank(std::string_view quality);

Quality RollMercQuality(Game& game, int floor);

/// Offers of classes that the party lacks; none when it has them all.
std::vector<MercRecruitOption> GenerateTavernRecruits(Game& game, int count);

/// Offers that were not hired at an earlier visit are shown again.
void OpenTavernRecruitPopup(Game& game);

/// Pays for one of the current offers, moves it to the roster and closes the popup. The footer reports the hire or
/// the refusal; an index outside the offers is refused in silence.
bool TryHireTavernRecruit(Game& game, int recruitIndex);

}  // namespace zuvazoved
