/*
 * Supplies the plane geometry for layout and hit tests: vectors, sizes, upright rectangles and
 * affine maps, all small values in floats. Sizes turn fractions, such as the anchors, into points,
 * and transforms carry points and rectangles from one coordinate space to another.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

inline constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;

/// A point or a displacement; y is up.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr bool operator==(const Vec2&) const = default;

    float length() const { return std::hypot(x, y); }
    /// The same direction, no longer than `limit`.
    Vec2 limitedTo(float limit) const { return length() > limit ? *this * (limit / length()) : *this; }
};

/// Anchor points by name.
namespace anchor {
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
inline constexpr Vec2 kLeft{0, 0.5f}, kCentre{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
}  // namespace anchor

struct Size {
    float width = 0;
    float height = 0;

    // A fraction of (0, 0) is the bottom left and (1, 1) the top right: 200 by 100 at (0.5, 1)
    // gives (100, 100).
    constexpr Vec2 pointAt(Vec2 fraction) const { return {width * fraction.x, height * fraction.y}; }
    constexpr Vec2 centre() const { return pointAt(anchor::kCentre); }
    constexpr bool operator==(const Size&) const = default;
};

/// An upright rectangle. Its edges belong to it, so rectangles that touch intersect.
struct Rect {
    Vec2 origin;
    Size size;

    constexpr float minX() const { return origin.x; }
    constexpr float maxX() const { return origin.x + size.width; }
    constexpr float minY() const { return origin.y; }
    constexpr float maxY() const { return origin.y + size.height; }
    constexpr Vec2 centre() const { return origin + size.centre(); }

    // The point becomes a rectangle of no size, so a point on an edge counts as inside.
    constexpr bool contains(Vec2 point) const { return intersects({point, {}}); }
    constexpr bool intersects(const Rect& other) const {
        return minX() <= other.maxX() && other.minX() <= maxX() && minY() <= other.maxY() &&
               other.minY() <= maxY();
    }
};

/// An affine map: where the two unit axes and the origin end up.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    // Leaves the origin out, because a displacement has no position to move.
    constexpr Vec2 direction(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    constexpr Vec2 operator()(Vec2 point) const { return origin + direction(point); }
    /// `inner` first, then this.
    constexpr Transform operator*(const Transform& inner) const {
        // The axes are directions, but the inner origin is a point and so goes through the whole
        // map.
        return {direction(inner.xAxis), direction(inner.yAxis), (*this)(inner.origin)};
    }
    constexpr float determinant() const { return xAxis.x * yAxis.y - yAxis.x * xAxis.y; }

    // Needs a determinant other than 0, that is, axes that are not parallel. Scaling by 2 with
    // origin (4, 0) inverts to scaling by 0.5 with origin (-2, 0).
    constexpr Transform inverse() const {
        const float d = determinant();
        Transform result{Vec2{yAxis.y, -xAxis.y} / d, Vec2{-yAxis.x, xAxis.x} / d, {}};
        // Comes after the axes, since it sends the old origin through them.
        result.origin = -result.direction(origin);
        return result;
    }

    /// The smallest upright rectangle around the image of `rect`.
    constexpr Rect bounds(const Rect& rect) const {
        const Vec2 across = xAxis * rect.size.width;
        const Vec2 up = yAxis * rect.size.height;
        // The corners lie at 0, across, up and across + up from the mapped origin, so the extremes
        // of each axis can be summed apart. A quarter turn of a 2 by 1 rectangle has across (0, 2)
        // and up (-1, 0), which gives low (-1, 0), high (0, 2) and a size of 1 by 2.
        const Vec2 low{std::min(across.x, 0.f) + std::min(up.x, 0.f),
                       std::min(across.y, 0.f) + std::min(up.y, 0.f)};
        const Vec2 high{std::max(across.x, 0.f) + std::max(up.x, 0.f),
                        std::max(across.y, 0.f) + std::max(up.y, 0.f)};
        return {(*this)(rect.origin) + low, {high.x - low.x, high.y - low.y}};
    }
};

}  // namespace engine
