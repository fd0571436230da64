/*
 * Loads template files and resolves the named colors and styles they declare. `ReadSheets` reads
 * the shared sheets and passes each to `Declare`, which records colors and styles, and then
 * flattens the shared styles. Flattening replaces a style's list by the attributes of the styles
 * it builds on followed by its own, through `Expand`, `Find` and `Flatten` calling each other. A
 * template's own styles are flattened when `Find` first meets them. Faults end in an `AssetError`
 * that names file and line.
 */
#include <algorithm>
#include <fstream>
#include <sstream>

#include <fmt/core.h>

#include "base/text.h"
#include "engine/templates/template_reader.h"

namespace zuvazoved::engine {

int TemplateFile::LineOf(pugi::xml_node node) const {
    const std::ptrdiff_t offset = std::clamp<std::ptrdiff_t>(node.offset_debug(), 0, std::ssize(source));
    return 1 + static_cast<int>(std::count(source.begin(), source.begin() + offset, '\n'));
}

std::unique_ptr<TemplateFile> ReadTemplateFile(const std::filesystem::path& path, std::string displayName) {
    auto file = std::make_unique<TemplateFile>();
    file->displayName = std::move(displayName);
    std::ifstream input(path, std::ios::binary);
    std::stringstream text;
    text << input.rdbuf();
    // The parser works on a copy of this text, so `source` stays unchanged for counting lines. A
    // file that cannot be opened leaves it empty, and the parser rejects that as a document
    // without an element.
    file->source = text.str();
    // Always UTF-8: a guessed encoding would be converted, and the offsets of errors would no longer be the file's.
    const pugi::xml_parse_result parsed =
        file->document.load_buffer(file->source.data(), file->source.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!parsed) {
        const std::ptrdiff_t offset = std::clamp<std::ptrdiff_t>(parsed.offset, 0, std::ssize(file->source));
        const auto line = 1 + std::count(file->source.begin(), file->source.begin() + offset, '\n');
        throw AssetError(fmt::format("{}:{}: {}", file->displayName, line, parsed.description()));
    }
    return file;
}

void Fail(const TemplateFile& file, pugi::xml_node node, std::string_view message) {
    throw AssetError(fmt::format("{}:{}: {}", file.displayName, file.LineOf(node), message));
}

namespace {

Attributes StyleAttributes(const TemplateFile& file, pugi::xml_node tag) {
    Attributes attributes;
    for (const pugi::xml_attribute attribute : tag.attributes()) {
        const std::string_view name = attribute.name();
        if (name == "name" || name == "style") {
            continue;
        }
        if (!IsKnownAttribute(name) && !IsLabelAttribute(name)) {
            Fail(file, tag, fmt::format("no tag takes the attribute '{}'", name));
        }
        // The file and the tag travel with the value, so its origin is still known after it has
        // been copied into other styles.
        attributes.push_back({std::string(name), attribute.value(), false, &file, tag});
    }
    return attributes;
}

std::string_view NameOf(const TemplateFile& file, pugi::xml_node tag) {
    const std::string_view name = tag.attribute("name").value();
    if (name.empty()) {
        Fail(file, tag, fmt::format("<{}> needs a name", tag.name()));
    }
    return name;
}

}  // namespace

void StyleBook::ReadSheets(const std::filesystem::path& folder, std::vector<std::unique_ptr<TemplateFile>>& sheets) {
    std::vector<std::filesystem::path> paths;
    if (std::filesystem::is_directory(folder)) {
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            if (entry.path().extension() == ".xml") {
                paths.push_back(entry.path());
            }
        }
    }
    // The order of a directory listing is unspecified. Sorting makes it the same on every machine,
    // which matters because a color may use those of earlier sheets and replaces one of the same
    // name.
    std::sort(paths.begin(), paths.end());
    for (const std::filesystem::path& path : paths) {
        auto sheet = ReadTemplateFile(path, "templates/styles/" + path.filename().string());
        const pugi::xml_node root = sheet->document.document_element();
        if (std::string_view(root.name()) != "Styles") {
            Fail(*sheet, root, "a style sheet holds one <Styles> tag");
        }
        Declare(*sheet, root);
        sheets.push_back(std::move(sheet));
    }
    // Waits until all sheets are declared, so a style may build on one from a later sheet.
    for (auto& [name, style] : shared) {
        Flatten(*sharedOwners.at(name), style);
    }
}

