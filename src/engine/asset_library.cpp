/*
 * Locates the assets folder, indexes the sprite files when the library is built, and reads
 * templates when they are first asked for. Lookups go by path-like names without extensions, and
 * the results stay in maps whose entries do not move, so the returned pointers remain valid while
 * the library lives. Files added or changed later are not picked up once their name is stored.
 */
#include "engine/asset_library.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/templates/template_reader.h"
#include "engine/text/typesetter.h"

namespace zuvazoved::engine {

namespace {

// For the sprites folder, "sprites/events/chest.png" becomes "events/chest", with forward slashes
// on every platform.
std::string NameBelow(const std::filesystem::path& file, const std::filesystem::path& folder) {
    return file.lexically_relative(folder).replace_extension().generic_string();
}

std::map<std::string, Sprite, std::less<>> FindSprites(const std::filesystem::path& folder) {
    std::map<std::string, Sprite, std::less<>> sprites;
    // Sprites are optional: a missing folder gives an empty index, while a missing templates
    // folder makes the constructor throw.
    if (!std::filesystem::is_directory(folder)) {
        return sprites;
    }
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const std::filesystem::path extension = entry.path().extension();
        if (entry.is_regular_file() && (extension == ".png" || extension == ".svg")) {
            std::string name = NameBelow(entry.path(), folder);
            // Files that differ only in extension share a name, and `emplace` keeps the one met
            // first.
            sprites.emplace(name, Sprite{name, entry.path()});
        }
    }
    return sprites;
}

}  // namespace

std::filesystem::path FindAssetFolder() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    // For /opt/game/bin/play this tries /opt/game/bin, /opt/game, /opt and then the root.
    for (std::filesystem::path folder = program.parent_path(); !error && !folder.empty();
         folder = folder.parent_path()) {
        if (std::filesystem::is_directory(folder / "assets" / "templates")) {
            return folder / "assets";
        }
        // The parent of the root is the root itself, so without this test the search would never
        // end.
        if (folder == folder.root_path()) {
            break;
        }
    }
    throw AssetError("No assets folder lies above the program " + program.string());
}

AssetLibrary::AssetLibrary(std::filesystem::path assetFolder, BehaviourTypes behaviourTypes)
    : folder(std::move(assetFolder)) {
    if (!std::filesystem::is_directory(folder / "templates")) {
        throw AssetError(fmt::format("No templates folder in the assets folder {}", folder.string()));
    }
    sprites = FindSprites(folder / "sprites");
    typesetter = std::make_unique<Typesetter>();
    // The callback captures `this`, which ties the reader to this object's address.
    reader = std::make_unique<TemplateReader>(
        folder / "templates", [this](std::string_view name) { return FindSprite(name); }, std::move(behaviourTypes));
}

// Defined here because the header only declares Typesetter and TemplateReader, and `unique_ptr`
// needs their full types to delete them.
AssetLibrary::~AssetLibrary() = default;

const Element* AssetLibrary::FindTemplate(std::string_view name) {
    auto found = templates.find(name);
    if (found == templates.end()) {
        // A null result is stored too, so a missing template is looked for once. If Read throws,
        // nothing is stored and the next call tries again.
        found = templates.emplace(std::string(name), reader->Read(name)).first;
    }
    // The holder's one child is the template itself.
    return found->second ? found->second->Children().front().get() : nullptr;
}

std::vector<std::string> AssetLibrary::TemplateNames() const {
    std::vector<std::string> names;
    const std::filesystem::path templateFolder = folder / "templates";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(templateFolder)) {
        std::string name = NameBelow(entry.path(), templateFolder);
        if (entry.is_regular_file() && entry.path().extension() == ".xml" && !name.starts_with("styles/")) {
            names.push_back(std::move(name));
        }
    }
    // Directory iteration has no fixed order; sorting makes the list repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

const Sprite* AssetLibrary::FindSprite(std::string_view name) const {
    const auto found = sprites.find(name);
    return found == sprites.end() ? nullptr : &found->second;
}

}  // namespace zuvazoved::engine
