#include "support/ui/page_harness.h"

namespace zuvazoved::test {

engine::AssetLibrary& GameAssetLibrary() {
    static engine::AssetLibrary library(engine::FindAssetFolder());
    return library;
}

}  // namespace zuvazoved::test
