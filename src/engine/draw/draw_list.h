#pragma once

#include <memory>
#include <variant>
#include <vector>

#include "engine/components.h"

namespace zuvazoved::engine {

class Element;
class Pointer;
class Typesetter;
struct ShapedText;

struct OutlineDraw {
    Outline outline;
    float radius = 0;

    bool operator==(const OutlineDraw&) const = default;
};

struct TextDraw {
    std::shared_ptr<const ShapedText> shaped;
    TextStyle style;

    bool operator==(const TextDraw&) const = default;
};

/// One thing to paint, in canvas units. It refers to no element, so it outlives the tree that it came from.
struct Draw {
    Rect box;
    Transform transform;
    Rect clip;
    float alpha = 1;
    std::variant<Image, OutlineDraw, TextDraw> content;

    bool operator==(const Draw&) const = default;
};

/// From back to front.
using DrawList = std::vector<Draw>;

/// Appends what a laid-out tree shows.
void ListDraws(const Element& root, const Pointer& pointer, Typesetter& typesetter, DrawList& draws);

}  // namespace zuvazoved::engine
