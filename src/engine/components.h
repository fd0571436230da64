#pragma once

#include <functional>
#include <limits>
#include <optional>
#include <string>

#include "base/color.h"
#include "engine/geometry.h"

// What an element can carry. All of it is plain data: write a field, and the next frame shows it.
namespace zuvazoved::engine {

struct Sprite;

/// Where an element lies in its parent. A layout group on the parent overrides it.
struct Placement {
    /// Fractions of the parent's rectangle.
    Vec2 anchorMin{0, 0};
    Vec2 anchorMax{1, 1};
    /// Units from the anchored corners.
    Vec2 offsetMin;
    Vec2 offsetMax;
    /// The point that stays put when the element is resized, scaled or turned.
    Vec2 pivot{0.5f, 0.5f};
    Vec2 scale{1, 1};
    /// Degrees, anticlockwise.
    float rotation = 0;

    /// The pivot's distance from the anchors.
    Vec2 AnchoredPosition() const { return offsetMin + SizeDelta() * pivot; }
    void SetAnchoredPosition(Vec2 position) { Set(position, SizeDelta()); }

    /// The size beyond the distance between the anchors.
    Vec2 SizeDelta() const { return offsetMax - offsetMin; }
    void SetSizeDelta(Vec2 size) { Set(AnchoredPosition(), size); }

    void Set(Vec2 anchoredPosition, Vec2 sizeDelta) {
        offsetMin = anchoredPosition - sizeDelta * pivot;
        offsetMax = offsetMin + sizeDelta;
    }
};

/// The size that an element asks for. Without a preferred size it asks for that of its text or its laid-out children.
struct Sizing {
    std::optional<float> preferredWidth;
    std::optional<float> preferredHeight;
    float minWidth = 0;
    float minHeight = 0;
    float maxHeight = std::numeric_limits<float>::infinity();
    /// Above 0: its share of the room that the other children of a row or column leave.
    float flex = 0;
    /// The size fitter: take the size asked for, whatever the anchors say.
    bool fitWidth = false;
    bool fitHeight = false;
    /// Keep the own placement inside a layout group.
    bool ignoreLayout = false;
};

enum class LayoutKind { Column, Row, Grid };

/// Places the active children. In a column or row they fill the other axis unless they prefer a size on it.
struct LayoutGroup {
    LayoutKind kind = LayoutKind::Column;
    Insets padding;
    Vec2 spacing;
    Alignment alignment = Alignment::UpperLeft;
    /// Grid only. A width of 0 shares the row equally; a height of 0 follows the tallest child of each row.
    Vec2 cellSize;
    /// Grid only. 0 takes as many as fit.
    int columns = 0;
};

struct TextStyle {
    float size = 36;
    Color color;
    Alignment alignment = Alignment::MiddleLeft;
    bool bold = false;
    /// Whether colour tags are interpreted.
    bool rich = true;
    /// When off, a line that is too long ends in an ellipsis. Wrapped text that is too tall spills out.
    bool wrap = true;
    /// Above 0: the text shrinks as far as this size to stay inside its box.
    float minSize = 0;
    /// The height of a line, as a multiple of the size.
    float lineSpacing = 1.3f;
    std::optional<Color> strokeColor;
    float strokeWidth = 3;
    std::optional<Color> shadowColor;

    bool operator==(const TextStyle&) const = default;
};

/// Never takes a tap.
struct Text : TextStyle {
    std::string value;
};

enum class SpriteFit { Contain, Cover, Stretch };

/// A sprite multiplied by the colour, or without one a rounded box. It blocks taps even when transparent.
struct Image {
    Color color;
    const Sprite* sprite = nullptr;
    SpriteFit fit = SpriteFit::Contain;
    float radius = 0;
    /// The colour at the bottom edge.
    std::optional<Color> gradient;
    /// How much darker the bottom edge is, 0 to 1: a gradient that follows the colour.
    float shade = 0;
    /// Set on an image of the filled type: the part of its width that shows, from the left.
    std::optional<float> fillAmount;

    bool operator==(const Image&) const = default;
};

/// A line along the inside of the element's edge. It follows the image's rounding and is at least a pixel wide.
struct Outline {
    Color color;
    float width = 2;

    bool operator==(const Outline&) const = default;
};

/// A state's colour stands in for that of the button's image. An absent one is derived from the image's colour.
struct ButtonColors {
    std::optional<Color> normal;
    std::optional<Color> highlighted;
    std::optional<Color> pressed;
    std::optional<Color> selected;
    std::optional<Color> disabled;
};

/// Red, green and blue moved by `amount`, within their range.
Color Brightened(Color color, int amount);

/// Every handler of a control may destroy that control, or the whole page.
struct Button {
    bool interactable = true;
    ButtonColors colors;
    /// Without a disabled colour, a disabled button fades to this, children and all.
    float disabledAlpha = 0.45f;
    std::function<void()> onClick;
};

/// A tap flips it. Writing `isOn` notifies nobody.
struct Toggle {
    bool isOn = false;
    std::function<void(bool isOn)> onValueChanged;
};

/// Runs from 0 to 1, and moves its children "Fill" and "Handle" to match. Writing `value` notifies nobody.
struct Slider {
    float value = 0;
    std::function<void(float value)> onValueChanged;
};

/// Clips, and scrolls its first child, which is as tall as it asks to be. Content taller than the view leaves a gutter
/// on the right for the bar, so that the bar never lies over the borders of its rows.
struct ScrollView {
    static constexpr float BarWidth = 8;
    static constexpr float BarMargin = 4;
    static constexpr float Gutter = BarWidth + 2 * BarMargin;

    /// 1 shows the top and 0 the bottom. It can be set before the content is laid out.
    float position = 1;
    Color barColor{255, 255, 255, 70};
};

}  // namespace zuvazoved::engine
