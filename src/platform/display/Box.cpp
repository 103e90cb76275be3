/*
 * Converts between rectangles and edge bounds, and intersects and maps them. A result whose edges
 * are reversed or not numbers becomes the absent default box, so callers need to test only
 * `exists`.
 */
#include "platform/display/Box.h"

#include <algorithm>

namespace platform {

Box Box::of(const Rect& rect)
{
    const double farX = rect.right();
    const double farY = rect.bottom();
    // A negative size is turned round: x 10 with width -4 gives edges 6 and 10.
    const Box box{std::min(farX, rect.x), std::min(farY, rect.y), std::max(farX, rect.x), std::max(farY, rect.y)};
    return box.exists() ? box : Box();
}

std::optional<Rect> Box::rect() const
{
    if (!exists())
        return {};
    return Rect{left, top, right - left, bottom - top};
}

Box Box::intersected(const Box& other) const
{
    const Box box{std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                  std::min(bottom, other.bottom)};
    return box.exists() ? box : Box();
}

Box Box::mapped(const Matrix& matrix) const
{
    if (!exists())
        return {};
    Box box;
    box.add(at(matrix.map({left, top})));
    box.add(at(matrix.map({right, bottom})));
    // Without turning or skewing, two opposite corners give the bounds. Otherwise any of the four
    // may lie outermost.
    if (matrix.b != 0 || matrix.c != 0) {
        box.add(at(matrix.map({right, top})));
        box.add(at(matrix.map({left, bottom})));
    }
    return box.exists() ? box : Box();
}

}  // namespace platform
