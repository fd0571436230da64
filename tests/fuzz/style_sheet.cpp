#include "engine/asset_error.h"
#include "fuzz_support.h"
#include "template_folder.h"

// A shared style sheet, read with the templates, then a template that uses its first style. A faulty sheet is
// refused with an error that names the file and the line.
namespace zuvazoved::fuzz {

void FuzzOne(const std::string& input) {
    static TemplateFolder folder{"fuzz_style_sheet_folder", {}};
    folder.Write("styles/fuzzed.xml", input);
    const std::size_t name = input.find("name=\"");
    const std::size_t end = name == std::string::npos ? name : input.find('"', name + 6);
    const std::string style = end == std::string::npos ? "" : input.substr(name + 6, end - name - 6);
    folder.Write("probe.xml", "<Column style=\"" + (style.find_first_of("<&\"") == std::string::npos ? style : "") +
                                  "\"><Text text=\"x\"/><Button text=\"y\"/></Column>");
    try {
        ReadAndLayOut(folder, "probe");
    } catch (const engine::AssetError& error) {
        Require(std::string_view(error.what()).starts_with("templates/"), "an error names the file");
    }
}

}  // namespace zuvazoved::fuzz
