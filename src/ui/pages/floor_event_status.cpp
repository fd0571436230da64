/*
 * Fills the player's block of the floor-event page from the game state: name, floor, three bars,
 * stats, gold and a row of talent tags. Binding starts by making sure the startup talents are
 * there and recalculating the stats if that reports a change, since everything shown afterwards is
 * read from the result. The talents go into tag elements that the template already has, so the
 * template limits how many can be seen. Taps change the shell state or open a popup.
 */
#include "ui/pages/floor_event_status.h"

#include <algorithm>

#include <fmt/core.h>

#include "base/collections.h"
#include "base/log.h"
#include "content/classes.h"
#include "content/palette.h"
#include "core/talent_pick.h"
#include "rules/character/class_stats.h"
#include "rules/character/player_stats.h"
#include "ui/binding/controls.h"
#include "ui/binding/lookup.h"
#include "ui/popups/floor_event_popups.h"

namespace zuvazoved::ui {

namespace {

constexpr Color MatkColor = Color::FromRgb(0xB270E6);
// With ten tags this is index 9: the tags before it name one talent each, and this one counts the
// talents left over.
constexpr int OverflowTagIndex = MaxEventTalentTagCount - 1;

/// A tag that shows a talent is a label, whatever its template wired.
void BindEventTalentTagAsLabel(Element& tag) {
    if (tag.button) {
        tag.button->onClick = nullptr;
        tag.button->interactable = false;
    }
}

void BindEventTalentOverflowButton(Game& game, Element& tag) {
    // The caller has already set the tag's text, so without a button the count still shows but
    // cannot open the talent panel.
    if (!tag.button) {
        LogError("The tenth EventTalentTags child of the floor-event page template needs a button.");
        return;
    }
    tag.button->interactable = true;
    tag.button->onClick = [&game] {
        game.shell.activeFooterPanel = FooterFeaturePanel::Talent;
        game.host.Render();
    };
}

// A maximum below 1 gives an empty bar instead of a division by zero. Otherwise 30 of 120 gives
// 0.25, and the clamp holds values beyond the maximum at a full bar.
float MagicRatio(const CharacterState& character) {
    if (character.playerMaxMp < 1) {
        return 0;
    }
    return std::clamp(static_cast<float>(character.playerMp) / static_cast<float>(character.playerMaxMp), 0.0f, 1.0f);
}

}  // namespace

std::string BuildPlayerNameText(const Game& game) {
    return fmt::format("{} Lv.{}", game.shell.playerDisplayName, game.run.runLevel);
}

// Level 3 needs 8 * 3 + 7 = 31. Level 1 gives exactly 15, and the lower bound holds that for level
// 0 or below, so callers may divide by the result.
int GetFloorEventExpNeed(int runLevel) {
    return std::max(15, 8 * runLevel + 7);
}

void BindFloorEventStatus(Game& game, const Element* root) {
    // Must stay ahead of the reads below: `stats` is a copy taken once, so a later recalculation
    // would not reach it.
    if (EnsureEnteredRunHasStartupTalents(game)) {
        RecalculatePlayerStatsAfterTalentChange(game);
    }
    const ClassOption& option = GetSelectedClassOption(game);
    const BaseStats stats = GetSelectedClassBaseStats(game);
    const CharacterState& character = game.character;
    const int expNeed = GetFloorEventExpNeed(game.run.runLevel);
    const float expRatio = std::clamp(static_cast<float>(game.run.runExp) / static_cast<float>(expNeed), 0.0f, 1.0f);

    if (Element* name = SetPrefabText(root, "PlayerName", BuildPlayerNameText(game), palette::textMain)) {
        // A display name may hold characters that rich text would read as markup; plain text shows
        // them as they are.
        name->text->rich = false;
    }
    SetPrefabText(root, "RankTag", game.shell.currentRunHardcoreMode ? "硬核" : "普通", palette::textMain);
    SetPrefabText(root, "FloorClass", fmt::format("第 {} 层  ·  {}", game.run.runFloor, option.Name), palette::gold);
    SetPrefabText(root, "HpLabel", "生命", palette::green);
    SetPrefabText(root, "MpLabel", "魔法", palette::blue);
    SetPrefabText(root, "ExpLabel", "经验", palette::goldSoft);
    BindPrefabStatusBarByIndex(
        root, 0, CombatNumber::Ratio01(character.playerHp, character.playerMaxHp),
        fmt::format("{}/{}", character.playerHp.ToCompactString(), character.playerMaxHp.ToCompactString()));
    BindPrefabStatusBarByIndex(root, 1, MagicRatio(character),
                               fmt::format("{}/{}", character.playerMp, character.playerMaxMp));
    BindPrefabStatusBarByIndex(root, 2, expRatio, fmt::format("{}/{}", game.run.runExp, expNeed));
    SetPrefabText(root, "AtkValue", stats.Atk.ToCompactString(), palette::red);
    SetPrefabText(root, "MatkValue", stats.Matk.ToCompactString(), MatkColor);
    SetPrefabText(root, "DefValue", stats.Def.ToCompactString(), palette::blue);
    SetPrefabText(root, "SpdValue", fmt::format("{:.1f}", static_cast<double>(stats.Spd)), palette::gold);
    SetPrefabText(root, "GoldValue", fmt::format("{}", game.run.runGold), palette::gold);
    BindPrefabButton(
        game.host, root, "ReincarnateBtn", [&game] { OpenReincarnateConfirmPopup(game); }, true, "转生",
        palette::textMain);
    BindEventTalentTagsFromPrefab(game, root);
}

// Takes direct children only, in template order, so elements nested inside a tag are not counted
// as tags. A null row yields an empty list, which leaves the caller nothing to bind.
std::vector<Element*> GetDirectPrefabTagChildren(const Element* tagRoot) {
    std::vector<Element*> tags;
    if (!tagRoot) {
        return tags;
    }
    for (const auto& child : tagRoot->Children()) {
        if (Count(tags) == MaxEventTalentTagCount) {
            break;
        }
        tags.push_back(child.get());
    }
    return tags;
}

// With 9 talents the first nine tags name them and the last stays hidden. With 12, nine are named
// and the last reads "+3个..." (12 - 9) and opens the talent panel.
void BindEventTalentTagsFromPrefab(Game& game, const Element* root) {
    const std::vector<Element*> tags = GetDirectPrefabTagChildren(FindDescendant(root, "EventTalentTags"));
    const SelectedTalents& talents = game.character.selectedTalents;
    const int count = Count(talents);
    for (int k = 0; k < Count(tags); ++k) {
        Element& tag = *tags[k];
        if (k < OverflowTagIndex) {
            tag.active = k < count;
            if (tag.active) {
                BindEventTalentTagAsLabel(tag);
                SetPrefabText(&tag, "TagText", talents[k].Name, GetRarityColor(talents[k].Rarity.Text()));
            }
            continue;
        }
        tag.active = count >= MaxEventTalentTagCount;
        if (tag.active) {
            SetPrefabText(&tag, "TagText", fmt::format("+{}个...", count - OverflowTagIndex), palette::textMain);
            BindEventTalentOverflowButton(game, tag);
        }
    }
}

}  // namespace zuvazoved::ui
