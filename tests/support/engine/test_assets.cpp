/*
 * Finds the engine tests' asset folder by walking up from the running program, and builds one
 * library on it at first use.
 */
#include "support/engine/test_assets.h"

#include <stdexcept>

namespace zuvazoved::test {

std::filesystem::path EngineTestAssets() {
    const std::filesystem::path below = std::filesystem::path("tests") / "support" / "engine" / "assets";
    // The link names the program itself, so the working directory does not matter. The nearest
    // match wins.
    for (std::filesystem::path folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
         folder != folder.root_path(); folder = folder.parent_path()) {
        if (std::filesystem::is_directory(folder / below)) {
            return folder / below;
        }
    }
    throw std::runtime_error("The engine's test assets lie above no folder of this program");
}

engine::AssetLibrary& SharedTestLibrary() {
    static engine::AssetLibrary library(EngineTestAssets());
    return library;
}

}  // namespace zuvazoved::test
