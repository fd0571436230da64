#pragma once

#include <string>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/element.h"
#include "support/core/run_fixture.h"
#include "support/ui/page_harness.h"
#include "ui/pages/title_menu.h"
#include "ui/panels/floor_event_overlays.h"

namespace zuvazoved::test {

/// The panels' templates, or others that a test swaps in.
inline ui::PanelTemplates& TestPanelTemplates() {
    static ui::PanelTemplates templates;
    return templates;
}

/// A floor-event page reduced to what the panels need: a footer bar of nine buttons at the bottom of the screen,
/// then the feature card and the tavern popup, in the order in which the real page shows them.
inline bool BindFloorEventStandIn(ui::PageContext& context) {
    engine::Element& page = context.pageRoot.AddChild("FloorEventPage");
    engine::Element& grid = page.AddChild("FooterGrid");
    grid.placement.anchorMax = {1, 0};
    grid.placement.offsetMax = {0, 400};
    grid.layout = engine::LayoutGroup{.kind = engine::LayoutKind::Grid,
                                      .padding = {20, 20, 20, 20},
                                      .spacing = {12, 12},
                                      .cellSize = {0, 110},
                                      .columns = 3};
    for (int index = 0; index < 9; ++index) {
        engine::Element& button = grid.AddChild(fmt::format("FooterButton{}", index));
        button.image = engine::Image{.color = {90, 64, 38, 255}, .radius = 16};
        button.button.emplace();
        engine::Element& label = button.AddChild("Label");
        label.text = engine::Text{};
        label.text->size = 36;
        label.text->alignment = engine::Alignment::MiddleCenter;
    }
    ui::BindPrefabFooterButtons(context, page);
    ui::BuildFooterFeaturePanel(context, TestPanelTemplates());
    ui::BuildTavernRecruitPopup(context, TestPanelTemplates());
    return true;
}

/// A warrior's first floor, shown on the stand-in page.
struct PanelStage : testing::Test, PageHarness {
    PanelStage() {
        TestPanelTemplates() = ui::PanelTemplates{};
        // As a render of any page but the main menu leaves the page root.
        ui::SetMainMenuTemplateVisible(pageRootTemplateRoot, false);
        pageRoot.SetAsLastSibling();
        StartRunWithClass(game, 0);
        game.shell.currentPage = ScreenPage::FloorEvent;
    }

    void Open(FooterFeaturePanel panel) {
        game.shell.activeFooterPanel = panel;
        Show(BindFloorEventStandIn);
    }

    void ShowPage() { Show(BindFloorEventStandIn); }

    std::string Text(std::string_view path) const { return driver.TextOf(path); }

    bool Interactable(std::string_view path) const {
        engine::Element* found = driver.Find(path);
        engine::Element* carrier = found ? found->FindWith(&engine::ElementProperties::button) : nullptr;
        return carrier && carrier->button->interactable;
    }

    Color ColorOf(std::string_view path) const {
        engine::Element* found = driver.Find(path);
        engine::Element* carrier = found ? found->FindWith(&engine::ElementProperties::text) : nullptr;
        return carrier ? carrier->text->color : Color{};
    }
};

}  // namespace zuvazoved::test
