/*
 * Fills the talent card with one copied row per selected talent, and holds the rarity lookups that
 * the stats panel's tags draw on. Icon and quality sprite are both found through one position,
 * looked up by the rarity's text, so an unknown rarity falls back to the first of each. Binding
 * the card can itself change the game's talents, and this has to happen before they are counted
 * and listed.
 */
#include "ui/panels/talent_panel.h"

#include <array>

#include <fmt/core.h>

#include "base/log.h"
#include "content/palette.h"
#include "core/talent_pick.h"
#include "rules/character/player_stats.h"
#include "ui/binding/fill.h"
#include "ui/binding/lookup.h"
#include "ui/pages/page_instance.h"
#include "ui/panels/feature_panel_frame.h"
#include "ui/panels/feature_panels.h"
#include "ui/panels/panel_rows.h"

namespace zuvazoved::ui {

namespace {

// Used for both clearing and placing, so the rows named here are the ones found again.
constexpr std::string_view TalentRowPrefix = "TalentInfo";

void ClearTalentInfoRows(Element& content) {
    DestroyNumberedDescendants(content, TalentRowPrefix);
}

struct RarityLook {
    std::string_view rarity;
    std::string_view icon;
};

/// In the order of the quality sprites; the first stands for any rarity not listed.
constexpr std::array<RarityLook, 6> RarityLooks{{
    {"普通", "⚪"},
    {"稀有", "●"},
    {"史诗", "◆"},
    {"传说", "★"},
    {"神级", "🔴"},
    {"超神级", "✨"},
}};

std::size_t RarityPosition(std::string_view rarity) {
    // The text must match exactly: "史诗" gives 2, and an unlisted rarity runs through the loop and
    // gives 0, the same as "普通".
    for (std::size_t position = 0; position < RarityLooks.size(); ++position) {
        if (RarityLooks[position].rarity == rarity) {
            return position;
        }
    }
    return 0;
}

void SetTalentInfoQualitySprite(PageContext& context, const PanelTemplates& templates, Element& row,
                                std::string_view rarity) {
    // The sprite goes on the row's own root. Without an image there, or without a sprite to set,
    // the template's look stays.
    if (!row.image) {
        return;
    }
    if (const engine::Sprite* sprite = GetTalentQualitySprite(context.assets, templates, rarity)) {
        row.image->sprite = sprite;
    }
}

void BindTalentInfoRow(PageContext& context, const PanelTemplates& templates, Element& row,
                       const TalentOption& talent) {
    const std::string_view rarity = talent.Rarity.Text();
    const std::string_view icon = talent.Icon.empty() ? GetRarityIcon(rarity) : talent.Icon;
    SetTalentInfoQualitySprite(context, templates, row, rarity);
    SetPrefabText(&row, "TalentInfoName", fmt::format("[{}] {} {}", rarity, icon, talent.Name), GetRarityColor(rarity));
    SetPrefabText(&row, "TalentInfoDesc", talent.Description, palette::textMain);
}

}  // namespace

std::string_view GetRarityIcon(std::string_view rarity) {
    return RarityLooks[RarityPosition(rarity)].icon;
}

const engine::Sprite* GetTalentQualitySprite(engine::AssetLibrary& assets, const PanelTemplates& templates,
                                             std::string_view rarity) {
    // Follows the order of RarityLooks: "传说" is at position 3 and takes the Q4 sprite. The array's
    // size comes from that table, so a rarity added there without a sprite here would leave a null
    // pointer to be dereferenced below.
    const std::array<const std::string*, RarityLooks.size()> sprites = {
        &templates.talentQualityQ1Sprite, &templates.talentQualityQ2Sprite, &templates.talentQualityQ3Sprite,
        &templates.talentQualityQ4Sprite, &templates.talentQualityQ5Sprite, &templates.talentQualityQ6Sprite,
    };
    const std::string& name = *sprites[RarityPosition(rarity)];
    return name.empty() ? nullptr : assets.FindSprite(name);
}

void OpenTalentPanelFromStatsDetail(Game& game) {
    game.shell.activeFooterPanel = FooterFeaturePanel::Talent;
    game.host.Render();
}

void BindTalentPanelPrefab(PageContext& context, const PanelTemplates& templates, engine::Element& card) {
    Game& game = context.game;
    // Comes first because the header's count and the rows read the talents afterwards. The stats
    // are recalculated only when the call reports a change.
    if (EnsureEnteredRunHasStartupTalents(game)) {
        RecalculatePlayerStatsAfterTalentChange(game);
    }
    const SelectedTalents& talents = game.character.selectedTalents;
    // Set before the container is looked up, so the count shows even when the list cannot be
    // built.
    SetPrefabText(&card, "TalentInfoHeaderTitle", fmt::format("✨ 已觉醒天赋 ({})", talents.size()), palette::gold);
    Element* content = FindDescendant(&card, "FeatureBody");
    if (!content) {
        LogError("Talent panel template {} lacks its list container \"FeatureBody\".", templates.talentPanelPrefab);
        return;
    }
    EnsureFeatureBodyLayout(*content);
    ClearTalentInfoRows(*content);
    // Resolved even when there are no talents, unlike the mercenary panel's row template, so a
    // missing one is reported for an empty list too.
    const Element* rowTemplate = ResolvePrefab(context.assets, templates.talentInfoPrefab);
    if (!rowTemplate) {
        LogError("The talent row template is missing; assign it to talentInfoPrefab.");
        return;
    }
    for (std::size_t index = 0; index < talents.size(); ++index) {
        Element& row = content->AddCopy(*rowTemplate);
        // Row 0 goes to the front and the others follow it, ahead of whatever else the container
        // holds.
        PlaceNumberedRow(row, TalentRowPrefix, static_cast<int>(index));
        BindTalentInfoRow(context, templates, row, talents[index]);
    }
}

}  // namespace zuvazoved::ui
