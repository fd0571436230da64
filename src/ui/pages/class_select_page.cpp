/*
 * Builds the page on which a class is chosen, from a template whose slots are filled or hidden but
 * not created. The awakened talents come first, and a missing slot there ends the build with false
 * before any class card is bound. Then classes and cards are paired by position, and a tap on a
 * card hands that position to the game. Too few cards is only logged: the page still appears,
 * without the classes that found no card.
 */
#include "ui/pages/class_select_page.h"

#include <fmt/core.h>

#include "base/collections.h"
#include "base/log.h"
#include "content/classes.h"
#include "content/palette.h"
#include "core/navigation.h"
#include "core/talent_pick.h"
#include "ui/binding/code_built.h"
#include "ui/binding/controls.h"
#include "ui/binding/lookup.h"
#include "ui/pages/opening_flow.h"
#include "ui/pages/page_instance.h"

namespace zuvazoved::ui {

namespace {

constexpr int AwakenedTalentSlotCount = 4;
constexpr Color SelectedClassCardColor = Color::FromRgb(0x4E351D);

// `classIndex` is the position in ClassOptions(), the same numbering as `selectedClassIndex`.
void BindClassCard(Game& game, Element& card, int classIndex, const ClassOption& option) {
    const bool selected = classIndex == game.character.selectedClassIndex;
    if (card.image) {
        card.image->color = selected ? SelectedClassCardColor : palette::bgPanel;
    }
    // The fill alone differs little from its neighbours, so the chosen card is also framed in gold.
    CreateBorder(card, selected ? palette::gold : palette::goldSoft);
    SetPrefabText(&card, "Icon", option.Icon, option.Accent);
    SetPrefabText(&card, "Name", option.Name, option.Accent);
    SetPrefabText(&card, "Desc", option.Description);
    // The button of the chosen card stays enabled; only its label and colour differ. The index is
    // captured by value because the handler runs after this call has returned.
    BindPrefabButton(
        game.host, &card, "SelectButton", [&game, classIndex] { SelectClass(game, classIndex); }, true,
        selected ? "已选" : "选择", selected ? palette::bgDark : palette::textMain);
}

}  // namespace

std::string BuildAwakenedTalentTitleText(const TalentOption& talent) {
    // The result holds a colour tag, so it must go to a text that reads markup.
    return fmt::format("<color={}>[{}] {}</color>", GetRarityHex(talent.Rarity.Text()), talent.Rarity, talent.Name);
}

std::vector<Element*> EnsurePrefabSlotCount(const Element* scope, std::string_view prefix, int count) {
    std::vector<Element*> slots = FindDescendantsByName(scope, prefix);
    // A shortage does not stop the caller, which must therefore loop over the size of the result
    // and not over `count`.
    if (Count(slots) < count) {
        LogError("{} prefab has {} {} slots, but {} are required. Add explicit {} objects to the prefab.",
                 scope ? std::string_view(scope->name) : "<null>", slots.size(), prefix, count, prefix);
    }
    return slots;
}

bool BindAwakenedTalentSlots(const Game& game, const Element* root) {
    constexpr std::string_view ClassSelectPageTemplate = "pages/class_select";
    const int selected = Count(game.character.selectedTalents);
    bool complete = true;
    // All four slots are checked, even those about to be hidden, and the loop goes on after a
    // failure so that one pass logs each missing part. With two talents, slots 1 and 2 show and 3
    // and 4 are hidden; a fifth talent would have no slot.
    for (int k = 1; k <= AwakenedTalentSlotCount; ++k) {
        const std::string slotName = fmt::format("AwakeName{}", k);
        Element* slot = FindDescendant(root, slotName);
        if (!slot) {
            LogError("{} lacks {}.", ClassSelectPageTemplate, slotName);
            complete = false;
            continue;
        }
        Element* desc = FindDescendant(slot, "AwakeDesc");
        // The description may go by either name; the second is tried only when the first is
        // absent.
        desc = desc ? desc : FindDescendant(slot, "AwakeTitleDesc");
        if (!desc) {
            LogError(
                "{} is missing an AwakeDesc child Text. Keep talent description as an explicit child object in the "
                "prefab.",
                slotName);
            complete = false;
            continue;
        }
        slot->active = k <= selected;
        if (!slot->active) {
            continue;
        }
        const TalentOption& talent = game.character.selectedTalents[k - 1];
        SetTextComponent(slot, BuildAwakenedTalentTitleText(talent), palette::textMain);
        SetTextComponent(desc, talent.Description, palette::textDim);
        desc->active = true;
    }
    return complete;
}

bool TryBuildClassSelectPageFromPrefab(PageContext& context) {
    Element* page = InstantiatePagePrefab(context, context.prefabs.classSelectPagePrefab, "ClassSelectPage");
    if (!page) {
        return false;
    }
    Game& game = context.game;
    SetPrefabText(page, "FlowTrail", BuildFlowTrailText(game), palette::textDim);
    SetPrefabText(page, "AwakeTitle", "✨ 已觉醒天赋", palette::gold);
    if (!BindAwakenedTalentSlots(game, page)) {
        return false;
    }

    const std::vector<ClassOption>& classes = ClassOptions();
    const std::vector<Element*> cards = EnsurePrefabSlotCount(page, "ClassCard", Count(classes));
    // The cards set the bounds here: spare ones are hidden before `classes[k]` could be read past
    // its end. They come in tree order, so moving a card in the template changes which class it
    // shows.
    for (int k = 0; k < Count(cards); ++k) {
        cards[k]->active = k < Count(classes);
        if (cards[k]->active) {
            BindClassCard(game, *cards[k], k, classes[k]);
        }
    }
    BindPrefabButton(
        game.host, page, "BackAction", [&game] { TryNavigate(game, ScreenPage::TalentConfirm); }, true, "返回确认",
        palette::textMain);
    BindPrefabNavigation(context, page);
    return true;
}

}  // namespace zuvazoved::ui
