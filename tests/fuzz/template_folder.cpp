/*
 * Gives a fuzz target a template folder on disk and puts a template through reader and layout. The
 * constructor empties the folder and links shipped entries into it, Write adds the input, and
 * ReadAndLayOut takes templates from the folder but sprites and the typesetter from the shipped
 * assets.
 */
#include "template_folder.h"

#include <fstream>

#include "engine/layout_pass.h"
#include "engine/templates/template_reader.h"
#include "ui/combat/effect_slot_views.h"

namespace zuvazoved::fuzz {
namespace {

engine::BehaviourTypes GameBehaviours() {
    engine::BehaviourTypes types;
    ui::AddCombatBehaviourTypes(types);
    return types;
}

std::filesystem::path FreshFolder(const std::string& name) {
    const std::filesystem::path folder = std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
    // remove_all deletes a symlink without following it, so the shipped folders that an earlier
    // run linked to stay whole.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

}  // namespace

// The asset library is built from the behaviours, so `behaviours` has to stay declared before
// `shipped` in the class.
TemplateFolder::TemplateFolder(const std::string& name, std::initializer_list<std::string> entries)
    : path(FreshFolder(name)), behaviours(GameBehaviours()), shipped(engine::FindAssetFolder(), behaviours) {
    for (const std::string& entry : entries) {
        std::filesystem::create_directory_symlink(shipped.Folder() / "templates" / entry, path / entry);
    }
}

void TemplateFolder::Write(const std::string& name, const std::string& text) const {
    std::filesystem::create_directories((path / name).parent_path());
    std::ofstream(path / name, std::ios::binary | std::ios::trunc) << text;
}

void ReadAndLayOut(TemplateFolder& folder, const std::string& name) {
    engine::AssetLibrary& shipped = folder.Shipped();
    engine::TemplateReader reader(
        folder.Path(), [&shipped](std::string_view sprite) { return shipped.FindSprite(sprite); }, folder.Behaviours());
    const std::unique_ptr<engine::Element> holder = reader.Read(name);
    if (!holder) {
        throw engine::AssetError("the template was not found");
    }
    engine::Element canvas;
    canvas.AddCopy(*holder->Children().front());
    engine::LayoutPass(shipped.GetTypesetter()).Run(canvas, {{0, 0}, {1080, 2340}});
}

}  // namespace zuvazoved::fuzz
