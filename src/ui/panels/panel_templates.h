#pragma once

#include <string>

// Which templates and sprites the footer panels and the tavern popup are made from. An empty name is an unassigned
// reference: the panel that needs it reports it, and the tavern popup falls back to its code-built form.
namespace zuvazoved::ui {

struct PanelTemplates {
    /// When off, no feature panel is ever built and every attempt is reported.
    bool useFeaturePanelPrefabs = true;

    std::string bagPanelPrefab = "panels/bag";
    std::string equipmentPanelPrefab = "panels/equipment";
    std::string talentPanelPrefab = "panels/talent";
    std::string abilityPanelPrefab = "panels/ability";
    std::string statsPanelPrefab = "panels/stats";
    std::string mercenaryPanelPrefab = "panels/mercenary";

    std::string bagItemPrefab = "rows/bag_item";
    std::string talentInfoPrefab = "rows/talent_info";
    std::string mercUnitPrefab = "rows/merc_unit";

    std::string tavernPopupPrefab = "popups/tavern_recruit";

    /// The quality sprites of a talent row, lowest first.
    std::string talentQualityQ1Sprite = "talents/quality_1";
    std::string talentQualityQ2Sprite = "talents/quality_2";
    std::string talentQualityQ3Sprite = "talents/quality_3";
    std::string talentQualityQ4Sprite = "talents/quality_4";
    std::string talentQualityQ5Sprite = "talents/quality_5";
    std::string talentQualityQ6Sprite = "talents/quality_6";
    /// The class icons of the tavern's offer cards. The vampire has none: its card keeps the template's icon.
    std::string mercWarriorIconSprite = "classes/warrior";
    std::string mercMageIconSprite = "classes/mage";
    std::string mercRangerIconSprite = "classes/ranger";
    std::string mercPriestIconSprite = "classes/priest";
    std::string mercAssassinIconSprite = "classes/assassin";
};

/// The game's own.
const PanelTemplates& DefaultPanelTemplates();

}  // namespace zuvazoved::ui
