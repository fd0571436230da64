#pragma once

#include <algorithm>

namespace zuvazoved::engine {

struct Vec2 {
    float x = 0;
    float y = 0;

    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float factor) { return {a.x * factor, a.y * factor}; }

    bool operator==(const Vec2&) const = default;
};

/// The screen in canvas units. Its origin is the bottom left corner, and y runs upward.
constexpr Vec2 CanvasSize{1080, 2340};

struct Rect {
    Vec2 min;
    Vec2 max;

    constexpr float Width() const { return max.x - min.x; }
    constexpr float Height() const { return max.y - min.y; }
    constexpr Vec2 Size() const { return max - min; }
    constexpr bool IsEmpty() const { return Width() <= 0 || Height() <= 0; }

    /// The point at these fractions of the width and the height.
    constexpr Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
    constexpr Vec2 Center() const { return At({0.5f, 0.5f}); }

    constexpr bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }

    constexpr Rect Intersection(const Rect& other) const {
        return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
                {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
    }

    bool operator==(const Rect&) const = default;
};

constexpr Rect CanvasRect{{}, CanvasSize};

struct Insets {
    float top = 0;
    float right = 0;
    float bottom = 0;
    float left = 0;
};

/// An affine map, given by where it takes the two axes and the origin.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    /// Scales, then turns anticlockwise, leaving `center` where it is.
    static Transform Around(Vec2 center, Vec2 scale, float degrees);

    constexpr Vec2 Apply(Vec2 point) const { return xAxis * point.x + yAxis * point.y + origin; }

    /// The smallest upright rectangle around the mapped one.
    Rect Apply(const Rect& rect) const;

    /// This map followed by `outer`.
    Transform Then(const Transform& outer) const;

    /// False when it flattens everything to a line or a point, so that it has no inverse.
    bool HasArea() const;
    Transform Inverse() const;

    constexpr bool IsUpright() const { return xAxis.y == 0 && yAxis.x == 0; }

    /// The factor by which lengths grow, averaged over the two axes.
    float Magnification() const;

    bool operator==(const Transform&) const = default;
};

enum class Alignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

/// The aligned point as fractions of a rectangle: (0, 1) for the upper left.
constexpr Vec2 ToFraction(Alignment alignment) {
    const int column = static_cast<int>(alignment) % 3;
    const int row = static_cast<int>(alignment) / 3;
    return {0.5f * column, 1 - 0.5f * row};
}

}  // namespace zuvazoved::engine
