/*
 * Builds the title page on the stage's canvas in a single call, copying the template, so the asset
 * library's own element stays unchanged.
 */
#include "app/preview_scene.h"

#include "engine/asset_library.h"
#include "engine/stage.h"

namespace zuvazoved::app {

void PreviewScene::LoadScene() {
    engine::Element& canvas = stage.Canvas();
    if (const engine::Element* page = stage.Assets().FindTemplate("pages/main_menu")) {
        canvas.AddCopy(*page);
        return;
    }
    engine::Element& backdrop = canvas.AddChild("Backdrop");
    backdrop.image = engine::Image{.color = Color::FromRgb(0x1A1612), .shade = 0.4f};
    engine::Element& title = backdrop.AddChild("Title");
    // The text must be set before the lines below reach into it with the arrow.
    title.text = engine::Text{};
    title.text->size = 96;
    title.text->bold = true;
    title.text->color = Color::FromRgb(0xE0B85A);
    title.text->alignment = engine::Alignment::MiddleCenter;
    title.text->value = "ZuvazoVed";
}

}  // namespace zuvazoved::app
