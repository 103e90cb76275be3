#pragma once

#include <numbers>
#include <optional>

namespace base {

inline constexpr double PI = std::numbers::pi;

constexpr double toRadians(double degrees)
{
    return degrees * PI / 180;
}

constexpr double toDegrees(double radians)
{
    return radians * 180 / PI;
}

struct Point {
    double x = 0;
    double y = 0;

    double length() const;

    Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    Point operator*(double factor) const { return {x * factor, y * factor}; }
    bool operator==(const Point&) const = default;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    /// The rectangle with these opposite corners.
    static Rect between(Point one, Point other);

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Point topLeft() const { return {x, y}; }
    Point bottomRight() const { return {right(), bottom()}; }
    Point centre() const { return {x + width / 2, y + height / 2}; }

    /// Whether it covers no area.
    bool empty() const { return !(width > 0 && height > 0); }

    /// The left and top edges belong to the rectangle, the right and bottom ones do not.
    bool contains(Point point) const;
    bool intersects(const Rect& other) const;
    Rect intersected(const Rect& other) const;

    /// The smallest rectangle around both, also when one of them covers no area.
    Rect united(const Rect& other) const;
    Rect inflated(double dx, double dy) const { return {x - dx, y - dy, width + 2 * dx, height + 2 * dy}; }
    Rect translated(double dx, double dy) const { return {x + dx, y + dy, width, height}; }

    bool operator==(const Rect&) const = default;
};

/// An affine transform: (x, y) becomes (a x + c y + tx, b x + d y + ty). Each operation follows those before it.
struct Matrix {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    Matrix& translate(double dx, double dy);
    Matrix& scale(double sx, double sy);
    Matrix& rotate(double radians);
    Matrix& concat(const Matrix& after);

    /// None when the transform flattens the plane.
    std::optional<Matrix> inverted() const;

    Point map(Point point) const { return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty}; }

    /// The bounds of the mapped rectangle.
    Rect mapRect(const Rect& rect) const;

    bool operator==(const Matrix&) const = default;
};

}  // namespace base
