/*
 * Turns template files into trees of elements. `Read` loads a file, or takes it from the cache,
 * and hands its body to `Build`, which repeats a tag as asked; `BuildOnce` then makes one element
 * and recurses through `BuildChildren`, or goes to `BuildInclude`. Attributes travel as lists in
 * rising priority, with the place where each was written, and reach the element through
 * `WriteAll`. The scope passed down carries the file, the parameters and the pending `Set` tags,
 * while the counters and the list of open includes belong to the reader and start afresh with each
 * `Read`.
 */
#include "engine/templates/template_reader.h"

#include <algorithm>

#include <fmt/core.h>

#include "base/scoped_value.h"
#include "base/text.h"

namespace zuvazoved::engine {

namespace {

// The last entry wins, as lists are ordered by rising priority; empty if the name is absent. The
// view points into `attributes`, so it must not outlive a change to that list.
std::string_view LastValue(const Attributes& attributes, std::string_view name) {
    std::string_view value;
    for (const WrittenAttribute& attribute : attributes) {
        if (attribute.name == name) {
            value = attribute.value;
        }
    }
    return value;
}

bool IsElementTag(std::string_view tag) {
    return tag == "Include" || FindTagKind(tag).has_value();
}

}  // namespace

// Appends to `params` without clearing it. Comments and other nodes that are no elements are
// passed over; no element at all, or a second one, fails.
pugi::xml_node ReadBody(const TemplateFile& file, pugi::xml_node holder, std::vector<pugi::xml_node>& params) {
    pugi::xml_node body;
    for (const pugi::xml_node child : holder.children()) {
        const std::string_view tag = child.name();
        if (child.type() != pugi::node_element) {
            continue;
        }
        if (tag == "Param") {
            params.push_back(child);
        } else if (IsElementTag(tag)) {
            if (body) {
                Fail(file, child, "a template holds one element");
            }
            body = child;
        } else if (tag == "Color" || tag == "Style" || tag == "Define") {
            // `Define` holders come through here too, so this keeps colours, styles and further
            // definitions out of a definition.
            if (std::string_view(holder.name()) != "Template") {
                Fail(file, child, fmt::format("<{}> belongs in <Template>", tag));
            }
        } else {
            Fail(file, child, fmt::format("unknown element <{}>", tag));
        }
    }
    if (!body) {
        Fail(file, holder, "a template holds one element");
    }
    return body;
}

TemplateReader::TemplateReader(std::filesystem::path templateFolder, SpriteLookup spriteLookup,
                               BehaviourTypes behaviours)
    : folder(std::move(templateFolder)), findSprite(std::move(spriteLookup)), behaviourTypes(std::move(behaviours)) {
    styles.ReadSheets(folder / "styles", sheets);
}

TemplateReader::~TemplateReader() = default;

std::unique_ptr<Element> TemplateReader::Read(std::string_view name) {
    // A missing template is an ordinary answer here, while a missing include is an error. The
    // check also has to precede `Load`, which is given no including file to blame for it.
    if (name.starts_with("styles/") || !std::filesystem::is_regular_file(folder / (std::string(name) + ".xml"))) {
        return nullptr;
    }
    TemplateFile& file = Load(name, nullptr, {});
    // A read that threw may have left names in `building`, which would make the next read report a
    // false cycle.
    elementsBuilt = 0;
    depth = 0;
    building.clear();
    Scope scope{&file};
    for (const pugi::xml_node param : file.params) {
        if (!param.attribute("default")) {
            // There is no include to supply a value at the top, so each parameter has to bring its
            // own.
            Fail(file, param, fmt::format("the parameter '{}' needs a default here", param.attribute("name").value()));
        }
        scope.params[param.attribute("name").value()] = param.attribute("default").value();
    }
    auto holder = std::make_unique<Element>();
    Build(file.body, scope, *holder, nullptr);
    return holder;
}

// Parses a file once and keeps it for the life of the reader, so later edits on disk go unnoticed.
// The reference stays valid as `files` grows, because the map owns each file through a pointer.
// `from` and `include` serve just to place the error for a missing file.
TemplateFile& TemplateReader::Load(std::string_view name, const TemplateFile* from, pugi::xml_node include) {
    if (const auto found = files.find(name); found != files.end()) {
        return *found->second;
    }
    const std::filesystem::path path = folder / (std::string(name) + ".xml");
    if (name.starts_with("styles/") || !std::filesystem::is_regular_file(path)) {
        Fail(*from, include, fmt::format("there is no template '{}'", name));
    }
    auto file = ReadTemplateFile(path, fmt::format("templates/{}.xml", name));
    const pugi::xml_node root = file->document.document_element();
    // The shared colours go in first, as a base to which `Declare` adds the file's own.
    file->colors = styles.SharedColors();
    if (std::string_view(root.name()) == "Template") {
        styles.Declare(*file, root);
        for (const pugi::xml_node define : root.children("Define")) {
            if (!file->defines.emplace(define.attribute("name").value(), define).second) {
                Fail(*file, define, fmt::format("'{}' is defined twice", define.attribute("name").value()));
            }
            // The result is dropped: this checks each definition at load time, even one that is
            // never included. `BuildInclude` reads the parameters again when it needs them.
            std::vector<pugi::xml_node> params;
            ReadBody(*file, define, params);
        }
        file->body = ReadBody(*file, root, file->params);
    } else if (IsElementTag(root.name())) {
        file->body = root;
    } else {
        Fail(*file, root, fmt::format("unknown element <{}>", root.name()));
    }
    // Stored after all checks have passed, so a faulty file is not cached and fails again on the
    // next use.
    return *files.emplace(std::string(name), std::move(file)).first->second;
}

// Builds the tag once, or `repeat` times with `i` counting up from `first`: `repeat="3" first="1"`
// gives `i` the values 1, 2 and 3. A count of 0 builds nothing.
void TemplateReader::Build(pugi::xml_node node, const Scope& scope, Element& parent, const Attributes* overrides) {
    const pugi::xml_attribute repeat = node.attribute("repeat");
    if (!repeat) {
        BuildOnce(node, scope, parent, overrides);
        return;
    }
    // Both are expanded in the outer scope, so a nested repeat can take its count from the `i`
    // around it.
    const std::optional<int> count = TryParseInt(Expand(repeat.value(), scope, node));
    const std::optional<int> first = TryParseInt(Expand(node.attribute("first").as_string("0"), scope, node));
    if (!count || *count < 0 || !first) {
        Fail(*scope.file, node, "repeat and first take whole numbers");
    }
    for (int copy = 0; copy < *count; ++copy) {
        // Each copy gets its own scope, in which `i` hides an outer one. The targets in it are
        // pointers, so a `Set` used by one copy counts as used for all.
        Scope counted = scope;
        counted.params["i"] = std::to_string(*first + copy);
        BuildOnce(node, counted, parent, overrides);
    }
}

void TemplateReader::BuildOnce(pugi::xml_node node, const Scope& scope, Element& parent, const Attributes* overrides) {
    const std::string_view tag = node.name();
    // Checked before the branch for includes, so that a chain of includes counts as depth although
    // an include makes no element itself.
    if (depth >= MaxDepth) {
        Fail(*scope.file, node, fmt::format("elements are nested deeper than {}", MaxDepth));
    }
    const ScopedValue nested(depth, depth + 1);
    if (tag == "Include") {
        BuildInclude(node, scope, parent);
        return;
    }
    const std::optional<TagKind> kind = FindTagKind(tag);
    if (!kind) {
        Fail(*scope.file, node, fmt::format("unknown element <{}>", tag));
    }
    // `Build` has already used up `repeat` and `first`. From here the order sets the priority: the
    // tag, then the include's overrides, then the `Set` tags.
    Attributes written = Gather(node, scope, {"repeat", "first"});
    if (overrides) {
        written.insert(written.end(), overrides->begin(), overrides->end());
    }
    // Copied, because `written` grows below and a view into it could dangle. An include's `name`
    // override already counts for the match, a name from a style does not.
    const std::string name(LastValue(written, "name"));
    for (SetOverride* set : scope.targets) {
        if (set->target == name) {
            set->used = true;
            written.insert(written.end(), set->attributes.begin(), set->attributes.end());
        }
    }
    // The last `style` replaces earlier ones instead of adding to them. It is looked up for the
    // file that holds the element, even if an include in another file named it. Style attributes
    // go in front, so that written ones outrank them.
    Attributes attributes = styles.Expand(*scope.file, node, LastValue(written, "style"));
    attributes.insert(attributes.end(), written.begin(), written.end());
    const bool takesLabel = *kind == TagKind::Button || *kind == TagKind::Toggle;
    Attributes own;
    Attributes labelAttributes;
    for (WrittenAttribute& attribute : attributes) {
        if (attribute.name == "style") {
            continue;
        }
        // On a button or toggle, `text` and attributes such as `labelSize` are meant for a child
        // label. They are renamed here, `labelSize` to `size`, and held back until the element
        // itself is written.
        if (takesLabel && (attribute.name == "text" || IsLabelAttribute(attribute.name))) {
            if (attribute.name != "text") {
                attribute.name = LabelAttribute(attribute.name);
            }
            labelAttributes.push_back(std::move(attribute));
        } else {
            own.push_back(std::move(attribute));
        }
    }
    // Counted over the whole read, before the element is added, which also bounds a huge `repeat`.
    if (++elementsBuilt > MaxElements) {
        Fail(*scope.file, node, fmt::format("the template makes more than {} elements", MaxElements));
    }
    Element& element = parent.AddChild({});
    AttributeWriter writer(element, *kind, scope.file->colors, findSprite);
    writer.Begin();
    WriteAll(writer, own, tag);
    writer.Finish();
    const auto isText = [](const WrittenAttribute& attribute) { return attribute.name == "text"; };
    const auto isRequired = [](const WrittenAttribute& attribute) { return attribute.required; };
    if (std::any_of(labelAttributes.begin(), labelAttributes.end(), isText)) {
        // A label exists only if there is text for it. Without text, label attributes from a style
        // are dropped, but one written on a tag is an error.
        BuildLabel(element, labelAttributes, scope);
    } else if (const auto stray = std::find_if(labelAttributes.begin(), labelAttributes.end(), isRequired);
               stray != labelAttributes.end()) {
        Fail(*stray->file, stray->node, fmt::format("<{}> has no text for the label's '{}'", tag, stray->name));
    }
    BuildChildren(node, scope, element);
}

void TemplateReader::BuildLabel(Element& button, const Attributes& labelAttributes, const Scope& scope) {
    // Relies on at least one entry, which the caller ensures by finding `text` first. The styles
    // named by `labelStyle` go in front of the other label attributes.
    Attributes attributes =
        styles.Expand(*scope.file, labelAttributes.front().node, LastValue(labelAttributes, "style"));
    for (const WrittenAttribute& attribute : labelAttributes) {
        if (attribute.name != "style") {
            attributes.push_back(attribute);
        }
    }
    Element& label = button.AddChild("Label");
    AttributeWriter writer(label, TagKind::Text, scope.file->colors, findSprite);
    writer.Begin();
    // Set between `Begin` and the attributes, so that it is a default that an attribute can still
    // replace.
    label.text->alignment = Alignment::MiddleCenter;
    WriteAll(writer, attributes, "Text");
    writer.Finish();
}

// Errors name the place where the attribute was written, which may be a style or an include in
// another file than the element's.
void TemplateReader::WriteAll(AttributeWriter& writer, const Attributes& attributes, std::string_view tag) {
    const auto write = [&](const WrittenAttribute& attribute) {
        // A name that no element knows is an error even in a style. A known one that does not suit
        // this tag is ignored from a style, so that different tags can share it, but fails if it
        // was written on a tag.
        if (!IsKnownAttribute(attribute.name)) {
            // A style may carry a label for the buttons among its users.
            if (!attribute.required && IsLabelAttribute(attribute.name)) {
                return;
            }
            Fail(*attribute.file, attribute.node, fmt::format("unknown attribute '{}'", attribute.name));
        }
        try {
            if (!writer.Write(attribute.name, attribute.value) && attribute.required) {
                Fail(*attribute.file, attribute.node, fmt::format("<{}> takes no attribute '{}'", tag, attribute.name));
            }
        } catch (const TemplateFault& fault) {
            Fail(*attribute.file, attribute.node, fmt::format("{}: {}", attribute.name, fault.what()));
        }
    };
    // A layout group decides which of the other attributes apply.
    for (const WrittenAttribute& attribute : attributes) {
        if (attribute.name == "layout") {
            write(attribute);
        }
    }
    for (const WrittenAttribute& attribute : attributes) {
        if (attribute.name != "layout") {
            write(attribute);
        }
    }
}

// Also serves the children of an `Include`, with `element` as the host that the include chose.
void TemplateReader::BuildChildren(pugi::xml_node node, const Scope& scope, Element& element) {
    for (const pugi::xml_node child : node.children()) {
        const std::string_view tag = child.name();
        if (child.type() == pugi::node_pcdata && !IsBlank(child.value())) {
            Fail(*scope.file, child, "text belongs in a text attribute");
        } else if (child.type() != pugi::node_element) {
            continue;
        } else if (IsElementTag(tag)) {
            // No overrides are passed on: those of an include apply to the root of its body alone.
            Build(child, scope, element, nullptr);
        } else if (tag == "Behaviour") {
            AddBehaviour(child, scope, element);
        } else if (tag == "Set" && std::string_view(node.name()) == "Include") {
            // `BuildInclude` has dealt with these already.
            continue;
        } else if (tag == "Param" || tag == "Style" || tag == "Define" || tag == "Color" || tag == "Set") {
            Fail(*scope.file, child, fmt::format("<{}> does not belong here", tag));
        } else {
            Fail(*scope.file, child, fmt::format("unknown element <{}>", tag));
        }
    }
}

Attributes TemplateReader::Gather(pugi::xml_node node, const Scope& scope,
                                  std::initializer_list<std::string_view> skipped) const {
    Attributes attributes;
    for (const pugi::xml_attribute attribute : node.attributes()) {
        if (std::find(skipped.begin(), skipped.end(), attribute.name()) == skipped.end()) {
            attributes.push_back({attribute.name(), Expand(attribute.value(), scope, node), true, scope.file, node});
        }
    }
    return attributes;
}

// Replaces each `{name}` in a single pass: with `i` as 2, `slot{i}.png` takes over `slot`, then
// `2`, and the rest `.png` at the end. Inserted text is not searched again, so braces in a
// parameter's value stay as they are.
std::string TemplateReader::Expand(std::string_view value, const Scope& scope, pugi::xml_node node) const {
    std::string expanded;
    for (std::size_t open = value.find('{'); open != std::string_view::npos; open = value.find('{')) {
        const std::size_t close = value.find('}', open);
        if (close == std::string_view::npos) {
            // A brace that is never closed is ordinary text and is kept with the rest.
            break;
        }
        const std::string_view name = value.substr(open + 1, close - open - 1);
        const auto param = scope.params.find(name);
        if (param == scope.params.end()) {
            Fail(*scope.file, node, fmt::format("unknown parameter '{}'", name));
        }
        expanded.append(value.substr(0, open)).append(param->second);
        value.remove_prefix(close + 1);
        // Nested includes can multiply a value: one that passes on `{x}{x}` doubles it at each
        // level. Checking after each insertion stops this early.
        if (expanded.size() > MaxValueLength) {
            Fail(*scope.file, node, fmt::format("a value grows longer than {} characters", MaxValueLength));
        }
    }
    return expanded.append(value);
}

}  // namespace zuvazoved::engine
