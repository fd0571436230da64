/*
 * Turns presses, moves, releases and wheel notches into clicks, toggles, slider values and
 * scrolling. Press finds the topmost element at the point and remembers both the control and the
 * scroll view it belongs to; Move decides whether the press has become a drag; Release runs the
 * click if it has not. Elements are held by handles that are tested before use, because a handler
 * may destroy elements between or during these calls. Hit testing reads the bounds of the last
 * layout.
 */
#include "engine/pointer.h"

#include <algorithm>
#include <cmath>

namespace zuvazoved::engine {

namespace {

/// How far a press may wander, in units, before it is a drag and no longer a click.
constexpr float DragThreshold = 24;
/// How far one notch of the wheel scrolls, in units.
constexpr float WheelStep = 120;

// Text alone does not stop the pointer, so a tap on it goes through to whatever lies beneath or
// encloses it.
bool TakesPointer(const Element& element) {
    return element.image || element.button || element.toggle || element.slider || element.scroll;
}

bool IsControl(const Element& element) {
    return element.button || element.toggle || element.slider;
}

// Starts with the element itself and goes up, so a tap on an image inside a button counts for the
// button.
Element* NearestControl(Element* element) {
    while (element && !IsControl(*element)) {
        element = element->Parent();
    }
    return element;
}

// The box is untransformed, so the point is brought into its space by the inverse. A transform
// without area, such as a scale of 0, has no inverse and covers nothing.
bool Covers(const Rect& box, const Transform& transform, Vec2 point) {
    if (transform == Transform{}) {
        return box.Contains(point);
    }
    return transform.HasArea() && box.Contains(transform.Inverse().Apply(point));
}

/// The box of a control with its hit margin, y upward.
Rect HitBox(const Element& control) {
    const Rect& box = control.Bounds();
    const Insets& margin = control.hitMargin;
    return {{box.min.x - margin.left, box.min.y - margin.bottom}, {box.max.x + margin.right, box.max.y + margin.top}};
}

/// The last element drawn at the point, below `element` or `element` itself.
Element* TopmostAt(Element& element, const Transform& parentTransform, Vec2 point) {
    // An inactive element, or one that takes no taps, hides its whole subtree from the pointer.
    if (!element.active || !element.takesTaps) {
        return nullptr;
    }
    const Placement& placement = element.placement;
    const bool turned = placement.scale != Vec2{1, 1} || placement.rotation != 0;
    const Transform transform = turned ? element.LocalTransform().Then(parentTransform) : parentTransform;
    const bool covers = Covers(element.Bounds(), transform, point);
    // A mask cuts off its children, and its own hit margin as well, outside its box. Without a
    // mask, children are found even where they stick out of their parent.
    if (element.mask && !covers) {
        return nullptr;
    }
    const auto& children = element.Children();
    // Later children are drawn over earlier ones, so the search runs backwards, and it tries
    // children before the element itself.
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (Element* found = TopmostAt(**child, transform, point)) {
            return found;
        }
    }
    const bool reaches = covers || (IsControl(element) && Covers(HitBox(element), transform, point));
    return reaches && TakesPointer(element) ? &element : nullptr;
}

Element* GroupOf(const Element& toggle) {
    for (Element* above = toggle.Parent(); above; above = above->Parent()) {
        if (above->toggleGroup) {
            return above;
        }
    }
    return nullptr;
}

// Inactive elements are collected too, so a hidden toggle of the group is also switched off.
void CollectToggles(Element& element, std::vector<ElementHandle>& toggles) {
    if (element.toggle) {
        toggles.emplace_back(&element);
    }
    for (const auto& child : element.Children()) {
        CollectToggles(*child, toggles);
    }
}

void Notify(Element& element) {
    if (auto handler = element.toggle->onValueChanged) {
        handler(element.toggle->isOn);
    }
}

/// Handlers run from copies, since any of them may destroy its own element.
void Flip(Element& tapped) {
    Element* group = GroupOf(tapped);
    if (!group) {
        tapped.toggle->isOn = !tapped.toggle->isOn;
        Notify(tapped);
        return;
    }
    // In a group, a tap on the toggle that is already on changes nothing, so a tap cannot leave
    // the group without a choice.
    if (tapped.toggle->isOn) {
        return;
    }
    const ElementHandle handle(&tapped);
    // The tapped toggle is on before the first handler runs. Those switched off are notified first
    // and the tapped one last, with its handle tested again because an earlier handler may have
    // destroyed it.
    tapped.toggle->isOn = true;
    std::vector<ElementHandle> toggles;
    CollectToggles(*group, toggles);
    for (const ElementHandle& other : toggles) {
        if (other && other.Get() != &tapped && other->toggle && other->toggle->isOn) {
            other->toggle->isOn = false;
            Notify(*other);
        }
    }
    if (handle && handle->toggle) {
        Notify(*handle);
    }
}

Element* NearestScroll(Element* element) {
    return element ? element->FindAboveWith(&ElementProperties::scroll) : nullptr;
}

}  // namespace

