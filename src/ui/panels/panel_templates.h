#pragma once

#include <string>

// Which templates and sprites the footer panels and the tavern popup are made from. An empty name is an unassigned
// reference: the panel that needs it reports it, and the tavern popup falls back to its code-built form.
namespace zuvazoved::ui {

struct PanelTemplates {
    /// When off, no feature panel is ever built and every attempt is reported.
    bool useFeaturePanelPrefabs = true;

    std::string bagPanel = "panels/bag";
    std::string equipmentPanel = "panels/equipment";
    std::string talentPanel = "panels/talent";
    std::string abilityPanel = "panels/ability";
    std::string statsPanel = "panels/stats";
    std::string mercenaryPanel = "panels/mercenary";

    std::string bagItemRow = "rows/bag_item";
    std::string talentInfoRow = "rows/talent_info";
    std::string mercUnitRow = "rows/merc_unit";

    std::string tavernPopup = "popups/tavern_recruit";

    /// The six quality sprites of a talent row, lowest first.
    std::string talentQualitySprites[6] = {
        "talents/quality_1", "talents/quality_2", "talents/quality_3",
        "talents/quality_4", "talents/quality_5", "talents/quality_6",
    };
    /// The class icons of the tavern's offer cards. The vampire has none: its card keeps the template's icon.
    std::string mercWarriorIcon = "classes/warrior";
    std::string mercMageIcon = "classes/mage";
    std::string mercRangerIcon = "classes/ranger";
    std::string mercPriestIcon = "classes/priest";
    std::string mercAssassinIcon = "classes/assassin";
};

/// The game's own.
const PanelTemplates& DefaultPanelTemplates();

}  // namespace zuvazoved::ui
