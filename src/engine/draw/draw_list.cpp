/*
 * Walks a laid-out tree depth first and appends a draw for each image, outline, text and scroll
 * bar that shows. On the way down from the root the transforms combine, the clips shrink and the
 * alphas multiply. An element's own draws come before those of its children, so the order of the
 * list is the order of painting. Bounds must be up to date, since nothing is laid out here.
 */
#include "engine/draw/draw_list.h"

#include <algorithm>

#include "engine/element.h"
#include "engine/pointer.h"
#include "engine/text/typesetter.h"

namespace zuvazoved::engine {

namespace {

constexpr int StateStep = 18;
constexpr float BarWidth = ScrollView::BarWidth;
constexpr float BarMargin = ScrollView::BarMargin;
constexpr float ShortestBar = 40;

// The derived colours start from the button's normal colour, if it has one, and not the image's: a
// normal channel of 100 gives 118 highlighted and 82 pressed.
Color StateColor(const Button& button, Color imageColor, ButtonState state) {
    const ButtonColors& colors = button.colors;
    const Color normal = colors.normal.value_or(imageColor);
    switch (state) {
        case ButtonState::Normal:
            return normal;
        case ButtonState::Highlighted:
            return colors.highlighted.value_or(Brightened(normal, StateStep));
        case ButtonState::Pressed:
            return colors.pressed.value_or(Brightened(normal, -StateStep));
        case ButtonState::Selected:
            return colors.selected.value_or(Brightened(normal, StateStep));
        // Falls back to the normal colour because `Add` already fades a button that has no
        // disabled colour.
        case ButtonState::Disabled:
            return colors.disabled.value_or(normal);
    }
    return normal;
}

/// The thumb that tells how far a scroll view has moved.
Rect ScrollBar(const Element& view) {
    const Rect& port = view.Bounds();
    const float content = view.Children().front()->Bounds().Height();
    // The thumb takes the share of the view that the view takes of the content: 400 over 1000
    // gives 160, while 400 over 8000 would give 20 and is raised to 40.
    const float length = std::max(ShortestBar, port.Height() * port.Height() / content);
    // At position 0 a thumb of 160 in a view of 400 starts 240 below the top, so it ends at the
    // bottom edge.
    const float top = port.max.y - (1 - std::clamp(view.scroll->position, 0.0f, 1.0f)) * (port.Height() - length);
    const float right = port.max.x - BarMargin;
    return {{right - BarWidth, top - length}, {right, top}};
}

struct Lister {
    const Pointer& pointer;
    Typesetter& typesetter;
    DrawList& draws;

    void Add(const Element& element, const Transform& parentTransform, Rect clip, float alpha) {
        if (!element.active) {
            return;
        }
        alpha *= element.alpha;
        const Button* button = element.button ? &*element.button : nullptr;
        if (button && !button->interactable && !button->colors.disabled) {
            alpha *= button->disabledAlpha;
        }
        if (alpha <= 0) {
            return;
        }
        const Placement& placement = element.placement;
        const bool turned = placement.scale != Vec2{1, 1} || placement.rotation != 0;
        const Transform transform = turned ? element.LocalTransform().Then(parentTransform) : parentTransform;
        const Rect& box = element.Bounds();
        const Rect shown = turned || parentTransform != Transform{} ? transform.Apply(box) : box;
        if (element.mask) {
            // The clip stays an upright rectangle, so a turned mask clips to the rectangle around
            // it.
            clip = clip.Intersection(shown);
            if (clip.IsEmpty()) {
                return;
            }
        }
        if (!shown.Intersection(clip).IsEmpty()) {
            AddOwn(element, transform, clip, alpha, button);
        }
        // Children are visited even when the element itself is out of sight, as they may reach
        // beyond its box.
        for (const auto& child : element.Children()) {
            Add(*child, transform, clip, alpha);
        }
        // Comes after the children so that the bar lies over them. A range above 0 means that the
        // first child is taller than the view.
        if (element.scroll && !element.Children().empty() && element.ScrollRange() > 0) {
            draws.push_back({ScrollBar(element), transform, clip, alpha,
                             Image{.color = element.scroll->barColor, .radius = BarWidth / 2}});
        }
    }

    void AddOwn(const Element& element, const Transform& transform, const Rect& clip, float alpha,
                const Button* button) {
        const Rect& box = element.Bounds();
        if (element.image) {
            // A copy, so that the state's colour does not reach the element itself.
            Image image = *element.image;
            if (button) {
                image.color = StateColor(*button, image.color, pointer.StateOf(element));
            }
            draws.push_back({box, transform, clip, alpha, image});
        }
        if (element.outline) {
            const float radius = element.image ? element.image->radius : 0;
            draws.push_back({box, transform, clip, alpha, OutlineDraw{*element.outline, radius}});
        }
        if (element.text && !element.text->value.empty()) {
            const Text& text = *element.text;
            draws.push_back(
                {box, transform, clip, alpha, TextDraw{typesetter.Shape(text.value, text, box.Size()), text}});
        }
    }
};

}  // namespace

void ListDraws(const Element& root, const Pointer& pointer, Typesetter& typesetter, DrawList& draws) {
    Lister{pointer, typesetter, draws}.Add(root, {}, CanvasRect, 1);
}

}  // namespace zuvazoved::engine
