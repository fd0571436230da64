#pragma once

#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/element.h"
#include "engine/templates/template_values.h"

namespace zuvazoved::engine {

/// A faulty value or tag. The reader adds the file and the line.
class TemplateFault : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What a tag makes, and so which attributes it takes.
enum class TagKind { Node, Image, Text, Column, Row, Grid, Button, Toggle, Slider, Scroll };

std::optional<TagKind> FindTagKind(std::string_view tag);

/// Whether any tag takes the attribute.
bool IsKnownAttribute(std::string_view attribute);

using SpriteLookup = std::function<const Sprite*(std::string_view name)>;

/// Gives one element the attributes of its tag, its styles and its overrides, in that order.
/// The placement comes last, since it is made of several attributes together.
class AttributeWriter {
public:
    AttributeWriter(Element& target, TagKind tagKind, const ColorNames& colorNames, SpriteLookup sprites);

    /// The defaults of the tag.
    void Begin();

    /// False when the tag has no use for the attribute. Throws `TemplateFault` for a faulty value.
    bool Write(std::string_view attribute, std::string_view value);

    /// Sets the placement.
    void Finish();

private:
    struct Axis {
        std::optional<std::string> size;
        float shift = 0;
    };

    bool WriteCommon(std::string_view attribute, std::string_view value);
    bool WriteLayout(std::string_view attribute, std::string_view value);
    bool WriteImage(std::string_view attribute, std::string_view value);
    bool WriteText(std::string_view attribute, std::string_view value);
    bool WriteControl(std::string_view attribute, std::string_view value);
    void FinishAxis(const Axis& axis, int index, float fraction, float low, float high);

    Image& EnsureImage();
    Color ParseColor(std::string_view value) const;
    std::optional<Color> ParseOptionalColor(std::string_view value) const;

    Element& element;
    TagKind kind;
    const ColorNames& colors;
    SpriteLookup findSprite;
    Axis width;
    Axis height;
    Alignment at = Alignment::MiddleCenter;
    Insets inset;
    std::optional<float> borderWidth;
    bool flexWritten = false;
    std::optional<Vec2> anchorMin, anchorMax, offsetMin, offsetMax;
};

}  // namespace zuvazoved::engine