void StyleBook::Declare(TemplateFile& file, pugi::xml_node tag) {
    const bool isSheet = std::string_view(tag.name()) == "Styles";
    ColorNames& colors = isSheet ? sharedColors : file.colors;
    if (!isSheet) {
        // A template starts with a copy of the shared colors, so what it adds or replaces stays
        // its own.
        file.colors = sharedColors;
    }
    for (const pugi::xml_node child : tag.children()) {
        const std::string_view kind = child.name();
        if (kind == "Color") {
            const std::string_view name = NameOf(file, child);
            try {
                // The value is parsed before the entry is created or replaced, so a color can
                // refer only to those declared before it.
                colors[std::string(name)] = ParseColorValue(child.attribute("value").value(), colors);
            } catch (const TemplateFault& fault) {
                Fail(file, child, fault.what());
            }
        } else if (kind == "Style") {
            auto& styles = isSheet ? shared : file.styles;
            const std::string_view name = NameOf(file, child);
            if (styles.contains(name)) {
                Fail(file, child, fmt::format("the style '{}' is declared twice", name));
            }
            styles[std::string(name)] = Style{StyleAttributes(file, child), child};
            if (isSheet) {
                sharedOwners[std::string(name)] = &file;
            }
        } else if (isSheet) {
            Fail(file, child, fmt::format("a style sheet holds no <{}>", kind));
        }
    }
}

// Joins the attributes of the named styles in the order of the names. With "card wide" those of
// `wide` come last, so they win when the list is written in order. Empty names from repeated
// spaces are skipped.
Attributes StyleBook::Expand(TemplateFile& file, pugi::xml_node user, std::string_view names) {
    Attributes attributes;
    for (const std::string_view name : Split(Trim(names), ' ')) {
        if (name.empty()) {
            continue;
        }
        Style& style = Find(file, user, name);
        attributes.insert(attributes.end(), style.attributes.begin(), style.attributes.end());
        // Styles that build on each other twice over would otherwise double at every step.
        if (attributes.size() > MaxAttributes) {
            Fail(file, user, fmt::format("the styles give more than {} attributes", MaxAttributes));
        }
    }
    return attributes;
}

Style& StyleBook::Find(TemplateFile& file, pugi::xml_node user, std::string_view name) {
    // The file's own styles hide shared ones of the same name.
    if (const auto local = file.styles.find(name); local != file.styles.end()) {
        Flatten(file, local->second);
        return local->second;
    }
    if (const auto found = shared.find(name); found != shared.end()) {
        // Uses the sheet that declared the style, not the file that asks, so a template's own
        // styles cannot change what a shared style builds on.
        Flatten(*sharedOwners.find(name)->second, found->second);
        return found->second;
    }
    Fail(file, user, fmt::format("there is no style '{}'", name));
}

// Works depth first and only once per style. If `a` builds on `b` and `b` on `a`, flattening `a`
// marks it as expanding, goes through `b`, and comes back to `a` while the mark is still set,
// which is reported instead of recursing for ever.
void StyleBook::Flatten(TemplateFile& file, Style& style) {
    if (style.expanded) {
        return;
    }
    if (style.expanding) {
        Fail(file, style.node, "the style builds on itself");
    }
    style.expanding = true;
    Attributes flat = Expand(file, style.node, style.node.attribute("style").value());
    // The style's own attributes go last, so that they override those it builds on.
    flat.insert(flat.end(), style.attributes.begin(), style.attributes.end());
    style.attributes = std::move(flat);
    style.expanding = false;
    style.expanded = true;
}

}  // namespace zuvazoved::engine
