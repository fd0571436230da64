#pragma once

#include <filesystem>
#include <string>

#include "engine/asset_library.h"

// A template folder of its own for a fuzz target, beside the shipped assets, which it may refer to.
namespace zuvazoved::fuzz {

class TemplateFolder {
public:
    /// A fresh folder `name` beside the program, holding links to the shipped `entries` of templates/. It replaces
    /// the one that an earlier run left, which a finding stops before it can clean up.
    TemplateFolder(const std::string& name, std::initializer_list<std::string> entries);

    const std::filesystem::path& Path() const { return path; }
    void Write(const std::string& name, const std::string& text) const;

    /// The shipped assets, for their sprites, fonts and behaviours.
    engine::AssetLibrary& Shipped() { return shipped; }
    const engine::BehaviourTypes& Behaviours() const { return behaviours; }

private:
    std::filesystem::path path;
    engine::BehaviourTypes behaviours;
    engine::AssetLibrary shipped;
};

/// Reads `name` from the folder as the game does, lays it out on the screen and throws `AssetError` for a fault.
void ReadAndLayOut(TemplateFolder& folder, const std::string& name);

}  // namespace zuvazoved::fuzz
