/*
 * Writes values into template elements. A name is resolved with FindDescendant, then TextOn or
 * ImageOn moves on to the element that carries the component, and a null at either step skips the
 * write. The text, sprite and colour setters also activate that carrier, so setting a value shows
 * it. The bar functions clamp their ratio and caption through SetPrefabText.
 */
#include "ui/binding/fill.h"

#include <algorithm>

#include "content/palette.h"
#include "ui/binding/lookup.h"

namespace zuvazoved::ui {

namespace {

Element* TextOn(Element* element) {
    return element ? element->FindWith(&engine::ElementProperties::text) : nullptr;
}

Element* ImageOn(Element* element) {
    return element ? element->FindWith(&engine::ElementProperties::image) : nullptr;
}

}  // namespace

Element* SetPrefabText(const Element* scope, std::string_view name, std::optional<std::string_view> value,
                       OptionalColor color) {
    return SetTextComponent(FindDescendant(scope, name), value, color);
}

Element* SetTextComponent(Element* target, std::optional<std::string_view> value, OptionalColor color) {
    Element* carrier = TextOn(target);
    if (!carrier) {
        return nullptr;
    }
    carrier->active = true;
    engine::Text& text = *carrier->text;
    text.rich = true;
    // An absent value empties the text, whereas an absent colour leaves the old one.
    text.value = value.value_or("");
    if (color) {
        text.color = *color;
    }
    return carrier;
}

void SetPrefabImageSprite(const Element* scope, std::string_view name, const engine::Sprite* sprite) {
    // Returning here also leaves the active flag alone, so a hidden image stays hidden.
    if (!sprite) {
        return;
    }
    if (Element* carrier = ImageOn(FindDescendant(scope, name))) {
        carrier->active = true;
        carrier->image->sprite = sprite;
    }
}

void SetPrefabImageColor(const Element* scope, std::string_view name, Color color) {
    if (Element* carrier = ImageOn(FindDescendant(scope, name))) {
        carrier->active = true;
        carrier->image->color = color;
    }
}

void SetPrefabObjectActive(const Element* scope, std::string_view name, bool active) {
    if (Element* element = FindDescendant(scope, name)) {
        element->active = active;
    }
}

void BindPrefabStatusBarByIndex(const Element* scope, int index, float ratio, std::string_view value) {
    const std::vector<Element*> frames = FindDescendantsByName(scope, "BarFrame");
    // The frames are collected anew on each call. With three of them, 0 to 2 are served, and -1 or
    // 3 changes nothing.
    if (index >= 0 && index < static_cast<int>(frames.size())) {
        BindPrefabStatusBarFrame(frames[static_cast<std::size_t>(index)], ratio, value);
    }
}

void BindPrefabStatusBarFrame(Element* frame, float ratio, std::string_view value) {
    if (!frame) {
        return;
    }
    const float filled = std::clamp(ratio, 0.0f, 1.0f);
    if (Element* fill = FindDirectChild(frame, "BarFill")) {
        // An image that already has a fill amount is filled through it. Otherwise the anchors do
        // the work: a ratio of 0.25 ends the rect a quarter of the way across the frame. The
        // offsets are zeroed because a margin left from the template would make the width differ
        // from the ratio.
        if (fill->image && fill->image->fillAmount) {
            fill->image->fillAmount = filled;
        } else {
            engine::Placement& placement = fill->placement;
            placement.anchorMin = {0, 0};
            placement.anchorMax = {filled, 1};
            placement.offsetMin = placement.offsetMax = {0, 0};
        }
    }
    SetPrefabText(frame, "BarValue", value, palette::textMain);
}

void BindPrefabFillStatusBar(const Element* scope, std::string_view fillName, std::string_view textName, float ratio,
                             std::string_view value) {
    if (Element* fill = FindDescendant(scope, fillName); fill && fill->image) {
        // Unlike in BindPrefabStatusBarFrame, the amount is set without asking whether there was
        // one, and only an image on the fill element itself counts.
        fill->image->fillAmount = std::clamp(ratio, 0.0f, 1.0f);
    }
    SetPrefabText(scope, textName, value, palette::textMain);
}

void RebuildPrefabLayout(Element* target) {
    if (target && target->IsActiveInHierarchy()) {
        target->RebuildLayout();
    }
}

void ClearChildren(Element& parent) {
    parent.DestroyChildren();
}

}  // namespace zuvazoved::ui
