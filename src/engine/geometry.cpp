/*
 * Builds, combines and inverts the affine maps that scale and turn elements. They work on the
 * three vectors of a map: a point's x and y weigh the two axes, and the origin is added last.
 */
#include "engine/geometry.h"

#include <cmath>
#include <numbers>

namespace zuvazoved::engine {

Transform Transform::Around(Vec2 center, Vec2 scale, float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const float cosine = degrees == 0 ? 1 : std::cos(radians);
    const float sine = degrees == 0 ? 0 : std::sin(radians);
    Transform turned;
    turned.xAxis = Vec2{cosine, sine} * scale.x;
    turned.yAxis = Vec2{-sine, cosine} * scale.y;
    // Chosen so that the center maps to itself: doubling x around 10 gives an origin of -10, and 2
    // * 10 - 10 is 10 again.
    turned.origin = center - turned.xAxis * center.x - turned.yAxis * center.y;
    return turned;
}

Rect Transform::Apply(const Rect& rect) const {
    const Vec2 corners[] = {Apply(rect.min), Apply(rect.max), Apply(Vec2{rect.min.x, rect.max.y}),
                            Apply(Vec2{rect.max.x, rect.min.y})};
    // Starts at a corner, since a rectangle starting at 0 would stretch to include that point.
    Rect around{corners[0], corners[0]};
    for (const Vec2 corner : corners) {
        around.min = {std::min(around.min.x, corner.x), std::min(around.min.y, corner.y)};
        around.max = {std::max(around.max.x, corner.x), std::max(around.max.y, corner.y)};
    }
    return around;
}

Transform Transform::Then(const Transform& outer) const {
    // Axes are directions, so the outer origin goes into the new origin alone.
    return {outer.xAxis * xAxis.x + outer.yAxis * xAxis.y, outer.xAxis * yAxis.x + outer.yAxis * yAxis.y,
            outer.Apply(origin)};
}

namespace {

float Determinant(const Transform& map) {
    return map.xAxis.x * map.yAxis.y - map.yAxis.x * map.xAxis.y;
}

}  // namespace

bool Transform::HasArea() const {
    return std::abs(Determinant(*this)) > 1e-12f;
}

Transform Transform::Inverse() const {
    // Needs a map for which `HasArea` holds, as a flat one has a determinant of 0.
    const float scale = 1 / Determinant(*this);
    Transform inverse;
    inverse.xAxis = Vec2{yAxis.y, -xAxis.y} * scale;
    inverse.yAxis = Vec2{-yAxis.x, xAxis.x} * scale;
    inverse.origin = Vec2{} - inverse.xAxis * origin.x - inverse.yAxis * origin.y;
    return inverse;
}

float Transform::Magnification() const {
    return (std::hypot(xAxis.x, xAxis.y) + std::hypot(yAxis.x, yAxis.y)) / 2;
}

}  // namespace zuvazoved::engine
