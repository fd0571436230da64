#pragma once

#include <filesystem>

#include "engine/asset_library.h"

namespace zuvazoved::test {

/// The small asset folder of the engine's own tests, found from the test program.
std::filesystem::path EngineTestAssets();

/// One library on that folder for the whole test program, since finding the fonts takes a while.
engine::AssetLibrary& SharedTestLibrary();

}  // namespace zuvazoved::test
