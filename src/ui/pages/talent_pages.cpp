/*
 * Builds the two pages of talent picking: the candidate cards, and the confirmation of the startup
 * talents. The card page serves three situations, told apart by two flags in game.run: a floor
 * awakening, an extra startup pick, and the ordinary startup rounds when neither is set. Title,
 * back button and navigation follow those flags, while the cards come from GetCurrentTalentOptions
 * in all three. The confirmation page refuses to build until enough talents are selected, then
 * offers an extra pick, a restart or the way on to the class. Both builders return false when
 * their template cannot be instantiated.
 */
#include "ui/pages/talent_pages.h"

#include <algorithm>

#include <fmt/core.h>

#include "base/collections.h"
#include "base/log.h"
#include "content/palette.h"
#include "core/talent_pick.h"
#include "core/talent_rolls.h"
#include "state/queries.h"
#include "ui/binding/code_built.h"
#include "ui/binding/controls.h"
#include "ui/binding/held_choices.h"
#include "ui/binding/lookup.h"
#include "ui/binding/strings.h"
#include "ui/pages/opening_flow.h"
#include "ui/pages/page_instance.h"
#include "ui/panels/talent_panel.h"

namespace zuvazoved::ui {

namespace {

constexpr std::string_view TalentConfirmPageTemplate = "pages/talent_confirm";

// Names the view for the held choices; floor 10 gives "floor awakening 10". Both hold calls in
// BindTalentCards take the name from here so that they agree, and the number keeps the awakenings
// of different floors apart.
std::string GetFloorAwakeningView(const Game& game) {
    return fmt::format("floor awakening {}", game.run.floorTalentPickFloor);
}

// The round shown is the one being chosen, hence the +1: with 1 of 3 talents selected it reads
// (2/3). The minimum stops it at (3/3) once all 3 are selected, where it would otherwise read
// (4/3).
std::string BuildTalentTitle(const Game& game, int selected, int required) {
    if (game.run.floorTalentPickActive) {
        return fmt::format("第 {} 层 — 天赋觉醒", game.run.floorTalentPickFloor);
    }
    if (game.run.startupExtraTalentPickActive) {
        return "额外选择天赋";
    }
    return fmt::format("选择天赋 ({}/{})", std::min(selected + 1, required), required);
}

/// The talent's own icon, or the mark of its rarity for a talent that has none.
void SetTalentIcon(const engine::Element& card, const TalentOption& talent, Color rarityColor) {
    SetPrefabText(&card, "Icon", talent.Icon.empty() ? GetRarityIcon(talent.Rarity.Text()) : talent.Icon, rarityColor);
}

// Pairs candidates with the template's TalentCard elements by position. Spare cards are switched
// off; if there are too few, the shortage is logged and the remaining candidates have no card, but
// the page is still built.
void BindTalentCards(Game& game, const engine::Element* page) {
    const std::vector<TalentOption> candidates = GetCurrentTalentOptions(game);
    const std::vector<Element*> cards = FindDescendantsByName(page, "TalentCard");
    if (Count(cards) < Count(candidates)) {
        LogError(
            "TalentSelectionPage prefab has {} TalentCard slots, but {} options are required. Add explicit card slots "
            "to the prefab.",
            cards.size(), candidates.size());
    }
    std::vector<Element*> picks;
    for (int k = 0; k < Count(cards); ++k) {
        Element& card = *cards[k];
        card.active = k < Count(candidates);
        if (!card.active) {
            continue;
        }
        // Copied rather than referenced, because the select handler runs long after the candidates
        // vector is gone.
        const TalentOption talent = candidates[k];
        const Color rarityColor = GetRarityColor(talent.Rarity.Text());
        SetTalentIcon(card, talent, rarityColor);
        SetPrefabText(&card, "Rarity", fmt::format("[{}]", talent.Rarity), rarityColor);
        SetPrefabText(&card, "Name", talent.Name, rarityColor);
        SetPrefabText(&card, "Desc", talent.Description, palette::textDim);
        picks.push_back(BindPrefabButton(game.host, &card, "SelectButton", [&game, talent] {
            // The event that a floor's awakening leads on to opens under the finger that picked.
            if (game.run.floorTalentPickActive) {
                // Comes before OnTalentSelected, so that the name is built from the floor on which
                // the card was tapped, before the selection can change the run's state.
                HoldWhatTheTapOpens(game, GetFloorAwakeningView(game));
            }
            OnTalentSelected(game, talent);
        }));
        CreateBorder(card, rarityColor);
    }
    // A floor awakening opens from a victory's continue or a floor's end, under the finger that tapped it.
    if (game.run.floorTalentPickActive) {
        HoldChoiceUntilSeen(game, GetFloorAwakeningView(game), picks);
    }
}

// An extra pick can be cancelled back to the confirmation. A floor awakening leaves the button
// visible but disabled, its label saying that a talent must be chosen. In the startup rounds it
// undoes the last choice and is hidden while nothing is selected.
void BindTalentBackAction(Game& game, const engine::Element* page, int selected) {
    if (game.run.startupExtraTalentPickActive) {
        BindPrefabButton(
            game.host, page, "BackAction", [&game] { CancelStartupExtraTalentPick(game); }, true, "返回确认",
            palette::textMain);
        return;
    }
    const bool floorPick = game.run.floorTalentPickActive;
    const bool interactable = !floorPick && selected > 0;
    Element* back = BindPrefabButton(
        game.host, page, "BackAction", [&game] { UndoTalentSelection(game); }, interactable,
        floorPick ? "必须选择一个天赋" : "撤回上一轮", palette::textMain);
    // The visibility is set apart from interactability, because the disabled button of a floor
    // awakening still has to show its label.
    if (back) {
        back->active = interactable || floorPick;
    }
}

}  // namespace

bool TryBuildTalentPageFromPrefab(PageContext& context) {
    Element* page = InstantiatePagePrefab(context, context.prefabs.talentSelectionPagePrefab, "TalentSelectionPage");
    if (!page) {
        return false;
    }
    Game& game = context.game;
    const int selected = Count(game.character.selectedTalents);
    const int required = GetRequiredStartupTalentCount(game);
    const bool floorPick = game.run.floorTalentPickActive;

    SetPrefabText(page, "TalentTitle", BuildTalentTitle(game, selected, required), palette::gold);
    SetPrefabText(page, "SelectedSummary",
                  floorPick ? fmt::format("已觉醒 {} 个天赋", selected) : BuildTalentSummary(game), palette::textDim);
    SetPrefabText(page, "FlowTrail", BuildFlowTrailText(game), palette::textDim);
    // Footer messages about the run's save path are kept off this page by hiding the hint that
    // carries them.
    if (Element* hint = SetPrefabText(page, "FooterHint", game.shell.footerMessage, palette::textDim)) {
        hint->active = !IsRunSavePathFooterMessage(game.shell.footerMessage);
    }
    SetPrefabObjectActive(page, "PageNav", !floorPick);

    BindTalentCards(game, page);
    BindTalentBackAction(game, page, selected);
    // Navigation is bound for the ordinary startup rounds alone; a floor awakening also hides
    // PageNav above.
    if (!floorPick && !game.run.startupExtraTalentPickActive) {
        BindPrefabNavigation(context, page);
    }
    return true;
}

bool BindTalentConfirmSlot(const Game& game, const engine::Element* root, int index) {
    Element* slot = FindDescendant(root, fmt::format("SelectedTalentSlot{}", index));
    if (!slot) {
        return false;
    }
    const bool filled = index < Count(game.character.selectedTalents);
    // Slots below the minimum stay visible as empty places, while those beyond it appear only when
    // filled. With two talents selected, index 1 is filled, and index 2 shows its empty state or
    // vanishes depending on the minimum.
    slot->active = index < MinimumStartupTalentCount || filled;
    if (!slot->active) {
        // A hidden slot counts as bound, since having no talent for an optional place is no
        // failure.
        return true;
    }
    SetPrefabObjectActive(slot, "SelectedState", filled);
    SetPrefabObjectActive(slot, "EmptyState", !filled);
    if (!filled) {
        return true;
    }
    const TalentOption& talent = game.character.selectedTalents[index];
    SetTalentIcon(*slot, talent, GetRarityColor(talent.Rarity.Text()));
    SetPrefabText(slot, "Rarity", talent.Rarity.Text(), GetRarityColor(talent.Rarity.Text()));
    SetPrefabText(slot, "Name", talent.Name);
    // Rich text tags are stripped, so the slot shows the bare wording, unlike the cards, which
    // pass the description on as it is. Of the texts in a slot, this one alone decides the result.
    if (!SetPrefabText(slot, "Desc", StripRichTextTags(talent.Description))) {
        LogError("{} slot SelectedTalentSlot{} lacks its Desc text child.", TalentConfirmPageTemplate, index);
        return false;
    }
    return true;
}

bool TryBuildTalentConfirmPageFromPrefab(PageContext& context) {
    Element* page = InstantiatePagePrefab(context, context.prefabs.talentConfirmPagePrefab, "TalentConfirmPage");
    if (!page) {
        return false;
    }
    Game& game = context.game;
    const int selected = Count(game.character.selectedTalents);
    const int required = GetRequiredStartupTalentCount(game);
    // The page presumes a finished startup selection; past this check selected >= required holds
    // for the rest of the function.
    if (selected < required) {
        LogError("TalentConfirmPage was requested before all startup talents were selected.");
        return false;
    }
    SetPrefabText(page, "FlowTrail", BuildFlowTrailText(game));
    SetPrefabText(page, "FinishHint", "天赋选择完毕！");
    SetPrefabText(page, "SelectedCount", fmt::format("已选择 {} 个天赋", selected));

    bool slotsBound = true;
    for (int index = 0; index < MaxStartupTalentConfirmSlots; ++index) {
        // The call stands before && on purpose: the other way round, the first failure would
        // short-circuit the rest, and later slots would be neither bound nor logged.
        slotsBound = BindTalentConfirmSlot(game, page, index) && slotsBound;
    }
    if (!slotsBound) {
        LogError("{} lacks one or more SelectedTalentSlot nodes.", TalentConfirmPageTemplate);
        return false;
    }

    // One answer drives both the button's state and its label, so a used-up extra pick stays
    // visible with the reason on it.
    const bool canAddTalent = CanUseStartupExtraTalentPick(game);
    BindPrefabButton(
        game.host, page, "AdExtraTalentButton", [&game] { BeginStartupExtraTalentPick(game); }, canAddTalent,
        canAddTalent ? "看广告额外+1次天赋选择" : "额外天赋选择已使用");
    BindPrefabButton(
        game.host, page, "RerollTalentsButton", [&game] { RestartStartupTalentSelection(game); }, true, "重新选择天赋");
    BindPrefabButton(
        game.host, page, "ContinueToClassButton", [&game] { ContinueToClassSelection(game); }, selected >= required,
        "跳过，继续游戏");
    BindPageFooterMessage(game, *page);
    return true;
}

}  // namespace zuvazoved::ui
