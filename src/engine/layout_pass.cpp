/*
 * Places a tree of elements from the root down: an element's bounds are set before those of its
 * children, because every placement reads the parent's bounds. Sizes are asked for the other way,
 * from the children up, with a width settled before the height that depends on it. ColumnLine,
 * RowLine and ShapeGrid serve both measuring and placing, so a group is laid out by the same
 * arithmetic with which it measured itself. Measured heights are kept on the elements under the
 * number of the pass, which makes repeated questions cheap.
 */
#include "engine/layout_pass.h"

#include <algorithm>
#include <cmath>

#include "engine/text/typesetter.h"

namespace zuvazoved::engine {

namespace {

/// Each pass has its own number, so that sizes remembered by an earlier pass are never taken for new ones.
unsigned nextPass = 0;

// Measuring and placing both choose children by this test. If they chose differently, the counts
// of gaps and rows would no longer match what is placed.
bool IsPlacedByGroup(const Element& child) {
    return child.active && !child.sizing.ignoreLayout;
}

// A width has a lower limit only; heights have both limits.
float ClampWidth(const Element& element, float width) {
    return std::max(width, element.sizing.minWidth);
}

// The minimum is applied last and so wins over a smaller maximum: a height of 50 with maximum 40
// and minimum 60 becomes 60.
float ClampHeight(const Element& element, float height) {
    return std::max(std::min(height, element.sizing.maxHeight), element.sizing.minHeight);
}

/// The width of a child of a column: its own, or all that the column has.
float CrossWidth(const Element& child, float innerWidth) {
    return ClampWidth(child, child.sizing.preferredWidth.value_or(innerWidth));
}

// A child of a row without a height of its own is stretched to the row, within its limits: in a
// row 100 high, a child with a maximum of 80 gets 80.
float CrossHeight(const Element& child, float innerHeight) {
    return ClampHeight(child, child.sizing.preferredHeight.value_or(innerHeight));
}

// The y axis points upward, so the bottom padding is added to the minimum corner and the top
// padding is taken from the maximum corner.
Rect Inner(const Element& group) {
    const Insets& padding = group.layout->padding;
    return {group.Bounds().min + Vec2{padding.left, padding.bottom},
            group.Bounds().max - Vec2{padding.right, padding.top}};
}

}  // namespace

// One object is one pass. Heights it has remembered stay in force for as long as it is used, so
// after a change to texts or sizes a new object is needed to measure again.
LayoutPass::LayoutPass(Typesetter& textMeasure) : typesetter(textMeasure), pass(++nextPass) {}

// The root takes the rectangle as given; its own placement, sizing and active flag are not
// consulted.
void LayoutPass::Run(Element& root, const Rect& rect) {
    root.bounds = rect;
    PlaceChildren(root);
}

// The first source that exists decides: the element's own preferred width, then its layout group,
// then its text, and otherwise 0. The minimum is applied to whichever it was. Unlike heights,
// widths are not remembered, so each call walks down the groups again.
float LayoutPass::PreferredWidth(const Element& element) {
    const Sizing& sizing = element.sizing;
    float width = 0;
    if (sizing.preferredWidth) {
        width = *sizing.preferredWidth;
    } else if (element.layout) {
        width = GroupWidth(element);
    } else if (element.text) {
        width = typesetter.Measure(element.text->value, *element.text, 0).x;
    }
    return ClampWidth(element, width);
}

// Keeps one height per element, valid for this pass and this exact width. Nested groups ask for
// the same height when they measure and again when they place, and without the memory each level
// would repeat the work of those below. A question with another width replaces the remembered
// answer.
float LayoutPass::PreferredHeight(Element& element, float width) {
    if (element.wantedInPass != pass || element.wantedForWidth != width) {
        element.wantedHeight = ClampHeight(element, MeasureHeight(element, width));
        element.wantedForWidth = width;
        element.wantedInPass = pass;
    }
    return element.wantedHeight;
}

// Returns the height before limits, which PreferredHeight then applies. Callers go through
// PreferredHeight, or the limits and the remembered value are bypassed.
float LayoutPass::MeasureHeight(Element& element, float width) {
    if (element.sizing.preferredHeight) {
        return *element.sizing.preferredHeight;
    }
    if (element.layout) {
        return GroupHeight(element, width);
    }
    // A scroll view without a height or layout of its own asks for the height of its first child,
    // which is its content.
    if (element.scroll && !element.children.empty()) {
        return PreferredHeight(*element.children.front(), width);
    }
    if (element.text) {
        return typesetter.Measure(element.text->value, *element.text, width).y;
    }
    return 0;
}

// A row adds up the widths of its children, a column takes the widest. With children of 50 and 70,
// a spacing of 5 and a padding of 10 on both sides, a row asks for 50 + 70 + 5 + 20 = 145 and a
// column for 70 + 20 = 90.
float LayoutPass::GroupWidth(const Element& group) {
    const LayoutGroup& layout = *group.layout;
    float content = 0;
    int count = 0;
    for (const auto& child : group.children) {
        if (IsPlacedByGroup(*child)) {
            const float width = PreferredWidth(*child);
            content = layout.kind == LayoutKind::Row ? content + width : std::max(content, width);
            ++count;
        }
    }
    if (layout.kind == LayoutKind::Row && count > 1) {
        content += layout.spacing.x * static_cast<float>(count - 1);
    }
    // A grid replaces the width gathered above. It counts no more columns than it has children: 4
    // columns of 100 with spacing 10 and 3 children ask for 3 * 100 + 2 * 10 = 320. Unless both
    // the cell width and the column count are given, only the padding is asked for.
    if (layout.kind == LayoutKind::Grid) {
        const int columns = std::max(1, std::min(layout.columns, count));
        content = layout.cellSize.x > 0 && layout.columns > 0 ? layout.cellSize.x * static_cast<float>(columns) +
                                                                    layout.spacing.x * static_cast<float>(columns - 1)
                                                              : 0;
    }
    return content + layout.padding.left + layout.padding.right;
}

float LayoutPass::GroupHeight(Element& group, float width) {
    const LayoutGroup& layout = *group.layout;
    const float innerWidth = std::max(0.0f, width - layout.padding.left - layout.padding.right);
    float content = 0;
    // A room of 0 tells ShareRoom that there is nothing to hand out, so flexible children count
    // with their own heights.
    if (layout.kind == LayoutKind::Column) {
        content = ColumnLine(group, innerWidth, 0).total;
    } else if (layout.kind == LayoutKind::Row) {
        // The row is shared out at its real width first, since the height of a child can depend on
        // the width it ends up with.
        Line line = RowLine(group, innerWidth);
        for (std::size_t index = 0; index < line.members.size(); ++index) {
            Element& child = *line.members[index];
            const float height =
                child.sizing.preferredHeight ? CrossHeight(child, 0) : PreferredHeight(child, line.lengths[index]);
            content = std::max(content, height);
        }
    } else {
        const GridShape shape = ShapeGrid(group, innerWidth);
        for (const float height : shape.rowHeights) {
            content += height;
        }
        if (shape.rowHeights.size() > 1) {
            content += layout.spacing.y * static_cast<float>(shape.rowHeights.size() - 1);
        }
    }
    return content + layout.padding.top + layout.padding.bottom;
}

// Heights are measured at the width that PlaceColumn will give the child, which comes from the
// same CrossWidth call. `members` and `lengths` run in parallel, one entry per placed child.
LayoutPass::Line LayoutPass::ColumnLine(Element& group, float innerWidth, float room) {
    Line line;
    for (const auto& child : group.children) {
        if (IsPlacedByGroup(*child)) {
            line.members.push_back(child.get());
            line.lengths.push_back(PreferredHeight(*child, CrossWidth(*child, innerWidth)));
        }
    }
    ShareRoom(line, room, group.layout->spacing.y);
    return line;
}

LayoutPass::Line LayoutPass::RowLine(Element& group, float room) {
    Line line;
    for (const auto& child : group.children) {
        if (IsPlacedByGroup(*child)) {
            line.members.push_back(child.get());
            line.lengths.push_back(PreferredWidth(*child));
        }
    }
    ShareRoom(line, room, group.layout->spacing.x);
    return line;
}

// Takes the gaps and the fixed lengths off the room and splits the rest in proportion to flex.
// With room 300, spacing 10, one fixed child of 80 and two with flex 1 and 3, the fixed part is 20
// + 80 = 100, the remaining 200 splits into 50 and 150, and the total is 300. If the fixed part
// already exceeds the room, flexible children shrink to 0.
void LayoutPass::ShareRoom(Line& line, float room, float spacing) {
    float fixed = line.members.size() > 1 ? spacing * static_cast<float>(line.members.size() - 1) : 0;
    float flexTotal = 0;
    for (std::size_t index = 0; index < line.members.size(); ++index) {
        const float flex = line.members[index]->sizing.flex;
        flexTotal += flex;
        fixed += flex > 0 ? 0 : line.lengths[index];
    }
    // Without room to share, as when a group measures itself, a flexible child asks for its own size.
    const float left = std::max(0.0f, room - fixed);
    line.total = fixed;
    for (std::size_t index = 0; index < line.members.size(); ++index) {
        const Element& member = *line.members[index];
        if (member.sizing.flex > 0) {
            if (room > 0) {
                line.lengths[index] = left * member.sizing.flex / flexTotal;
            }
            line.total += line.lengths[index];
        }
    }
}

// A given column count wins; otherwise as many cells of the given width are fitted as will go in;
// with neither there is one column.
LayoutPass::GridShape LayoutPass::ShapeGrid(Element& group, float innerWidth) {
    const LayoutGroup& layout = *group.layout;
    GridShape shape;
    if (layout.columns > 0) {
        shape.columns = layout.columns;
    } else if (layout.cellSize.x > 0) {
        // One spacing is added to the width because the last column has no gap after it: an inner
        // width of 320 with cells of 100 and spacing 10 gives 330 / 110 = 3 columns. Even a grid
        // narrower than one cell keeps one column, which the divisions by `columns` rely on.
        shape.columns = std::max(
            1, static_cast<int>(std::floor((innerWidth + layout.spacing.x) / (layout.cellSize.x + layout.spacing.x))));
    }
    const float gaps = layout.spacing.x * static_cast<float>(shape.columns - 1);
    // Without a cell width the columns share the space between the gaps: 4 columns in 430 with
    // spacing 10 are (430 - 30) / 4 = 100 wide.
    shape.cellWidth = layout.cellSize.x > 0 ? layout.cellSize.x
                                            : std::max(0.0f, (innerWidth - gaps) / static_cast<float>(shape.columns));
    int placed = 0;
    for (const auto& child : group.children) {
        if (!IsPlacedByGroup(*child)) {
            continue;
        }
        // The first child of each row opens its entry. A given cell height is final; otherwise the
        // entry grows to the tallest child of the row.
        if (placed++ % shape.columns == 0) {
            shape.rowHeights.push_back(layout.cellSize.y);
        }
        if (layout.cellSize.y <= 0) {
            float& tallest = shape.rowHeights.back();
            tallest = std::max(tallest, PreferredHeight(*child, shape.cellWidth));
        }
    }
    return shape;
}

// All children that the group or scroll view governs get their bounds first, and only then does
// the loop go down into each child, whose own children depend on those bounds. A layout group
// takes precedence over a scroll view on the same element.
void LayoutPass::PlaceChildren(Element& parent) {
    if (parent.layout) {
        switch (parent.layout->kind) {
            case LayoutKind::Column:
                PlaceColumn(parent);
                break;
            case LayoutKind::Row:
                PlaceRow(parent);
                break;
            case LayoutKind::Grid:
                PlaceGrid(parent);
                break;
        }
    } else if (parent.scroll) {
        PlaceScrollContent(parent);
    }
    // The index is needed because only the first child of a scroll view is its content; the
    // others, such as ones laid over it, are placed by their anchors.
    for (std::size_t index = 0; index < parent.children.size(); ++index) {
        Element& child = *parent.children[index];
        if (!child.active) {
            continue;
        }
        const bool placedAlready = (parent.layout && !child.sizing.ignoreLayout) || (parent.scroll && index == 0);
        if (!placedAlready) {
            PlaceByAnchors(child, parent);
        }
        PlaceChildren(child);
    }
}

void LayoutPass::PlaceByAnchors(Element& child, const Element& parent) {
    // Works on a copy, so that the slider's value moves the child without altering its stored
    // placement.
    Placement placement = child.placement;
    // The two names are part of the contract with the slider. At value 0.3 the right anchor of
    // "Fill" goes to 0.3, while "Handle" gets both horizontal anchors there and so moves as a
    // whole.
    if (parent.slider && (child.name == "Fill" || child.name == "Handle")) {
        const float value = std::clamp(parent.slider->value, 0.0f, 1.0f);
        placement.anchorMax.x = value;
        if (child.name == "Handle") {
            placement.anchorMin.x = value;
        }
    }
    const Rect& area = parent.bounds;
    Rect rect{area.At(placement.anchorMin) + placement.offsetMin, area.At(placement.anchorMax) + placement.offsetMax};
    // Fitting keeps the pivot point where the anchors put it: a span from 100 to 200 with pivot
    // 0.5 and a wanted width of 40 becomes 130 to 170. Width is fitted before height, because the
    // height is measured at the final width.
    if (child.sizing.fitWidth) {
        const float pivot = rect.min.x + rect.Width() * placement.pivot.x;
        const float width = PreferredWidth(child);
        rect.min.x = pivot - width * placement.pivot.x;
        rect.max.x = rect.min.x + width;
    }
    if (child.sizing.fitHeight) {
        const float pivot = rect.min.y + rect.Height() * placement.pivot.y;
        const float height = PreferredHeight(child, rect.Width());
        rect.min.y = pivot - height * placement.pivot.y;
        rect.max.y = rect.min.y + height;
    }
    child.bounds = rect;
}

void LayoutPass::PlaceScrollContent(Element& view) {
    if (view.children.empty() || !view.children.front()->active) {
        return;
    }
    Element& content = *view.children.front();
    const Rect& port = view.bounds;
    float width = port.Width();
    float height = PreferredHeight(content, width);
    // Content taller than the port gives up the gutter on its right. It is then measured again,
    // since text in a narrower space may need more lines.
    if (height > port.Height() && width > ScrollView::Gutter) {
        width -= ScrollView::Gutter;
        height = PreferredHeight(content, width);
    }
    // Position 1 shows the top of the content and 0 its bottom. With a port 400 high and content
    // of 1000 the range is 600, so position 0.5 lifts the top of the content 300 above the port.
    const float range = std::max(0.0f, height - port.Height());
    const float top = port.max.y + (1 - std::clamp(view.scroll->position, 0.0f, 1.0f)) * range;
    content.bounds = {{port.min.x, top - height}, {port.min.x + width, top}};
}

void LayoutPass::PlaceColumn(Element& group) {
    const Rect inner = Inner(group);
    const Vec2 align = ToFraction(group.layout->alignment);
    const Line line = ColumnLine(group, inner.Width(), inner.Height());
    // Spare height is put above the children according to the alignment: 200 inside, a total of
    // 120 and a fraction of 0.5 start the column 40 below the top. A column that is too tall
    // starts at the top and runs out at the bottom.
    float top = inner.max.y - std::max(0.0f, inner.Height() - line.total) * (1 - align.y);
    for (std::size_t index = 0; index < line.members.size(); ++index) {
        Element& child = *line.members[index];
        const float width = CrossWidth(child, inner.Width());
        const float left = inner.min.x + (inner.Width() - width) * align.x;
        child.bounds = {{left, top - line.lengths[index]}, {left + width, top}};
        top -= line.lengths[index] + group.layout->spacing.y;
    }
}

void LayoutPass::PlaceRow(Element& group) {
    const Rect inner = Inner(group);
    const Vec2 align = ToFraction(group.layout->alignment);
    const Line line = RowLine(group, inner.Width());
    // Works as in a column, but from the left; a row that is too wide runs out on the right.
    float left = inner.min.x + std::max(0.0f, inner.Width() - line.total) * align.x;
    for (std::size_t index = 0; index < line.members.size(); ++index) {
        Element& child = *line.members[index];
        const float height = CrossHeight(child, inner.Height());
        const float bottom = inner.min.y + (inner.Height() - height) * align.y;
        child.bounds = {{left, bottom}, {left + line.lengths[index], bottom + height}};
        left += line.lengths[index] + group.layout->spacing.x;
    }
}

// Fills cells from left to right and from top to bottom. A child gets its whole cell, whatever
// size it prefers; only the row height may depend on it.
void LayoutPass::PlaceGrid(Element& group) {
    const LayoutGroup& layout = *group.layout;
    const Rect inner = Inner(group);
    const Vec2 align = ToFraction(layout.alignment);
    const GridShape shape = ShapeGrid(group, inner.Width());
    const float width =
        shape.cellWidth * static_cast<float>(shape.columns) + layout.spacing.x * static_cast<float>(shape.columns - 1);
    // The maximum with 1 keeps the unsigned subtraction from wrapping round when the grid has no
    // rows.
    float height = layout.spacing.y * static_cast<float>(std::max<std::size_t>(1, shape.rowHeights.size()) - 1);
    for (const float rowHeight : shape.rowHeights) {
        height += rowHeight;
    }
    const float left = inner.min.x + std::max(0.0f, inner.Width() - width) * align.x;
    float top = inner.max.y - std::max(0.0f, inner.Height() - height) * (1 - align.y);
    int placed = 0;
    for (const auto& child : group.children) {
        if (!IsPlacedByGroup(*child)) {
            continue;
        }
        const int column = placed % shape.columns;
        // This index stays in range only because ShapeGrid skipped the same children and counted
        // in the same order.
        const float rowHeight = shape.rowHeights[static_cast<std::size_t>(placed / shape.columns)];
        const float x = left + (shape.cellWidth + layout.spacing.x) * static_cast<float>(column);
        child->bounds = {{x, top - rowHeight}, {x + shape.cellWidth, top}};
        // The top moves down after the last column of a row, so the cells of one row share the
        // same top.
        if (++placed % shape.columns == 0) {
            top -= rowHeight + layout.spacing.y;
        }
    }
}

}  // namespace zuvazoved::engine
