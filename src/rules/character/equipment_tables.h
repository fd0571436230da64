#pragma once

#include <span>
#include <string_view>

#include "content/ids.h"

// What pieces of equipment are made of.
namespace zuvazoved {

struct EquipMechanicTable {
    static constexpr std::string_view Names[] = {
        "双重施法", "连击叠层", "被动护盾", "生命窃取", "暴击爆裂", "灼烧蔓延", "击杀回能", "闪避反击",
    };
};
/// The display name of a mechanic affix.
using EquipMechanic = CheckedId<EquipMechanicTable>;

inline constexpr EquipMechanic EquipmentDoubleCastMechanicName = "双重施法";
inline constexpr EquipMechanic EquipmentComboStackMechanicName = "连击叠层";
inline constexpr EquipMechanic EquipmentPassiveShieldMechanicName = "被动护盾";
inline constexpr EquipMechanic EquipmentLifestealMechanicName = "生命窃取";
inline constexpr EquipMechanic EquipmentCritBurstMechanicName = "暴击爆裂";
inline constexpr EquipMechanic EquipmentBurnSpreadMechanicName = "灼烧蔓延";
inline constexpr EquipMechanic EquipmentEnergyOnKillMechanicName = "击杀回能";
inline constexpr EquipMechanic EquipmentDodgeCounterMechanicName = "闪避反击";

// A set's label is its name, a colon and its effect.
inline constexpr std::string_view IronWallSetName = "铁壁套装";
inline constexpr std::string_view BerserkerSetName = "狂战士套装";
inline constexpr std::string_view ArcaneSetName = "奥术套装";
inline constexpr std::string_view InfernoSetName = "地狱火套装";
inline constexpr std::string_view WindSetName = "疾风套装";
inline constexpr std::string_view VenomSetName = "剧毒套装";

/// A base line or a stat affix before it is rolled. Both bounds can be drawn.
struct EquipStatTemplate {
    std::string_view stat;
    std::string_view name;
    int min = 0;
    int max = 0;
};

struct EquipMechanicTemplate {
    EquipMechanic name;
    std::string_view description;
};

std::span<const EquipStatTemplate> GetEquipBaseTemplates(EquipSlot slot);
std::span<const EquipStatTemplate> GetPrototypeStatAffixes();
std::span<const EquipMechanicTemplate> GetPrototypeMechanicAffixes();

/// The label of the set that the class's pieces of that slot belong to; empty when they belong to none.
std::string_view PickPrototypeSet(ClassId classId, EquipSlot slot);

std::string_view PickEquipName(EquipSlot slot, Quality rarity);

}  // namespace zuvazoved
