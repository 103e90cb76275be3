#include "base/Geometry.h"

#include <algorithm>
#include <cmath>

namespace base {

double Point::length() const
{
    return std::hypot(x, y);
}

Rect Rect::between(Point one, Point other)
{
    return {std::min(one.x, other.x), std::min(one.y, other.y), std::abs(one.x - other.x), std::abs(one.y - other.y)};
}

bool Rect::contains(Point point) const
{
    return point.x >= x && point.x < right() && point.y >= y && point.y < bottom();
}

bool Rect::intersects(const Rect& other) const
{
    return !intersected(other).empty();
}

Rect Rect::intersected(const Rect& other) const
{
    const double left = std::max(x, other.x);
    const double top = std::max(y, other.y);
    const Rect shared{left, top, std::min(right(), other.right()) - left, std::min(bottom(), other.bottom()) - top};
    return shared.empty() ? Rect() : shared;
}

Rect Rect::united(const Rect& other) const
{
    return between({std::min(x, other.x), std::min(y, other.y)},
                   {std::max(right(), other.right()), std::max(bottom(), other.bottom())});
}

Matrix& Matrix::translate(double dx, double dy)
{
    tx += dx;
    ty += dy;
    return *this;
}

Matrix& Matrix::scale(double sx, double sy)
{
    return concat({sx, 0, 0, sy, 0, 0});
}

Matrix& Matrix::rotate(double radians)
{
    const double cosine = std::cos(radians);
    const double sine = std::sin(radians);
    return concat({cosine, sine, -sine, cosine, 0, 0});
}

Matrix& Matrix::concat(const Matrix& after)
{
    const Point origin = after.map({tx, ty});
    return *this = {a * after.a + b * after.c,
                    a * after.b + b * after.d,
                    c * after.a + d * after.c,
                    c * after.b + d * after.d,
                    origin.x,
                    origin.y};
}

std::optional<Matrix> Matrix::inverted() const
{
    const double determinant = a * d - b * c;
    if (!std::isnormal(determinant))
        return {};
    return Matrix{d / determinant,
                  -b / determinant,
                  -c / determinant,
                  a / determinant,
                  (c * ty - d * tx) / determinant,
                  (b * tx - a * ty) / determinant};
}

Rect Matrix::mapRect(const Rect& rect) const
{
    // Sizes are mapped apart from positions, so that moving an object never changes its size by a rounding error.
    const Point corner = map(rect.topLeft());
    const Point across{a * rect.width, b * rect.width};
    const Point down{c * rect.height, d * rect.height};
    return {corner.x + std::min(across.x, 0.0) + std::min(down.x, 0.0),
            corner.y + std::min(across.y, 0.0) + std::min(down.y, 0.0), std::abs(across.x) + std::abs(down.x),
            std::abs(across.y) + std::abs(down.y)};
}

}  // namespace base
