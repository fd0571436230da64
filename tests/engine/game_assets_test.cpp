/*
 * Collects every style name from the game's style sheets, writes a page that puts each on a
 * button, text, column and scroll view, and expects AssetLibrary to read that page without
 * throwing.
 */
#include <fstream>
#include <regex>
#include <sstream>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/asset_library.h"
#include "support/base/temporary_folder.h"

namespace zuvazoved::engine {
namespace {

// That every template of the game reads is tested with the game's behaviour types, among the tests of the screens.

TEST(GameAssets, EveryStyleOfTheGameSuitsTheTagsItIsMeantFor) {
    const test::TemporaryFolder folder;
    const std::filesystem::path styles = FindAssetFolder() / "templates" / "styles";
    std::filesystem::create_directories(folder.Path() / "templates");
    // Copying a folder without options takes the files directly inside it and not those of deeper
    // folders, the same level the loop below reads.
    std::filesystem::copy(styles, folder.Path() / "templates" / "styles");

    std::ostringstream page;
    page << "<Node>\n";
    // Finds a style only if name is its first attribute, so sheets have to keep to that form to be
    // covered.
    const std::regex styleName(R"re(<Style name="(\w+)")re");
    for (const auto& sheet : std::filesystem::directory_iterator(styles)) {
        std::ifstream input(sheet.path());
        // Held in a variable because the matches point into it.
        const std::string text{std::istreambuf_iterator<char>(input), {}};
        for (std::sregex_iterator match(text.begin(), text.end(), styleName), end; match != end; ++match) {
            const std::string name = (*match)[1];
            page << fmt::format(R"(<Button style="{0}" text="字"/><Text style="{0}"/><Column style="{0}"/>)", name)
                 << fmt::format(R"(<Scroll style="{}"><Node/></Scroll>)", name) << '\n';
        }
    }
    // The temporary stream closes at the end of this statement, so the page is complete on disk
    // before the library looks for it.
    std::ofstream(folder.Path() / "templates" / "all_styles.xml") << page.str() << "</Node>\n";
    AssetLibrary library(folder.Path());
    EXPECT_NO_THROW(library.FindTemplate("all_styles"));
}

}  // namespace
}  // namespace zuvazoved::engine
