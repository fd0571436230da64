#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/components.h"

namespace zuvazoved::engine {

class Element;
class Stage;

/// A weak reference: null once the element is destroyed. Hold one wherever a redraw can come in between.
class ElementHandle {
public:
    ElementHandle() = default;
    ElementHandle(Element* element);

    Element* Get() const { return target ? *target : nullptr; }
    Element* operator->() const { return Get(); }
    Element& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

private:
    std::shared_ptr<Element*> target;
};

/// A component that animates. It is copied with its element, so it finds other elements through `Owner`.
class Behaviour {
public:
    virtual ~Behaviour() = default;

    /// Frames keep coming, and `Update` is called, only while this holds and the element is active in the hierarchy.
    virtual bool IsAnimating() const = 0;

    /// `deltaTime` is in seconds of scaled time.
    virtual void Update(float deltaTime) = 0;

    /// Not yet known in the constructor.
    Element& Owner() const { return *owner; }

private:
    friend class Element;
    Element* owner = nullptr;
};

/// All that a copy of an element takes over, apart from its children and its behaviour.
struct ElementProperties {
    std::string name;
    bool active = true;
    /// Group alpha: it fades the children too.
    float alpha = 1;
    /// When off, the pointer passes through the element and all below it.
    bool takesTaps = true;
    /// Clips the children, for drawing and for taps.
    bool mask = false;
    /// Of the toggles below it, a tap turns one on and the others off; the one that is on stays on.
    bool toggleGroup = false;

    Placement placement;
    Sizing sizing;
    std::optional<LayoutGroup> layout;

    std::optional<Image> image;
    std::optional<Outline> outline;
    std::optional<Text> text;

    std::optional<Button> button;
    std::optional<Toggle> toggle;
    std::optional<Slider> slider;
    /// A control takes taps this far around its box as well, so that a small drawing still has a fingertip's
    /// target. Masks above it still clip.
    Insets hitMargin;
    std::optional<ScrollView> scroll;
};

/// A rectangle in a tree. It owns its children, and later siblings draw over earlier ones.
class Element : public ElementProperties {
public:
    explicit Element(std::string elementName = {});
    ~Element();

    Element(const Element&) = delete;
    Element& operator=(const Element&) = delete;

    Element* Parent() const { return parent; }
    const std::vector<std::unique_ptr<Element>>& Children() const { return children; }
    bool IsActiveInHierarchy() const;

    /// The names from the root down, joined by slashes.
    std::string Path() const;

    /// A new last child that fills this element.
    Element& AddChild(std::string childName);

    /// A deep copy of `original` as the last child, without the handlers of its controls.
    Element& AddCopy(const Element& original);

    /// Becomes the last child of `newParent`, which must not lie below it, and keeps its placement.
    void SetParent(Element& newParent);

    /// These three need a parent. An index out of range means the nearest end.
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();

    /// At once. The element must have a parent.
    void Destroy();
    void DestroyChildren();

    /// The first descendant of that name, depth first, active or not. Null when there is none.
    Element* Find(std::string_view descendantName) const;
    Element* FindChild(std::string_view childName) const;

    /// This element or else the first below it that carries the component: `FindWith(&Element::text)`.
    template <typename Component>
    Element* FindWith(Component ElementProperties::*component) {
        Element* found = this->*component ? this : nullptr;
        for (auto child = children.begin(); !found && child != children.end(); ++child) {
            found = (*child)->FindWith(component);
        }
        return found;
    }

    /// This element or else its nearest ancestor that carries the component.
    template <typename Component>
    Element* FindAboveWith(Component ElementProperties::*component) {
        return this->*component ? this : parent ? parent->FindAboveWith(component) : nullptr;
    }

    /// An element has one behaviour at most.
    template <typename T>
    T& SetBehaviour(T value) {
        copyBehaviour = [](const Behaviour& original) -> std::unique_ptr<Behaviour> {
            return std::make_unique<T>(static_cast<const T&>(original));
        };
        Attach(std::make_unique<T>(std::move(value)));
        return static_cast<T&>(*behaviour);
    }

    template <typename T = Behaviour>
    T* GetBehaviour() const {
        return dynamic_cast<T*>(behaviour.get());
    }

    /// Lays out the stage that holds this element, if any. Drawing and input do so themselves: this is only needed
    /// before reading `Bounds`.
    void RebuildLayout();

    /// In canvas units as last laid out, before any scale or rotation.
    const Rect& Bounds() const { return bounds; }

    /// Its own scale and rotation, and those together with its ancestors'.
    Transform LocalTransform() const;
    Transform CanvasTransform() const;

    /// How much of a scroll view's content was out of sight when last laid out.
    float ScrollRange() const;

private:
    friend class ElementHandle;
    friend class LayoutPass;
    friend class Stage;

    Element& Adopt(std::unique_ptr<Element> child);
    std::unique_ptr<Element> Detach();
    void Attach(std::unique_ptr<Behaviour> added);

    Element* parent = nullptr;
    std::vector<std::unique_ptr<Element>> children;
    /// Set on a stage's root alone.
    Stage* stage = nullptr;
    std::shared_ptr<Element*> self;

    std::unique_ptr<Behaviour> behaviour;
    std::unique_ptr<Behaviour> (*copyBehaviour)(const Behaviour&) = nullptr;

    Rect bounds;
    /// The preferred height, remembered within one layout pass for one width.
    float wantedHeight = 0;
    float wantedForWidth = 0;
    unsigned wantedInPass = 0;
};

}  // namespace zuvazoved::engine
