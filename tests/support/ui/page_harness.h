#pragma once

#include <filesystem>

#include "engine/asset_library.h"
#include "engine/stage.h"
#include "support/base/captured_log.h"
#include "support/engine/stage_driver.h"
#include "support/state/test_game.h"
#include "ui/binding/held_choices.h"
#include "ui/page_context.h"
#include "ui/pages/title_menu.h"

namespace zuvazoved::test {

/// The game's own assets, read once for the whole test program.
engine::AssetLibrary& GameAssetLibrary();

/// One page of the game on a stage of its own, bound through the real templates: every redraw that the game asks
/// for throws the page away and binds it again, as the game object does. Suites derive from it.
template <typename RandomSource = ScriptedRandom>
struct BasicPageHarness : BasicTestGame<RandomSource> {
    BasicPageHarness() = default;
    explicit BasicPageHarness(RandomSource source) : BasicTestGame<RandomSource>{std::move(source)} {}

    CapturedLog log;
    engine::Stage stage{GameAssetLibrary()};
    StageDriver driver{stage};
    engine::Element& pageRootTemplateRoot = MakePageRootTemplate(stage);
    engine::Element& pageRoot = *pageRootTemplateRoot.FindChild("RuntimeGeneratedContent");
    ui::PageContext context{this->game, GameAssetLibrary(), pageRootTemplateRoot, pageRoot};
    ui::PageBinder binder = nullptr;
    bool lastBindSucceeded = false;

    /// Binds the page now, and again at every redraw.
    bool Show(ui::PageBinder pageBinder) {
        binder = pageBinder;
        this->host.onRender = [this] { Rebind(); };
        Rebind();
        return lastBindSucceeded;
    }

    /// As a redraw does: the title screen hides, and the title menu's binder shows it again.
    void Rebind() {
        pageRoot.DestroyChildren();
        ui::SetMainMenuTemplateVisible(pageRootTemplateRoot, false);
        ui::BeginHeldChoiceRender(this->game);
        lastBindSucceeded = binder && binder(context);
        ui::EndHeldChoiceRender(this->game);
    }

    engine::Element* Page() const { return pageRoot.Children().empty() ? nullptr : pageRoot.Children().front().get(); }

    static engine::Element& MakePageRootTemplate(engine::Stage& onStage) {
        engine::Element& instance = onStage.Canvas().AddCopy(*GameAssetLibrary().FindTemplate("page_root"));
        instance.name = "PageRoot";
        return instance;
    }
};

using PageHarness = BasicPageHarness<>;
/// `SeededPageHarness(SeededRandom(7))`
using SeededPageHarness = BasicPageHarness<SeededRandom>;

}  // namespace zuvazoved::test
