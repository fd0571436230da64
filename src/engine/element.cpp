/*
 * Keeps a tree of elements in which a parent owns its children and a child points back. `Adopt`
 * and `Detach` change both sides of that link together, and adding, copying, moving and destroying
 * go through them. Handles watch an element through a small shared cell that its destructor
 * empties. The transforms and the scroll range read the bounds of the last layout, so they are
 * only as fresh as that.
 */
#include "engine/element.h"

#include <algorithm>
#include <stdexcept>

#include "engine/stage.h"

namespace zuvazoved::engine {

ElementHandle::ElementHandle(Element* element) : target(element ? element->self : nullptr) {}

// Handles share this cell, not the element. The address in it stays right because an element can
// be neither copied nor moved.
Element::Element(std::string elementName) : self(std::make_shared<Element*>(this)) {
    name = std::move(elementName);
}

// Runs before the members go, so handles already read null while the behaviour and the children
// are destroyed.
Element::~Element() {
    *self = nullptr;
}

bool Element::IsActiveInHierarchy() const {
    for (const Element* element = this; element; element = element->parent) {
        if (!element->active) {
            return false;
        }
    }
    return true;
}

std::string Element::Path() const {
    return parent ? parent->Path() + '/' + name : name;
}

Element& Element::AddChild(std::string childName) {
    return Adopt(std::make_unique<Element>(std::move(childName)));
}

namespace {

void ForgetHandlers(ElementProperties& properties) {
    if (properties.button) {
        properties.button->onClick = nullptr;
    }
    if (properties.toggle) {
        properties.toggle->onValueChanged = nullptr;
    }
    if (properties.slider) {
        properties.slider->onValueChanged = nullptr;
    }
}

}  // namespace

Element& Element::AddCopy(const Element& original) {
    auto copy = std::make_unique<Element>();
    // Takes over the properties alone; parent, stage and handle cell stay the copy's own.
    static_cast<ElementProperties&>(*copy) = original;
    ForgetHandlers(*copy);
    if (original.behaviour) {
        copy->copyBehaviour = original.copyBehaviour;
        // The cloned behaviour still has the original as its owner until `Attach` sets it to the
        // copy.
        copy->Attach(original.copyBehaviour(*original.behaviour));
    }
    copy->children.reserve(original.children.size());
    for (const auto& child : original.children) {
        copy->AddCopy(*child);
    }
    // Joins the tree only once complete, so an ancestor can be copied below its own descendant
    // without the loop meeting the copy.
    return Adopt(std::move(copy));
}

void Element::SetParent(Element& newParent) {
    // Checked before anything moves, so a refusal leaves the tree as it was. Without it the
    // subtree would end up owning itself.
    for (const Element* above = &newParent; above; above = above->parent) {
        if (above == this) {
            throw std::invalid_argument("An element cannot move below itself: " + Path());
        }
    }
    newParent.Adopt(Detach());
}

int Element::SiblingIndex() const {
    const auto& siblings = parent->children;
    const auto found =
        std::find_if(siblings.begin(), siblings.end(), [this](const auto& child) { return child.get() == this; });
    return static_cast<int>(found - siblings.begin());
}

void Element::SetSiblingIndex(int index) {
    auto& siblings = parent->children;
    const int from = SiblingIndex();
    const int to = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    // Only the elements in between shift: in a, b, c, d, moving index 1 to 3 gives a, c, d, b, and
    // moving 3 to 1 gives a, d, b, c.
    if (from < to) {
        std::rotate(siblings.begin() + from, siblings.begin() + from + 1, siblings.begin() + to + 1);
    } else if (to < from) {
        std::rotate(siblings.begin() + to, siblings.begin() + from, siblings.begin() + from + 1);
    }
}

void Element::SetAsLastSibling() {
    SetSiblingIndex(static_cast<int>(parent->children.size()) - 1);
}

void Element::Destroy() {
    // The caller may be a handler of this very element, running from a copy that outlives it.
    const std::unique_ptr<Element> doomed = Detach();
}

void Element::DestroyChildren() {
    while (!children.empty()) {
        children.back()->Destroy();
    }
}

Element* Element::Find(std::string_view descendantName) const {
    for (const auto& child : children) {
        if (child->name == descendantName) {
            return child.get();
        }
        if (Element* found = child->Find(descendantName)) {
            return found;
        }
    }
    return nullptr;
}

Element* Element::FindChild(std::string_view childName) const {
    for (const auto& child : children) {
        if (child->name == childName) {
            return child.get();
        }
    }
    return nullptr;
}

void Element::RebuildLayout() {
    Element* top = this;
    while (top->parent) {
        top = top->parent;
    }
    if (top->stage) {
        top->stage->Layout();
    }
}

Transform Element::LocalTransform() const {
    if (placement.scale == Vec2{1, 1} && placement.rotation == 0) {
        return {};
    }
    // Bounds are in canvas units, so the pivot is too, and no parent's offset has to be added.
    return Transform::Around(bounds.At(placement.pivot), placement.scale, placement.rotation);
}

Transform Element::CanvasTransform() const {
    // Goes from the inside out, since `Then` applies the outer map last.
    Transform transform = LocalTransform();
    for (const Element* above = parent; above; above = above->parent) {
        if (above->placement.scale != Vec2{1, 1} || above->placement.rotation != 0) {
            transform = transform.Then(above->LocalTransform());
        }
    }
    return transform;
}

float Element::ScrollRange() const {
    if (!scroll || children.empty() || !children.front()->active) {
        return 0;
    }
    return std::max(0.0f, children.front()->bounds.Height() - bounds.Height());
}

Element& Element::Adopt(std::unique_ptr<Element> child) {
    child->parent = this;
    children.push_back(std::move(child));
    return *children.back();
}

std::unique_ptr<Element> Element::Detach() {
    if (!parent) {
        throw std::logic_error("The root of a tree cannot be detached: " + name);
    }
    auto& siblings = parent->children;
    const auto found = siblings.begin() + SiblingIndex();
    // Moved out before the erase, which would otherwise destroy the element.
    std::unique_ptr<Element> detached = std::move(*found);
    siblings.erase(found);
    detached->parent = nullptr;
    return detached;
}

// Replaces and destroys an earlier behaviour. `copyBehaviour` must be set to match, since it casts
// to one concrete type.
void Element::Attach(std::unique_ptr<Behaviour> added) {
    added->owner = this;
    behaviour = std::move(added);
}

}  // namespace zuvazoved::engine
