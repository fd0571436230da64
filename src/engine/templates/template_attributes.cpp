/*
 * Turns the attribute texts of a tag into the fields of an `Element`. `Begin` creates what the tag
 * stands for, `Write` takes one attribute at a time and offers it to one group after another until
 * a group accepts it, and `Finish` works out the placement. Call them in that order: `Write`
 * relies on the text or layout that `Begin` made. Most values reach the element at once, but
 * sizes, shifts, insets, anchors, offsets and the border width are kept in the writer until
 * `Finish`, so their order among themselves does not matter.
 */
#include "engine/templates/template_attributes.h"

#include <array>
#include <utility>

#include <fmt/core.h>

#include "base/text.h"
#include "engine/templates/template_values.h"

namespace zuvazoved::engine {

namespace {

constexpr std::array<std::pair<std::string_view, TagKind>, 10> Tags{{
    {"Node", TagKind::Node},
    {"Image", TagKind::Image},
    {"Text", TagKind::Text},
    {"Column", TagKind::Column},
    {"Row", TagKind::Row},
    {"Grid", TagKind::Grid},
    {"Button", TagKind::Button},
    {"Toggle", TagKind::Toggle},
    {"Slider", TagKind::Slider},
    {"Scroll", TagKind::Scroll},
}};

// The attributes that some tag takes, whether or not a given tag does; `Write` decides that. A new
// attribute needs an entry here as well as a branch in one of the writing methods, or a style that
// uses it is refused. The array size must match the list: too small does not compile, and too
// large leaves empty names at the end that match an empty attribute.
constexpr std::array<std::string_view, 62> Attributes{
    // The reader's own.
    "name", "style", "repeat", "first",
    // Every element.
    "active", "alpha", "mask", "taps", "toggleGroup", "layout", "inset", "width", "height", "at", "x", "y", "scale",
    "rotation", "anchorMin", "anchorMax", "offsetMin", "offsetMax", "pivot", "flex", "minWidth", "minHeight",
    "maxHeight", "ignoreLayout", "border", "borderWidth",
    // Layout groups.
    "padding", "spacing", "align", "columns", "cell",
    // Images.
    "color", "radius", "gradient", "shade", "sprite", "fit", "fill",
    // Texts.
    "text", "size", "bold", "lineSpacing", "rich", "wrap", "minSize", "stroke", "strokeWidth", "shadow",
    // Controls.
    "interactable", "highlightedColor", "pressedColor", "selectedColor", "disabledColor", "disabledAlpha", "on",
    "value", "barColor", "hitMargin"};

}  // namespace

// Compares exactly, so the case of the letters counts, and gives nothing for an unknown tag.
std::optional<TagKind> FindTagKind(std::string_view tag) {
    for (const auto& [tagName, kind] : Tags) {
        if (tagName == tag) {
            return kind;
        }
    }
    return std::nullopt;
}

bool IsKnownAttribute(std::string_view attribute) {
    return std::find(Attributes.begin(), Attributes.end(), attribute) != Attributes.end();
}

// The element and the color names are held by reference and must outlive the writer.
AttributeWriter::AttributeWriter(Element& target, TagKind tagKind, const ColorNames& colorNames, SpriteLookup sprites)
    : element(target), kind(tagKind), colors(colorNames), findSprite(std::move(sprites)) {}

void AttributeWriter::Begin() {
    switch (kind) {
        case TagKind::Node:
            break;
        case TagKind::Image:
            element.image.emplace();
            break;
        case TagKind::Text:
            element.text.emplace();
            break;
        case TagKind::Column:
            element.layout = LayoutGroup{.kind = LayoutKind::Column};
            break;
        case TagKind::Row:
            // Rows start out with their content centered vertically. `WriteCommon` repeats this
            // choice for the attribute `layout`, so change both together.
            element.layout = LayoutGroup{.kind = LayoutKind::Row, .alignment = Alignment::MiddleLeft};
            break;
        case TagKind::Grid:
            element.layout = LayoutGroup{.kind = LayoutKind::Grid};
            break;
        case TagKind::Button:
            element.button.emplace();
            break;
        case TagKind::Toggle:
            element.toggle.emplace();
            break;
        case TagKind::Slider:
            element.slider.emplace();
            break;
        case TagKind::Scroll:
            element.scroll.emplace();
            element.mask = true;
            // Only a default: `Finish` takes it back when the tag has a height and no `flex` was
            // written.
            element.sizing.flex = 1;
            break;
    }
}

// The order settles attributes with two meanings. On a text tag `color` and `align` belong to the
// text, and image, layout and control attributes are refused there; on other tags `color` paints
// the image and `align` places the children. Layout attributes need a layout that already exists,
// so on a plain node `layout` must be written before `spacing`.
bool AttributeWriter::Write(std::string_view attribute, std::string_view value) {
    if (WriteCommon(attribute, value)) {
        return true;
    }
    if (kind == TagKind::Text) {
        return WriteText(attribute, value);
    }
    return WriteImage(attribute, value) || (element.layout && WriteLayout(attribute, value)) ||
           WriteControl(attribute, value);
}

bool AttributeWriter::WriteCommon(std::string_view attribute, std::string_view value) {
    Sizing& sizing = element.sizing;
    Placement& placement = element.placement;
    if (attribute == "name") {
        element.name = value;
    } else if (attribute == "active") {
        element.active = Flag(value);
    } else if (attribute == "alpha") {
        element.alpha = Fraction(value);
    } else if (attribute == "mask") {
        element.mask = Flag(value);
    } else if (attribute == "taps") {
        element.takesTaps = Flag(value);
    } else if (attribute == "toggleGroup") {
        element.toggleGroup = Flag(value);
    } else if (attribute == "layout") {
        const LayoutKind layoutKind = value == "column" ? LayoutKind::Column
                                      : value == "row"  ? LayoutKind::Row
                                      : value == "grid"
                                          ? LayoutKind::Grid
                                          : throw TemplateFault(fmt::format("'{}' is not a layout", value));
        // Replaces the whole group, so padding, spacing or columns written earlier, by a style for
        // instance, go back to their defaults.
        element.layout =
            LayoutGroup{.kind = layoutKind,
                        .alignment = layoutKind == LayoutKind::Row ? Alignment::MiddleLeft : Alignment::UpperLeft};
    } else if (attribute == "inset") {
        inset = Edges(value);
    } else if (attribute == "width" || attribute == "height") {
        // The text is kept because a size may be the word "fit" as well as a number. `Number` is
        // called here only for its check, so that a faulty size is reported with the attribute it
        // came from and not later in `Finish`.
        if (value != "fit") {
            Number(value);
        }
        (attribute == "width" ? width : height).size = std::string(value);
    } else if (attribute == "at") {
        at = ParseAlignment(value);
    } else if (attribute == "x" || attribute == "y") {
        (attribute == "x" ? width : height).shift = Number(value);
    } else if (attribute == "scale") {
        placement.scale = Pair(value);
    } else if (attribute == "rotation") {
        placement.rotation = Number(value);
    } else if (attribute == "anchorMin" || attribute == "anchorMax" || attribute == "offsetMin" ||
               attribute == "offsetMax") {
        (attribute == "anchorMin"   ? anchorMin
         : attribute == "anchorMax" ? anchorMax
         : attribute == "offsetMin" ? offsetMin
                                    : offsetMax) = Pair(value);
    } else if (attribute == "pivot") {
        placement.pivot = Pair(value);
    } else if (attribute == "flex") {
        sizing.flex = Number(value);
        // Lets `Finish` tell a written value from the default that `Begin` gives to a scroll, even
        // when both are 1.
        flexWritten = true;
    } else if (attribute == "minWidth") {
        sizing.minWidth = Number(value);
    } else if (attribute == "minHeight") {
        sizing.minHeight = Number(value);
    } else if (attribute == "maxHeight") {
        sizing.maxHeight = Number(value);
    } else if (attribute == "ignoreLayout") {
        sizing.ignoreLayout = Flag(value);
    } else if (attribute == "border") {
        const std::optional<Color> color = ParseOptionalColor(value);
        // Each color makes a new outline with the default width, and "none" removes it. The width
        // therefore waits in `borderWidth` until `Finish`, and the two attributes may come in
        // either order.
        element.outline = color ? std::optional(Outline{*color}) : std::nullopt;
    } else if (attribute == "borderWidth") {
        borderWidth = Number(value);
    } else {
        return false;
    }
    return true;
}

// Requires `element.layout` to be set, which `Write` checks before calling.
bool AttributeWriter::WriteLayout(std::string_view attribute, std::string_view value) {
    LayoutGroup& layout = *element.layout;
    if (attribute == "padding") {
        layout.padding = Edges(value);
    } else if (attribute == "spacing") {
        layout.spacing = Pair(value);
    } else if (attribute == "align") {
        layout.alignment = ParseAlignment(value);
    } else if (attribute == "columns") {
        layout.columns = PositiveWhole(value);
    } else if (attribute == "cell") {
        const std::vector<float> cell = Numbers(value, {2});
        layout.cellSize = {cell[0], cell[1]};
    } else {
        return false;
    }
    return true;
}

// Any of these attributes gives the element an image if it has none, so a node with just a
// `radius` gets one too. The value is read first in each branch.
bool AttributeWriter::WriteImage(std::string_view attribute, std::string_view value) {
    if (attribute == "color") {
        // Outside image tags, "none" removes the image together with its sprite, radius and other
        // settings, which is how an override undoes the background of a style. An image attribute
        // that follows starts again from the defaults. On an image tag the word goes to
        // `ParseColor` like any other value.
        if (value == "none" && kind != TagKind::Image) {
            element.image.reset();
        } else {
            EnsureImage().color = ParseColor(value);
        }
    } else if (attribute == "sprite") {
        const Sprite* sprite = findSprite(value);
        if (!sprite) {
            throw TemplateFault(fmt::format("there is no sprite '{}'", value));
        }
        EnsureImage().sprite = sprite;
    } else if (attribute == "radius") {
        EnsureImage().radius = Number(value);
    } else if (attribute == "gradient") {
        EnsureImage().gradient = ParseOptionalColor(value);
    } else if (attribute == "shade") {
        EnsureImage().shade = Fraction(value);
    } else if (attribute == "fit") {
        EnsureImage().fit = value == "contain"   ? SpriteFit::Contain
                            : value == "cover"   ? SpriteFit::Cover
                            : value == "stretch" ? SpriteFit::Stretch
                                                 : throw TemplateFault(fmt::format("'{}' is not a fit", value));
    } else if (attribute == "fill") {
        EnsureImage().fillAmount = Fraction(value);
    } else {
        return false;
    }
    return true;
}

bool AttributeWriter::WriteText(std::string_view attribute, std::string_view value) {
    Text& text = *element.text;
    if (attribute == "text") {
        // Turns a backslash followed by the letter n into a line break. XML turns a real line
        // break inside an attribute into a space, so templates have to spell it out.
        text.value = ReplaceAll(value, "\\n", "\n");
    } else if (attribute == "size") {
        text.size = Number(value);
    } else if (attribute == "color") {
        text.color = ParseColor(value);
    } else if (attribute == "align") {
        text.alignment = ParseAlignment(value);
    } else if (attribute == "bold") {
        text.bold = Flag(value);
    } else if (attribute == "lineSpacing") {
        text.lineSpacing = Number(value);
    } else if (attribute == "rich") {
        text.rich = Flag(value);
    } else if (attribute == "wrap") {
        text.wrap = Flag(value);
    } else if (attribute == "minSize") {
        text.minSize = Number(value);
    } else if (attribute == "stroke") {
        text.strokeColor = ParseOptionalColor(value);
    } else if (attribute == "strokeWidth") {
        text.strokeWidth = Number(value);
    } else if (attribute == "shadow") {
        text.shadowColor = ParseOptionalColor(value);
    } else {
        return false;
    }
    return true;
}

bool AttributeWriter::WriteControl(std::string_view attribute, std::string_view value) {
    // Comes first because three kinds of control share this attribute, and the button branch below
    // refuses whatever it does not know.
    if (attribute == "hitMargin" && (element.button || element.toggle || element.slider)) {
        element.hitMargin = Edges(value);
        return true;
    }
    if (element.button) {
        Button& button = *element.button;
        ButtonColors& states = button.colors;
        if (attribute == "interactable") {
            button.interactable = Flag(value);
        } else if (attribute == "highlightedColor") {
            states.highlighted = ParseOptionalColor(value);
        } else if (attribute == "pressedColor") {
            states.pressed = ParseOptionalColor(value);
        } else if (attribute == "selectedColor") {
            states.selected = ParseOptionalColor(value);
        } else if (attribute == "disabledColor") {
            states.disabled = ParseOptionalColor(value);
        } else if (attribute == "disabledAlpha") {
            button.disabledAlpha = Fraction(value);
        } else {
            return false;
        }
        return true;
    }
    if (element.toggle && attribute == "on") {
        element.toggle->isOn = Flag(value);
    } else if (element.slider && attribute == "value") {
        element.slider->value = Fraction(value);
    } else if (element.scroll && attribute == "barColor") {
        element.scroll->barColor = ParseColor(value);
    } else {
        return false;
    }
    return true;
}

// Combines the values that were held back. The two axes are worked out first, and anchors and
// offsets that were written explicitly then replace the result, each as a whole pair: `offsetMin`
// sets both x and y, even if only one of them was meant to differ from what `width` or `inset`
// gave.
void AttributeWriter::Finish() {
    const Vec2 fraction = ToFraction(at);
    FinishAxis(width, 0, fraction.x, inset.left, inset.right);
    // The vertical axis points up, so the bottom inset is the low side and the top inset the high
    // one.
    FinishAxis(height, 1, fraction.y, inset.bottom, inset.top);
    Placement& placement = element.placement;
    placement.anchorMin = anchorMin.value_or(placement.anchorMin);
    placement.anchorMax = anchorMax.value_or(placement.anchorMax);
    placement.offsetMin = offsetMin.value_or(placement.offsetMin);
    placement.offsetMax = offsetMax.value_or(placement.offsetMax);
    if (element.outline && borderWidth) {
        // A width without a border color is ignored, as there is no outline to give it to.
        element.outline->width = *borderWidth;
    }
    // A scroll normally takes the free space. One with a height, "fit" included, keeps to that
    // height unless `flex` was written as well.
    if (kind == TagKind::Scroll && height.size && !flexWritten) {
        element.sizing.flex = 0;
    }
}

// Places one axis, x for index 0 and y for index 1. `fraction` is the position along the parent,
// from 0 at the left or bottom to 1 at the right or top, and `low` and `high` are the insets at
// those two ends.
void AttributeWriter::FinishAxis(const Axis& axis, int index, float fraction, float low, float high) {
    Placement& placement = element.placement;
    const auto component = [index](Vec2& vector) -> float& { return index == 0 ? vector.x : vector.y; };
    // Without a size the element stretches with its parent. Insets of 10 and 20 and a shift of 5
    // give offsets of 15 and -15: each side moves inwards by its inset, and then both move by the
    // shift.
    if (!axis.size) {
        component(placement.anchorMin) = 0;
        component(placement.anchorMax) = 1;
        component(placement.offsetMin) = low + axis.shift;
        component(placement.offsetMax) = axis.shift - high;
        return;
    }
    float size = 0;
    // The size stays 0 here, so both offsets meet at one point, and the real size is left to
    // whoever reads the fit flag.
    if (*axis.size == "fit") {
        (index == 0 ? element.sizing.fitWidth : element.sizing.fitHeight) = true;
    } else {
        size = Number(*axis.size);
        (index == 0 ? element.sizing.preferredWidth : element.sizing.preferredHeight) = size;
    }
    // An inset counts only at the edge the element is attached to, and is negative at the high
    // edge, where inwards means down or left. An element in between ignores both insets.
    const float margin = fraction == 0 ? low : fraction == 1 ? -high : 0;
    // With both anchors on one point the size no longer depends on the parent.
    component(placement.anchorMin) = component(placement.anchorMax) = component(placement.pivot) = fraction;
    // The part of the size below the anchor is `size * fraction`. With size 100, fraction 1, a
    // high inset of 8 and no shift, the margin is -8 and the offsets are -108 and -8. With
    // fraction 0.5 and no shift they are -50 and 50.
    component(placement.offsetMin) = margin + axis.shift - size * fraction;
    component(placement.offsetMax) = component(placement.offsetMin) + size;
}

// Keeps an existing image, so that attributes written one after another add up.
Image& AttributeWriter::EnsureImage() {
    if (!element.image) {
        element.image.emplace();
    }
    return *element.image;
}

Color AttributeWriter::ParseColor(std::string_view value) const {
    return ParseColorValue(value, colors);
}

// "none" is caught before the color names are consulted, so a color declared under that name
// cannot be used here.
std::optional<Color> AttributeWriter::ParseOptionalColor(std::string_view value) const {
    return value == "none" ? std::nullopt : std::optional(ParseColor(value));
}

}  // namespace zuvazoved::engine
