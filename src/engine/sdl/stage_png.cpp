/*
 * Renders a stage off screen at the asked size and writes the picture to a file.
 */
#include "engine/sdl/software_canvas.h"
#include "engine/stage.h"

namespace zuvazoved::engine {

void SaveStagePng(Stage& stage, const std::filesystem::path& file, int width, int height) {
    // `Draws` returns only what the last `Refresh` listed, so this comes first.
    stage.Refresh();
    SoftwareCanvas canvas(width, height, stage.Assets().GetTypesetter());
    canvas.Paint(stage.Draws());
    canvas.SavePng(file);
}

}  // namespace zuvazoved::engine