void Pointer::Press(Vec2 point) {
    pressPoint = lastPoint = point;
    dragging = false;
    Element* target = ElementAt(point);
    pressed = NearestControl(target);
    hovered = pressed;
    scrolled = NearestScroll(target);
    // A press anywhere but on the selected control drops the selection; Release sets it anew.
    if (pressed.Get() != selected.Get()) {
        selected = {};
    }
    // A slider jumps to the point at once, without waiting for a move.
    if (pressed && pressed->slider) {
        Drag(point);
    }
}

void Pointer::Move(Vec2 point) {
    if (!pressed && !scrolled) {
        hovered = ControlAt(point);
        lastPoint = point;
        return;
    }
    // While something is pressed, no other control can become hovered.
    hovered = ControlAt(point) == pressed.Get() ? pressed : ElementHandle{};
    if (pressed && pressed->slider) {
        // `lastPoint` stays at the press until the threshold is passed, so the first scroll step
        // includes the whole way: moves of 10, 20 and then 30 units scroll nothing, nothing and
        // then 30.
        Drag(point);
    } else if (dragging || std::hypot(point.x - pressPoint.x, point.y - pressPoint.y) > DragThreshold) {
        dragging = true;
        Drag(point);
        lastPoint = point;
    }
}

void Pointer::Release(Vec2 point) {
    // The last stretch of the way counts too and may still turn the press into a drag.
    Move(point);
    const bool dragged = dragging;
    const ElementHandle tapped = dragged || ControlAt(point) != pressed.Get() ? ElementHandle{} : pressed;
    // The press is cleared before any handler runs, so handlers already see the pointer at rest.
    pressed = {};
    scrolled = {};
    dragging = false;
    if (tapped) {
        selected = tapped;
        if (tapped->button) {
            // A button that is not interactable is selected by the tap but runs no handler.
            if (auto handler = tapped->button->onClick; handler && tapped->button->interactable) {
                handler();
            }
        } else if (tapped->toggle) {
            Flip(*tapped);
        }
    }
    if (auto observer = onTapped; observer && !dragged) {
        observer();
    }
}

void Pointer::Wheel(Vec2 point, float notches) {
    Element* view = NearestScroll(ElementAt(point));
    if (view && view->ScrollRange() > 0) {
        float& position = view->scroll->position;
        // With a scroll range of 600, one notch moves the position by 120 / 600 = 0.2. The test
        // above keeps the range from being 0 here.
        position = std::clamp(position + notches * WheelStep / view->ScrollRange(), 0.0f, 1.0f);
    }
}

void Pointer::Cancel() {
    hovered = {};
    pressed = {};
    scrolled = {};
    dragging = false;
}

Element* Pointer::ElementAt(Vec2 point) const {
    return TopmostAt(root, {}, point);
}

Element* Pointer::ControlAt(Vec2 point) const {
    return NearestControl(ElementAt(point));
}

// The order of the tests is the ranking: disabled beats all, pressed beats selected, and selected
// beats highlighted. A pressed button looks normal while the pointer is off it.
ButtonState Pointer::StateOf(const Element& button) const {
    if (button.button && !button.button->interactable) {
        return ButtonState::Disabled;
    }
    if (pressed.Get() == &button) {
        return hovered.Get() == &button ? ButtonState::Pressed : ButtonState::Normal;
    }
    if (selected.Get() == &button) {
        return ButtonState::Selected;
    }
    return hovered.Get() == &button ? ButtonState::Highlighted : ButtonState::Normal;
}

void Pointer::Drag(Vec2 point) {
    if (pressed && pressed->slider) {
        Element& slider = *pressed;
        // The point is taken into the slider's own space, so that a turned or scaled slider still
        // follows the pointer along its length.
        const Transform transform = slider.CanvasTransform();
        const Vec2 local = transform.HasArea() ? transform.Inverse().Apply(point) : point;
        const Rect& box = slider.Bounds();
        const float value = box.Width() > 0 ? std::clamp((local.x - box.min.x) / box.Width(), 0.0f, 1.0f) : 0;
        if (value != slider.slider->value) {
            slider.slider->value = value;
            // The handler is copied and called last, since it may destroy the slider; nothing
            // touches `slider` after it.
            if (auto handler = slider.slider->onValueChanged) {
                handler(value);
            }
        }
        return;
    }
    if (scrolled && scrolled->ScrollRange() > 0) {
        float& position = scrolled->scroll->position;
        // Content follows the pointer: moving up by 60 in a range of 600 lowers the position by
        // 0.1, which shifts the content 60 upward.
        position = std::clamp(position - (point.y - lastPoint.y) / scrolled->ScrollRange(), 0.0f, 1.0f);
    }
}

}  // namespace zuvazoved::engine
