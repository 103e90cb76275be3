/*
 * Describes bounds by four edges, with reversed infinite edges for an absent box. Boxes can
 * therefore be gathered by adding them to a default one, with no special case for the first, and a
 * lone point still exists although it covers no area.
 */
#pragma once

#include "base/Geometry.h"
#include "platform/Namespace.h"

#include <limits>
#include <optional>

namespace platform {

/// Bounds by their edges. Unlike a `Rect` they can be absent, which differs from covering no area.
struct Box {
    static constexpr double FAR = std::numeric_limits<double>::infinity();

    // Reversed on purpose: the first finite box added replaces all four edges.
    double left = FAR;
    double top = FAR;
    double right = -FAR;
    double bottom = -FAR;

    static Box of(const Rect& rect);
    static Box of(const std::optional<Rect>& rect) { return rect ? of(*rect) : Box(); }
    static Box at(Point point) { return {point.x, point.y, point.x, point.y}; }
    static Box everything() { return {-FAR, -FAR, FAR, FAR}; }

    bool exists() const { return left <= right && top <= bottom; }
    double width() const { return exists() ? right - left : 0; }
    double height() const { return exists() ? bottom - top : 0; }
    std::optional<Rect> rect() const;

    /// Boxes that only share an edge touch too.
    bool touches(const Box& other) const
    {
        return left <= other.right && other.left <= right && top <= other.bottom && other.top <= bottom;
    }

    void add(const Box& other)
    {
        // Adding an absent box changes nothing, and an edge that is not a number compares false,
        // so the present edge stays.
        left = other.left < left ? other.left : left;
        top = other.top < top ? other.top : top;
        right = other.right > right ? other.right : right;
        bottom = other.bottom > bottom ? other.bottom : bottom;
    }

    Box intersected(const Box& other) const;
    // A finite margin leaves an absent box absent. A negative one may reverse the edges: 0 to 4
    // with margin -3 becomes 3 to 1, which no longer exists.
    Box inflated(double margin) const { return {left - margin, top - margin, right + margin, bottom + margin}; }
    Box mapped(const Matrix& matrix) const;
};

}  // namespace platform
