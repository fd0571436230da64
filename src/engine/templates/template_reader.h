#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "engine/asset_library.h"
#include "engine/templates/template_attributes.h"

namespace zuvazoved::engine {

/// One attribute as written, with where it was written for the error that it may cause.
struct WrittenAttribute {
    std::string name;
    std::string value;
    /// From a tag, an override or a parameter, rather than a style: a use for it is required.
    bool required = true;
    const struct TemplateFile* file = nullptr;
    pugi::xml_node node;
};

using Attributes = std::vector<WrittenAttribute>;

struct Style {
    Attributes attributes;
    pugi::xml_node node;
    /// While its own styles are being flattened into it.
    bool expanding = false;
    bool expanded = false;
};

/// A parsed file, with what it declares for its own use.
struct TemplateFile {
    std::string displayName;
    std::string source;
    pugi::xml_document document;
    pugi::xml_node body;
    std::vector<pugi::xml_node> params;
    std::map<std::string, pugi::xml_node, std::less<>> defines;
    std::map<std::string, Style, std::less<>> styles;
    ColorNames colors;

    int LineOf(pugi::xml_node node) const;
};

/// Reads and parses the file. Throws `AssetError` for XML that does not parse.
std::unique_ptr<TemplateFile> ReadTemplateFile(const std::filesystem::path& path, std::string displayName);

/// The one element of a file or a definition, and the parameters that it declares.
pugi::xml_node ReadBody(const TemplateFile& file, pugi::xml_node holder, std::vector<pugi::xml_node>& params);

/// Throws `AssetError` that opens with the file and the line of `node`.
[[noreturn]] void Fail(const TemplateFile& file, pugi::xml_node node, std::string_view message);

/// The styles and colours of every template: those of the shared sheets, then those of one file.
class StyleBook {
public:
    static constexpr std::size_t MaxAttributes = 1'000;

    /// Reads each sheet of the folder. Throws `AssetError`.
    void ReadSheets(const std::filesystem::path& folder, std::vector<std::unique_ptr<TemplateFile>>& sheets);

    /// Takes in the `Color` and `Style` tags of a file or sheet.
    void Declare(TemplateFile& file, pugi::xml_node tag);

    /// The attributes of the styles named in `names`, in order, for an element of `file`.
    Attributes Expand(TemplateFile& file, pugi::xml_node user, std::string_view names);

    const ColorNames& SharedColors() const { return sharedColors; }

private:
    Style& Find(TemplateFile& file, pugi::xml_node user, std::string_view name);
    void Flatten(TemplateFile& file, Style& style);

    std::map<std::string, Style, std::less<>> shared;
    std::map<std::string, TemplateFile*, std::less<>> sharedOwners;
    ColorNames sharedColors;
};

/// Reads template files into trees of elements, and the shared style sheets.
class TemplateReader {
public:
    // Far beyond any screen, and well inside the memory and the stack: a faulty template must fail, not exhaust them.
    static constexpr int MaxElements = 10'000;
    static constexpr int MaxDepth = 48;
    static constexpr std::size_t MaxValueLength = 65'536;

    TemplateReader(std::filesystem::path templateFolder, SpriteLookup spriteLookup, BehaviourTypes behaviours);
    ~TemplateReader();

    /// A holder whose one child is the template's element. Throws `AssetError`.
    std::unique_ptr<Element> Read(std::string_view name);

private:
    struct Scope;
    struct SetOverride;

    TemplateFile& Load(std::string_view name, const TemplateFile* from, pugi::xml_node include);
    void Build(pugi::xml_node node, const Scope& scope, Element& parent, const Attributes* overrides);
    void BuildOnce(pugi::xml_node node, const Scope& scope, Element& parent, const Attributes* overrides);
    void BuildInclude(pugi::xml_node node, const Scope& scope, Element& parent);
    void BuildChildren(pugi::xml_node node, const Scope& scope, Element& element);
    void BuildLabel(Element& button, const Attributes& labelAttributes, const Scope& scope);
    void AddBehaviour(pugi::xml_node node, const Scope& scope, Element& element);
    void WriteAll(AttributeWriter& writer, const Attributes& attributes, std::string_view tag);

    Attributes Gather(pugi::xml_node node, const Scope& scope, std::initializer_list<std::string_view> skipped) const;
    std::string Expand(std::string_view value, const Scope& scope, pugi::xml_node node) const;

    std::filesystem::path folder;
    SpriteLookup findSprite;
    BehaviourTypes behaviourTypes;
    StyleBook styles;
    std::vector<std::unique_ptr<TemplateFile>> sheets;
    std::map<std::string, std::unique_ptr<TemplateFile>, std::less<>> files;
    std::vector<std::string> building;
    int elementsBuilt = 0;
    int depth = 0;
};

/// A `Set` of an include: attributes for the descendant of that name.
struct TemplateReader::SetOverride {
    std::string target;
    Attributes attributes;
    pugi::xml_node node;
    bool used = false;
};

/// Where an element is written, and the values of the parameters there.
struct TemplateReader::Scope {
    TemplateFile* file = nullptr;
    std::map<std::string, std::string, std::less<>> params;
    std::vector<SetOverride*> targets;
};

}  // namespace zuvazoved::engine
