/*
 * Builds the transforms that carry points and boxes between an object, its parent and other
 * objects. A flat placement is a plain matrix; a tilt adds a perspective step in the parent's
 * frame. Longer routes multiply these steps up to a common ancestor and invert the way down.
 * Transforms apply from left to right, so the order of the factors matters throughout.
 */
#include "platform/display/private/Frames.h"

#include "platform/display/private/Extras.h"

#include <cmath>

namespace platform {

namespace {

/// How far the eye is from the screen: a field of view of 55 degrees over 500 units.
constexpr double FOCAL_LENGTH = 480.25;

/// Turns about the line y = `axisY` and projects, all in the parent's frame.
QTransform perspective(const Tilt& tilt, double axisY)
{
    const double radians = toRadians(tilt.degrees);
    const Point centre = tilt.vanishingPoint;
    // The last column makes the divisor 1 + (depth + y * sin) / FOCAL_LENGTH, with y counted from
    // the axis. At no tilt and a depth of 480.25 it is 2, which halves each distance from the
    // vanishing point.
    const QTransform turn(1, 0, 0, 0, std::cos(radians), std::sin(radians) / FOCAL_LENGTH, -centre.x, axisY - centre.y,
                          1 + tilt.depth / FOCAL_LENGTH);
    return QTransform::fromTranslate(0, -axisY) * turn * QTransform::fromTranslate(centre.x, centre.y);
}

}  // namespace

Matrix Frames::placement(const DisplayObject& object)
{
    if (!object._extras || !object._extras->scrollRect)
        return object.matrix();
    const Rect& shown = *object._extras->scrollRect;
    // The rectangle's corner goes to the local origin before the object's own matrix applies.
    return followedBy({.tx = -shown.x, .ty = -shown.y}, object.matrix());
}

QTransform Frames::projection(const DisplayObject& object)
{
    const QTransform flat = toTransform(placement(object));
    if (!isTilted(object))
        return flat;
    const Tilt& tilt = *object._extras->tilt;
    // The pivot line has to become y = 0 before the flat placement, as the turn is about the line
    // at the object's `_y`.
    return QTransform::fromTranslate(0, -tilt.pivotY) * flat * perspective(tilt, object._y);
}

Box Frames::toParent(const DisplayObject& object, const Box& local)
{
    return isTilted(object) ? mapBox(projection(object), local) : local.mapped(placement(object));
}

std::optional<Point> Frames::fromParent(const DisplayObject& object, Point point)
{
    bool invertible = false;
    const QTransform inverse = projection(object).inverted(&invertible);
    return invertible ? std::optional(mapPoint(inverse, point)) : std::nullopt;
}

QTransform Frames::between(const DisplayObject* from, const DisplayObject* to)
{
    QTransform up;
    QTransform down;
    int fromDepth = depthOf(from);
    int toDepth = depthOf(to);
    // The deeper side climbs, and `from` on a tie, so a null side, at depth 0, is never
    // dereferenced. Objects without a common ancestor meet at null.
    while (from != to) {
        if (fromDepth >= toDepth) {
            up *= projection(*from);
            from = from->_parent;
            --fromDepth;
        } else {
            down *= projection(*to);
            to = to->_parent;
            --toDepth;
        }
    }
    return up * down.inverted();
}

Matrix Frames::maskPlacement(const DisplayObject& owner)
{
    const DisplayObject& mask = *owner._extras->mask;
    // A mask without a parent is placed as if it shared its owner's parent. The owner must have a
    // mask.
    const QTransform map = mask._parent ? between(&mask, &owner) : projection(mask) * projection(owner).inverted();
    return {map.m11(), map.m12(), map.m21(), map.m22(), map.dx(), map.dy()};
}

bool Frames::isTilted(const DisplayObject& object)
{
    return object._extras && object._extras->tilt;
}

int Frames::depthOf(const DisplayObject* object)
{
    int depth = 0;
    for (; object; object = object->_parent)
        ++depth;
    return depth;
}

QTransform toTransform(const Matrix& matrix)
{
    return {matrix.a, matrix.b, matrix.c, matrix.d, matrix.tx, matrix.ty};
}

Point mapPoint(const QTransform& transform, Point point)
{
    const QPointF mapped = transform.map(QPointF(point.x, point.y));
    return {mapped.x(), mapped.y()};
}

Box mapBox(const QTransform& transform, const Box& box)
{
    // A box that does not exist stays so instead of becoming an empty one somewhere.
    return box.exists() ? toBox(transform.mapRect(toRectF(box))) : Box();
}

QRectF toRectF(const Box& box)
{
    return {box.left, box.top, box.width(), box.height()};
}

Box toBox(const QRectF& rect)
{
    return Box::of(Rect{rect.x(), rect.y(), rect.width(), rect.height()});
}

QPainterPath devicePath(const Box& box, const Matrix& toDevice)
{
    QPainterPath path;
    path.addRect(toRectF(box));
    return toTransform(toDevice).map(path);
}

double smallestScale(const Matrix& matrix)
{
    // The lengths of the mapped unit axes are compared: a = 3, b = 4, c = 0, d = 2 gives 5 and 2,
    // so 2 here and 5 in `largestScale`.
    return std::sqrt(std::min(matrix.a * matrix.a + matrix.b * matrix.b, matrix.c * matrix.c + matrix.d * matrix.d));
}

double largestScale(const Matrix& matrix)
{
    return std::sqrt(std::max(matrix.a * matrix.a + matrix.b * matrix.b, matrix.c * matrix.c + matrix.d * matrix.d));
}

}  // namespace platform
