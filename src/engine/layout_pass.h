#pragma once

#include <vector>

#include "engine/element.h"

namespace zuvazoved::engine {

class Typesetter;

/// Gives every active element of a tree its bounds: by its placement, or by the layout group of its parent.
class LayoutPass {
public:
    explicit LayoutPass(Typesetter& textMeasure);

    /// `root` takes `rect`, and everything active below it is placed inside.
    void Run(Element& root, const Rect& rect);

    /// What the element asks for, within its minimum and maximum.
    float PreferredWidth(const Element& element);
    float PreferredHeight(Element& element, float width);

private:
    struct Line {
        std::vector<Element*> members;
        std::vector<float> lengths;
        float total = 0;
    };

    void PlaceChildren(Element& parent);
    void PlaceByAnchors(Element& child, const Element& parent);
    void PlaceScrollContent(Element& view);
    void PlaceColumn(Element& group);
    void PlaceRow(Element& group);
    void PlaceGrid(Element& group);

    float MeasureHeight(Element& element, float width);
    float GroupWidth(const Element& group);
    float GroupHeight(Element& group, float width);

    /// The children that the group places, with their lengths along its axis inside `room`.
    Line ColumnLine(Element& group, float innerWidth, float room);
    Line RowLine(Element& group, float room);
    void ShareRoom(Line& line, float room, float spacing);

    struct GridShape {
        int columns = 1;
        float cellWidth = 0;
        std::vector<float> rowHeights;
    };
    GridShape ShapeGrid(Element& group, float innerWidth);

    Typesetter& typesetter;
    unsigned pass;
};

}  // namespace zuvazoved::engine
