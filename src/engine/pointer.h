#pragma once

#include <functional>

#include "engine/element.h"

namespace zuvazoved::engine {

enum class ButtonState { Normal, Highlighted, Pressed, Selected, Disabled };

/// The mouse or the finger, in canvas units. Handlers run inside these calls.
class Pointer {
public:
    explicit Pointer(Element& treeRoot) : root(treeRoot) {}

    void Press(Vec2 point);
    void Move(Vec2 point);
    void Release(Vec2 point);

    /// Positive notches scroll toward the top.
    void Wheel(Vec2 point, float notches);

    /// The pointer is gone: a press ends without a click, and nothing is hovered.
    void Cancel();

    /// The topmost image or control at the point, as last laid out. Null when there is none.
    Element* ElementAt(Vec2 point) const;

    /// The button, toggle or slider, enabled or not, that a tap at the point goes to, as last laid out.
    Element* ControlAt(Vec2 point) const;

    ButtonState StateOf(const Element& button) const;

    /// Runs after every tap, wherever it lands and whether or not a control takes it, once what it did is done.
    /// A drag is no tap.
    std::function<void()> onTapped;

private:
    void Drag(Vec2 point);

    Element& root;
    ElementHandle hovered;
    ElementHandle pressed;
    ElementHandle selected;
    ElementHandle scrolled;
    Vec2 pressPoint;
    Vec2 lastPoint;
    bool dragging = false;
};

}  // namespace zuvazoved::engine
