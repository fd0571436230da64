/*
 * Builds an `Include` as a copy of another template inside the caller's tree, and attaches
 * behaviours to elements. An include first settles which body it means and the values of its
 * parameters, then gathers overrides and `Set` tags, builds the body in a scope of its own, and
 * last adds its own child tags in the caller's scope. Leftovers are errors: a `Set` that met no
 * element, or a behaviour attribute that was not asked for, fails with the file and line of its
 * tag.
 */
#include <algorithm>
#include <set>

#include <fmt/core.h>

#include "base/text.h"
#include "engine/templates/template_reader.h"

// Includes of other templates, and the behaviours that templates give their elements.
namespace zuvazoved::engine {

namespace {

// Answers a behaviour's questions about its attributes and remembers each name asked for, present
// or not, so that `AddBehaviour` can report an attribute that went unread, such as a misspelt one.
class BehaviourAttributes final : public BehaviourSettings {
public:
    explicit BehaviourAttributes(Attributes written) : attributes(std::move(written)) {}

    float Number(std::string_view attribute, float fallback) override {
        asked.emplace(attribute);
        const auto found = std::find_if(attributes.begin(), attributes.end(),
                                        [&](const auto& written) { return written.name == attribute; });
        if (found == attributes.end()) {
            return fallback;
        }
        if (const std::optional<float> number = TryParseFloat(found->value)) {
            return *number;
        }
        throw TemplateFault(fmt::format("'{}' is not a number", found->value));
    }

    const WrittenAttribute* FirstUnasked() const {
        for (const WrittenAttribute& attribute : attributes) {
            if (!asked.contains(attribute.name)) {
                return &attribute;
            }
        }
        return nullptr;
    }

private:
    Attributes attributes;
    std::set<std::string, std::less<>> asked;
};

}  // namespace

void TemplateReader::BuildInclude(pugi::xml_node node, const Scope& scope, Element& parent) {
    const std::string name = Expand(node.attribute("template").value(), scope, node);
    if (name.empty()) {
        Fail(*scope.file, node, "<Include> needs a template");
    }
    Scope inner;
    std::vector<pugi::xml_node> params;
    pugi::xml_node body;
    // A definition in the calling file hides a template file of the same name. Its body stays in
    // that file's scope, so it uses the same colours, styles and definitions.
    if (const auto define = scope.file->defines.find(name); define != scope.file->defines.end()) {
        inner.file = scope.file;
        body = ReadBody(*scope.file, define->second, params);
    } else {
        inner.file = &Load(name, scope.file, node);
        body = inner.file->body;
        params = inner.file->params;
    }
    std::vector<std::string_view> skipped{"template", "into", "repeat", "first"};
    for (const pugi::xml_node param : params) {
        const std::string_view paramName = param.attribute("name").value();
        skipped.push_back(paramName);
        if (const pugi::xml_attribute given = node.attribute(paramName.data())) {
            // The value is expanded with the caller's parameters. The inner scope inherits none of
            // them, not even the `i` of a repeat, so a body sees just the parameters that it
            // declares.
            inner.params[std::string(paramName)] = Expand(given.value(), scope, node);
        } else if (const pugi::xml_attribute fallback = param.attribute("default")) {
            // A default is taken as it stands: braces in it are not expanded.
            inner.params[std::string(paramName)] = fallback.value();
        } else {
            Fail(*scope.file, node, fmt::format("'{}' needs the parameter '{}'", name, paramName));
        }
    }
    // Attributes that are no parameter go to the root element of the body, after the root's own,
    // so that they outrank those.
    Attributes overrides;
    for (const pugi::xml_attribute attribute : node.attributes()) {
        if (std::find(skipped.begin(), skipped.end(), attribute.name()) == skipped.end()) {
            overrides.push_back({attribute.name(), Expand(attribute.value(), scope, node), true, scope.file, node});
        }
    }
    std::vector<SetOverride> sets;
    for (const pugi::xml_node set : node.children("Set")) {
        Attributes attributes;
        for (const pugi::xml_attribute attribute : set.attributes()) {
            if (std::string_view(attribute.name()) != "target") {
                attributes.push_back({attribute.name(), Expand(attribute.value(), scope, set), true, scope.file, set});
            }
        }
        sets.push_back({Expand(set.attribute("target").value(), scope, set), std::move(attributes), set});
    }
    inner.targets = scope.targets;
    // The pointers are taken once `sets` has stopped growing, since growth would move its
    // elements. Outer targets come first, so where both name an element, this include's `Set` is
    // written last.
    for (SetOverride& set : sets) {
        inner.targets.push_back(&set);
    }

    // A template `panel` gives `templates/panel.xml#panel`, its definition `row` gives
    // `templates/panel.xml#row`. Finding the key among the unfinished includes catches indirect
    // cycles too.
    const std::string key = inner.file->displayName + '#' + name;
    if (std::find(building.begin(), building.end(), key) != building.end()) {
        Fail(*scope.file, node, fmt::format("'{}' includes itself", name));
    }
    building.push_back(key);
    Build(body, inner, parent, &overrides);
    building.pop_back();

    Element& root = *parent.Children().back();
    const std::string into = Expand(node.attribute("into").value(), scope, node);
    Element* host = into.empty() ? &root : root.Find(into);
    if (!host) {
        Fail(*scope.file, node, fmt::format("'{}' has no element '{}'", name, into));
    }
    // The key is already popped and the scope is the caller's, so children may include the same
    // template again, and this include's `Set` tags do not reach them.
    BuildChildren(node, scope, *host);
    for (const SetOverride& set : sets) {
        if (!set.used) {
            Fail(*scope.file, set.node, fmt::format("'{}' has no element '{}'", name, set.target));
        }
    }
}

void TemplateReader::AddBehaviour(pugi::xml_node node, const Scope& scope, Element& element) {
    const std::string type = Expand(node.attribute("type").value(), scope, node);
    const auto found = behaviourTypes.find(type);
    if (found == behaviourTypes.end()) {
        Fail(*scope.file, node, fmt::format("unknown behaviour '{}'", type));
    }
    BehaviourAttributes settings(Gather(node, scope, {"type"}));
    try {
        // `settings` lasts until the end of this function, so a behaviour has to read its numbers
        // during this call, and before the check for unasked ones below.
        found->second(element, settings);
    } catch (const TemplateFault& fault) {
        Fail(*scope.file, node, fault.what());
    }
    if (const WrittenAttribute* unasked = settings.FirstUnasked()) {
        Fail(*scope.file, node, fmt::format("the behaviour '{}' takes no attribute '{}'", type, unasked->name));
    }
}

}  // namespace zuvazoved::engine
