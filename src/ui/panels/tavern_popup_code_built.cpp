/*
 * Builds the tavern popup from single elements, with its positions and sizes written out here.
 * BuildCodeBuiltTavernRecruitPopup lays a closing shade over the page, then the popup box, and
 * fills the box with a head, a scrolling list and one card per offer. Cards read their offer from
 * game.run while being built, and their buttons go back to it by index when tapped. The vertical
 * offsets of head, summary and list are tuned to each other, so changing one means checking the
 * rest.
 */
#include <fmt/core.h>

#include "content/mercenaries.h"
#include "content/palette.h"
#include "core/character/tavern_commands.h"
#include "ui/binding/code_built.h"
#include "ui/panels/tavern_popup.h"

// The tavern drawn without its template, at the small size of a phone's layout units.
namespace zuvazoved::ui {

namespace {

using engine::Alignment;

constexpr Color ShadeColor{0, 0, 0, 180};
constexpr Color HireColor{104, 78, 44, 255};
// Leaves room for the texts and the button: the last text line ends 80 below the top, which is 58
// above the bottom, and the button's upper edge is at 40.
constexpr float CardHeight = 138;
constexpr float ListSpacing = 8;
constexpr float ListBottomMargin = 10;

// The control must already have its button part, as it is used here without a test.
void WireClose(Game& game, Element& control) {
    control.button->onClick = [&game] { CloseTavernRecruitPopup(game); };
}

void BuildHead(Game& game, Element& popup) {
    // The head covers 8 to 44 below the popup's top, the summary 50 to 72, and the list starts at
    // 80, so the three do not overlap.
    Element& head = CreatePanel("TavernHead", popup, palette::bgPanelSoft, {0, 1}, {1, 1}, {8, -44}, {-8, -8});
    // The title stops 48 short of the right edge, clear of the close button that begins at 36.
    CreateText("TavernTitle", head, "🍺 佣兵酒馆", 16, palette::gold, Alignment::MiddleLeft, {0, 0}, {1, 1}, {8, 0},
               {-48, 0});
    Element& close = CreateButton("TavernClose", head, "×", palette::goldSoft, palette::textMain, {1, 0}, {1, 1},
                                  {-36, 4}, {-4, -4});
    WireClose(game, close);
    Element& summary = CreateText("TavernSummary", popup, BuildTavernSummaryText(game), 13, palette::gold,
                                  Alignment::MiddleLeft, {0, 1}, {1, 1}, {12, -72}, {-12, -50});
    summary.text->rich = false;
}

Element& BuildList(Element& popup) {
    Element& viewport =
        CreatePanel("TavernListViewport", popup, palette::bgPanel.WithAlpha(0), {0, 0}, {1, 1}, {8, 10}, {-8, -80});
    // The mask cuts off cards that scroll beyond the viewport.
    viewport.mask = true;
    viewport.scroll.emplace();
    Element& content = CreateRect("TavernListContent", viewport, {0, 1}, {1, 1}, {0, -2}, {0, -2});
    // Pinned at its top edge, the content grows downwards as fitHeight adapts it to the number of
    // cards.
    content.placement.pivot = {0.5f, 1};
    content.layout = engine::LayoutGroup{
        .kind = engine::LayoutKind::Column, .padding = {.bottom = ListBottomMargin}, .spacing = {0, ListSpacing}};
    content.sizing.fitHeight = true;
    return content;
}

void BuildCard(Game& game, Element& content, int index) {
    const MercRecruitOption& offer = game.run.currentTavernRecruits[static_cast<std::size_t>(index)];
    const MercQualityDef& quality = GetMercQualityDef(offer.quality);
    const bool room = HasTavernRosterRoom(game);

    Element& card =
        CreatePanel(fmt::format("MercCard{}", index), content, palette::bgPanelSoft, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    // The column layout stacks the cards, so the height comes from here and not from the anchors.
    card.sizing.preferredHeight = CardHeight;
    CreateBorder(card, quality.color);
    // Name and quality share one line, split at 72% of the card's width.
    CreateText("MercName", card, offer.name, 18, palette::textMain, Alignment::UpperLeft, {0, 1}, {0.72f, 1}, {10, -30},
               {-4, -8});
    CreateText("MercQuality", card, fmt::format("[{}]", quality.displayName), 15, quality.color, Alignment::UpperRight,
               {0.72f, 1}, {1, 1}, {4, -30}, {-10, -8});
    CreateText("MercMeta", card, BuildTavernOfferMetaText(offer), 13, palette::textDim, Alignment::UpperLeft, {0, 1},
               {1, 1}, {10, -56}, {-10, -34});
    CreateText("MercBonus", card, fmt::format("品质加成: {}", quality.bonusText), 13, palette::green,
               Alignment::UpperLeft, {0, 1}, {1, 1}, {10, -80}, {-10, -58});
    Element& hire = CreateButton("MercHire", card, room ? fmt::format("招募 ({}金)", offer.cost) : "编制已满",
                                 HireColor, palette::textMain, {0, 0}, {1, 0}, {10, 10}, {-10, 40});
    hire.button->interactable = room && game.run.runGold >= offer.cost;
    // The index is captured rather than the offer, which is a reference into a vector that may
    // change before the tap.
    hire.button->onClick = [&game, index] { RecruitMercenaryFromTavern(game, index); };
}

}  // namespace

void BuildCodeBuiltTavernRecruitPopup(Game& game, engine::Element& pageRoot) {
    Element& shade = CreatePanel("TavernShade", pageRoot, ShadeColor, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    // A panel has no button of its own here; WireClose needs one to attach to.
    shade.button = engine::Button{};
    WireClose(game, shade);

    Element& popup =
        CreatePanel("TavernPopup", pageRoot, palette::bgPanel, {0.5f, 0.5f}, {0.5f, 0.5f}, {-176, -288}, {176, 288});
    CreateBorder(popup, palette::goldSoft);
    BuildHead(game, popup);
    Element& content = BuildList(popup);
    for (int index = 0; index < static_cast<int>(game.run.currentTavernRecruits.size()); ++index) {
        BuildCard(game, content, index);
    }
}

}  // namespace zuvazoved::ui
