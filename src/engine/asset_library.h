#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/asset_error.h"
#include "engine/element.h"

namespace zuvazoved::engine {

class TemplateReader;
class Typesetter;

struct Sprite {
    /// The path below sprites/ without its extension: "events/chest".
    std::string name;
    std::filesystem::path file;
};

/// The attributes of a template's Behaviour tag. One that the behaviour does not ask for is an error.
class BehaviourSettings {
public:
    virtual ~BehaviourSettings() = default;
    virtual float Number(std::string_view attribute, float fallback) = 0;
};

/// For each type that templates may name, a function that calls `SetBehaviour` on the element.
using BehaviourTypes = std::map<std::string, std::function<void(Element&, BehaviourSettings&)>, std::less<>>;

/// The assets folder nearest above the running program. Throws `AssetError`.
std::filesystem::path FindAssetFolder();

/// Templates, sprites and fonts, each read when first used. Any number of stages on one thread may share it.
class AssetLibrary {
public:
    /// Throws `AssetError` for a missing folder or font, or a faulty style sheet.
    explicit AssetLibrary(std::filesystem::path assetFolder, BehaviourTypes behaviourTypes = {});
    ~AssetLibrary();

    const std::filesystem::path& Folder() const { return folder; }

    /// By its path below templates/ without the extension; instantiate it with `Element::AddCopy`.
    /// Null when there is no such file. Throws `AssetError` for a faulty one.
    const Element* FindTemplate(std::string_view name);
    std::vector<std::string> TemplateNames() const;

    /// Null when there is no such file.
    const Sprite* FindSprite(std::string_view name) const;

    Typesetter& GetTypesetter() { return *typesetter; }

private:
    std::filesystem::path folder;
    std::map<std::string, Sprite, std::less<>> sprites;
    std::unique_ptr<Typesetter> typesetter;
    std::unique_ptr<TemplateReader> reader;
    std::map<std::string, std::unique_ptr<Element>, std::less<>> templates;
};

}  // namespace zuvazoved::engine
