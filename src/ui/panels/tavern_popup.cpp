/*
 * Shows the mercenary offers of the current tavern by filling a template with what game.run holds.
 * BuildTavernRecruitPopup is the way in: it checks the open flag and the page, tries the template,
 * and otherwise hands over to the code-built popup. Binding runs from the root to the list and
 * then to one card per offer. The buttons keep a reference to the game and an offer's index rather
 * than any offer data, so hiring and closing work on the state as it is when tapped.
 */
#include "ui/panels/tavern_popup.h"

#include <algorithm>
#include <vector>

#include <fmt/core.h>

#include "base/log.h"
#include "content/mercenaries.h"
#include "content/palette.h"
#include "core/character/tavern_commands.h"
#include "rules/character/mercenary_roster.h"
#include "ui/binding/code_built.h"
#include "ui/binding/controls.h"
#include "ui/binding/fill.h"
#include "ui/binding/held_choices.h"
#include "ui/binding/lookup.h"
#include "ui/pages/class_select_page.h"
#include "ui/pages/page_instance.h"
#include "ui/panels/floor_event_overlays.h"
#include "ui/panels/mercenary_texts.h"

namespace zuvazoved::ui {

namespace {

constexpr std::string_view CardPrefix = "MercCard";

// Gold is tested before room, so a player short of both reads 金币不足. The comparison is strict: with
// a cost of 50, 49 gold gives that text and 50 gold goes on to the roster test.
std::string HireLabel(const Game& game, const MercRecruitOption& offer) {
    if (game.run.runGold < offer.cost) {
        return "金币不足";
    }
    return HasTavernRosterRoom(game) ? fmt::format("招募 ({}金)", offer.cost) : "编制已满";
}

// Must stay in step with HireLabel: the button can be tapped exactly when the label shows a price.
// Gold equal to the cost is enough.
bool CanHire(const Game& game, const MercRecruitOption& offer) {
    return HasTavernRosterRoom(game) && game.run.runGold >= offer.cost;
}

// The index must lie within currentTavernRecruits. The offer reference serves the binding alone;
// the click handler keeps the index instead, because a reference into the vector could dangle once
// the offers change.
void BindTavernRecruitCardPrefab(PageContext& context, const PanelTemplates& templates, Element& card, int index) {
    Game& game = context.game;
    const MercRecruitOption& offer = game.run.currentTavernRecruits[static_cast<std::size_t>(index)];
    const MercQualityDef& quality = GetMercQualityDef(offer.quality);
    SetPrefabImageSprite(&card, "MercIcon", GetMercenaryClassIconSprite(context.assets, templates, offer.classId));
    SetPrefabText(&card, "MercName", offer.name, palette::textMain);
    SetPrefabText(&card, "MercQuality", fmt::format("[{}]", quality.displayName), quality.color);
    SetPrefabText(&card, "MercMeta", BuildTavernOfferMetaText(offer), palette::textDim);
    SetPrefabText(&card, "MercBonus", fmt::format("品质加成: {}", quality.bonusText), palette::green);
    // A hire leaves the tavern for the next event, which opens under the finger that hired.
    BindPrefabButton(
        game.host, &card, "MercHire",
        [&game, index] {
            // The hold is set before the hire, since the hire itself leads on to the next event.
            HoldTheNextEventChoice(game);
            RecruitMercenaryFromTavern(game, index);
        },
        CanHire(game, offer), HireLabel(game, offer));
    CreateBorder(card, quality.color);
}

void BindTavernList(PageContext& context, const PanelTemplates& templates, Element& root) {
    Element* content = FindDescendant(&root, "TavernListContent");
    if (!content) {
        return;
    }
    const int offers = static_cast<int>(context.game.run.currentTavernRecruits.size());
    // At least one slot is requested even without offers, so an empty result points to a template
    // without slots and not to an empty tavern.
    const std::vector<Element*> slots = EnsurePrefabSlotCount(content, CardPrefix, std::max(1, offers));
    if (slots.empty()) {
        LogError("TavernPopup prefab must declare MercCard slots under TavernListContent.");
        return;
    }
    for (std::size_t slot = 0; slot < slots.size(); ++slot) {
        const int index = static_cast<int>(slot);
        // Slots beyond the offers are hidden: with three slots and two offers, slot 2 is turned
        // off and never reads past the vector.
        slots[slot]->active = index < offers;
        if (index < offers) {
            BindTavernRecruitCardPrefab(context, templates, *slots[slot], index);
        }
    }
    if (Element* viewport = FindDescendant(&root, "TavernListViewport"); viewport && viewport->scroll) {
        // The content must be the viewport's first child for it to scroll.
        if (content->Parent() == viewport) {
            content->SetSiblingIndex(0);
        }
    }
}

void BindTavernRecruitPopupPrefab(PageContext& context, const PanelTemplates& templates, Element& root) {
    Game& game = context.game;
    // The backdrop and the close button share one handler, so tapping beside the popup does the
    // same as closing it.
    for (const std::string_view closer : {"TavernShade", "TavernClose"}) {
        BindPrefabButton(game.host, &root, closer, [&game] { CloseTavernRecruitPopup(game); });
    }
    SetPrefabText(&root, "TavernTitle", "🍺 佣兵酒馆", palette::gold);
    if (Element* summary = SetPrefabText(&root, "TavernSummary", BuildTavernSummaryText(game), palette::gold)) {
        // With rich text off, the summary is drawn as written and not read as markup.
        summary->text->rich = false;
    }
    // The first name found gets the border and ends the search, so a template with both
    // TavernPopupCard and TavernPopupPanel is framed once, on the card.
    for (const std::string_view frame : {"TavernPopupCard", "TavernPopupPanel", "TavernPopup"}) {
        if (Element* found = FindDescendant(&root, frame)) {
            CreateBorder(*found, palette::goldSoft);
            break;
        }
    }
    BindTavernList(context, templates, root);
}

}  // namespace

void BuildTavernRecruitPopup(PageContext& context, const PanelTemplates& templates) {
    Game& game = context.game;
    // Both tests are needed: the flag can still be set while another page is showing.
    if (!game.run.tavernPopupOpen || game.shell.currentPage != ScreenPage::FloorEvent) {
        return;
    }
    if (!TryBuildTavernRecruitPopupFromPrefab(context, templates)) {
        BuildCodeBuiltTavernRecruitPopup(game, context.pageRoot);
    }
}

bool TryBuildTavernRecruitPopupFromPrefab(PageContext& context, const PanelTemplates& templates) {
    Element* popup =
        InstantiateRuntimePrefab(ResolvePrefab(context.assets, templates.tavernPopupPrefab), context.pageRoot);
    if (!popup) {
        return false;
    }
    popup->name = "TavernPopup";
    engine::Placement& placement = popup->placement;
    // Anchors from 0 to 1 with zero offsets stretch the popup over its whole parent, whatever
    // placement the template was saved with.
    placement.anchorMin = {0, 0};
    placement.anchorMax = {1, 1};
    placement.offsetMin = placement.offsetMax = {0, 0};
    placement.scale = {1, 1};
    // Moved behind its siblings in order, the popup is drawn over the page content.
    popup->SetAsLastSibling();
    BindTavernRecruitPopupPrefab(context, templates, *popup);
    return true;
}

const engine::Sprite* GetMercenaryClassIconSprite(engine::AssetLibrary& assets, const PanelTemplates& templates,
                                                  std::string_view classId) {
    // An id outside this list leaves the name null, and an unset sprite name is treated the same
    // way, so neither reaches the asset lookup.
    const std::string* name = classId == "warrior"    ? &templates.mercWarriorIconSprite
                              : classId == "mage"     ? &templates.mercMageIconSprite
                              : classId == "ranger"   ? &templates.mercRangerIconSprite
                              : classId == "priest"   ? &templates.mercPriestIconSprite
                              : classId == "assassin" ? &templates.mercAssassinIconSprite
                                                      : nullptr;
    return name && !name->empty() ? assets.FindSprite(*name) : nullptr;
}

bool HasTavernRosterRoom(const Game& game) {
    return !IsMercenaryRosterFull(game);
}

std::string BuildTavernSummaryText(const Game& game) {
    return fmt::format("编制: {}/{}    💰 {}", game.character.hiredMercenaries.size(), GetMercenaryRosterCapacity(game),
                       game.run.runGold);
}

std::string BuildTavernOfferMetaText(const MercRecruitOption& offer) {
    return fmt::format("{} | Lv.{} | 输出x{}%", offer.className, offer.level, OutputPercentage(offer.outputMul));
}

void CloseTavernRecruitPopup(Game& game) {
    // The flag is cleared before Render, so the redraw finds the popup closed.
    game.run.tavernPopupOpen = false;
    game.shell.footerMessage = "已关闭佣兵酒馆。";
    game.host.Render();
}

}  // namespace zuvazoved::ui
