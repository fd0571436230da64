#include "engine/asset_error.h"
#include "fuzz_support.h"
#include "template_folder.h"

// A template beside the shipped ones and their style sheets, read and laid out as a screen is. A faulty one is
// refused with an error that names the file and the line.
namespace zuvazoved::fuzz {

void FuzzOne(const std::string& input) {
    static TemplateFolder folder{"fuzz_template_folder", {"styles", "gate", "pages", "panels", "popups", "rows"}};
    folder.Write("fuzzed.xml", input);
    try {
        ReadAndLayOut(folder, "fuzzed");
    } catch (const engine::AssetError& error) {
        Require(std::string_view(error.what()).starts_with("templates/"), "an error names the file");
    }
}

}  // namespace zuvazoved::fuzz
