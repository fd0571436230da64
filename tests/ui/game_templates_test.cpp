/*
 * Looks up each template name that the game's asset library lists and expects an element back
 * without an exception, naming the template that fails.
 */
#include <gtest/gtest.h>

#include "support/ui/page_harness.h"

namespace zuvazoved::test {
namespace {

TEST(GameTemplates, EveryTemplateOfTheGameReadsWithTheGamesBehaviours) {
    engine::AssetLibrary& library = GameAssetLibrary();
    for (const std::string& name : library.TemplateNames()) {
        EXPECT_NO_THROW(EXPECT_NE(library.FindTemplate(name), nullptr)) << name;
    }
}

}  // namespace
}  // namespace zuvazoved::test
