/*
 * Binds the main menu, whose elements live in a lasting page root template instead of being
 * instantiated for a page. TryBindMainMenuPrefab attaches the handlers, writes the texts and then
 * decides which buttons show, from whether there is a run to continue and whether a hardcore save
 * exists. Because the template keeps its state between redraws, the helpers overwrite what an
 * earlier binding left. Elements are looked up by name, and the helpers pass over a missing one
 * without an error.
 */
#include "ui/pages/title_menu.h"

#include <algorithm>

#include <fmt/core.h>

#include "content/palette.h"
#include "core/run_lifecycle.h"
#include "core/save/run_save.h"
#include "ui/binding/lookup.h"

namespace zuvazoved::ui {

bool BindTemplateButton(engine::Element& pageRootTemplateRoot, std::string_view objectName,
                        std::function<void()> action) {
    Element* found = FindDescendant(&pageRootTemplateRoot, objectName);
    if (!found || !found->button) {
        return false;
    }
    // The template outlives every redraw, so the listener is replaced rather than added to.
    found->button->onClick = std::move(action);
    return true;
}

// The text may sit on the named element or on one that FindWith reaches from it, such as a
// button's label. The element that carries it is also switched on, so a caller that wants it
// hidden must do so afterwards. Without a colour the present one stays.
void SetTemplateText(engine::Element& pageRootTemplateRoot, std::string_view objectName, std::string_view value,
                     std::optional<Color> color) {
    Element* found = FindDescendant(&pageRootTemplateRoot, objectName);
    Element* carrier = found ? found->FindWith(&engine::ElementProperties::text) : nullptr;
    if (!carrier) {
        return;
    }
    carrier->active = true;
    carrier->text->value = value;
    if (color) {
        carrier->text->color = *color;
    }
}

void SetTemplateObjectActive(engine::Element& pageRootTemplateRoot, std::string_view objectName, bool active) {
    if (Element* found = FindDescendant(&pageRootTemplateRoot, objectName)) {
        found->active = active;
    }
}

namespace {

/// Gives the button the colours of a look that the template keeps for it. Only the colours: its pressed and
/// highlighted states follow them, and its shape stays its own.
void WearLook(Element& pageRootTemplateRoot, std::string_view buttonName, std::string_view lookName) {
    Element* button = FindDescendant(&pageRootTemplateRoot, buttonName);
    const Element* look = FindDescendant(&pageRootTemplateRoot, lookName);
    if (!button || !button->image || !look || !look->image) {
        return;
    }
    // Applied again at each binding, so the button can change back when the other look is named.
    // The outline is copied only when both elements have one.
    button->image->color = look->image->color;
    if (button->outline && look->outline) {
        button->outline->color = look->outline->color;
    }
}

}  // namespace

// The floor of a normal run in progress counts towards the best: a stored best of 7 with the run
// on floor 9 shows 9. A hardcore run contributes 0, which keeps its floor out of the normal
// record, and its own best is added only while a hardcore save exists.
std::string BuildTitleProgressText(const Game& game, bool hasSave) {
    const int runFloor = hasSave && !game.shell.currentRunHardcoreMode ? std::max(1, game.run.runFloor) : 0;
    const int best = std::max(game.meta.metaBestFloor, runFloor);
    std::string text = fmt::format("最高层数: {}  轮回次数: {}", best, game.meta.metaTotalRuns);
    if (HasRunSaveFile(game, true)) {
        text += fmt::format("  硬核最高: {}", std::max(0, game.meta.metaHardcoreBestFloor));
    }
    return text;
}

bool TryBindMainMenuPrefab(PageContext& context) {
    if (!context.usePageRootPrefab) {
        return false;
    }
    Game& game = context.game;
    Element& root = context.pageRootTemplateRoot;
    // These two buttons are required: if either is missing, the menu reports false and the rest is
    // left unbound. The results of the later bindings are ignored, so those buttons are optional.
    const bool continueBound = BindTemplateButton(root, "ContinueGame", [&game] { ContinueFromMainMenu(game); });
    const bool restartBound = BindTemplateButton(root, "RestartGame", [&game] { StartNewAdventureFromMainMenu(game); });
    if (!continueBound || !restartBound) {
        return false;
    }

    const bool hasProgress = HasContinuableProgress(game, false);
    const bool hasHardcoreSave = HasRunSaveFile(game, true);

    BindTemplateButton(root, "Leaderboard", context.openLeaderboardPanel);
    BindTemplateButton(root, "HardcoreMode", [&game] { EnterHardcoreModeFromMainMenu(game); });
    BindTemplateButton(root, "ContinueHardcoreMode", [&game] { ContinueHardcoreModeFromMainMenu(game); });
    BindTemplateButton(root, "RestartHardcoreMode", [&game] { RestartHardcoreModeFromMainMenu(game); });

    SetTemplateText(root, "TitleText", GameTitle, palette::gold);
    SetTemplateText(root, "ContinueGame", "继 续 游 戏", palette::textMain);
    SetTemplateText(root, "RestartGame", hasProgress ? "重 新 开 始" : "开 始 冒 险", palette::textMain);
    SetTemplateText(root, "Leaderboard", "排 行 榜", palette::textMain);
    SetTemplateText(root, "TitleInfo", BuildTitleProgressText(game, hasProgress), palette::textDim);
    SetTemplateText(root, "TitleFooterMessage", game.shell.footerMessage, palette::textDim);

    // Visibility follows the texts, because SetTemplateText switches on the element it writes to
    // and could otherwise show ContinueGame again with no run to continue.
    SetTemplateObjectActive(root, "ContinueGame", hasProgress);
    // With nothing to continue, this button is the main way in and wears the main look; otherwise
    // it steps back to the plain one beside ContinueGame.
    WearLook(root, "RestartGame", hasProgress ? "RestartGamePlainLook" : "RestartGameMainLook");
    SetTemplateObjectActive(root, "HardcoreMode", !hasHardcoreSave);
    SetTemplateObjectActive(root, "ContinueHardcoreMode", hasHardcoreSave);
    SetTemplateObjectActive(root, "RestartHardcoreMode", hasHardcoreSave);
    return true;
}

// The leaderboard panel is closed whether the menu is shown or hidden, so a panel left open does
// not come back with the menu.
void SetMainMenuTemplateVisible(engine::Element& pageRootTemplateRoot, bool visible) {
    for (const std::string_view name : {"Backdrop", "TitleScreen", "TitleMenu", "TitleFooterMessage"}) {
        SetTemplateObjectActive(pageRootTemplateRoot, name, visible);
    }
    SetTemplateObjectActive(pageRootTemplateRoot, "LeaderboardPanel", false);
}

// The message is stored before the redraw, since TryBindMainMenuPrefab takes the footer text from
// game.shell.footerMessage.
void ShowMainMenuMessage(Game& game, std::string_view message) {
    game.shell.footerMessage = message;
    game.host.Render();
}

}  // namespace zuvazoved::ui
