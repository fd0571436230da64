#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/color.h"
#include "content/ids.h"

namespace zuvazoved {

/// The `Pct` fields are fractions: 0.1 is +10 %.
struct TalentStatModifier {
    int Hp = 0;
    int Atk = 0;
    int Matk = 0;
    int Def = 0;
    int Spd = 0;
    int Energy = 0;
    int EnergyRegen = 0;
    float HpPct = 0;
    float AtkPct = 0;
    float MatkPct = 0;
    float DefPct = 0;
    float SpdPct = 0;
    float CritPct = 0;
    float CritDmgPct = 0;

    bool operator==(const TalentStatModifier&) const = default;
};

struct TalentOption {
    std::string_view Id{};
    TalentRarity Rarity{};
    std::string_view Name{};  ///< Unique across the hidden talents and the normal pool.
    std::string_view Description{};
    std::string_view Icon{};
    TalentPassiveId PassiveId{};
    ClassId ClassReq{};  ///< The only base class that is offered the talent; none for every class.
    TalentStatModifier StatModifier{};

    bool operator==(const TalentOption&) const = default;
};

/// The offers of the first awakening round.
const std::vector<TalentOption>& HiddenTalents();

/// Lowest rarity first. The weighted draw walks it in this order.
const std::vector<TalentOption>& NormalTalentPool();

/// Retired talents that an old save may name. They have no effect, and their ids are "rarity:name".
const std::vector<TalentOption>& AdvancedTalents();
const std::vector<TalentOption>& UtilityTalents();

/// The hidden talents and the normal pool in their retired form: "rarity:name" ids and no effects.
const std::vector<TalentOption>& LegacyHiddenTalents();
const std::vector<TalentOption>& LegacyNormalTalentPool();

/// The first match among the hidden, normal, advanced and utility talents, or null.
const TalentOption* FindTalentById(std::string_view id);
const TalentOption* FindTalentByName(std::string_view name);

/// The colour of a talent rarity; grey for any other text.
Color GetRarityColor(std::string_view rarity);
/// The same colour as "#RRGGBB".
std::string GetRarityHex(std::string_view rarity);

}  // namespace zuvazoved
