#pragma once

#include "platform/display/DisplayObject.h"

#include <QPainterPath>
#include <QTransform>

namespace platform {

/// Conversions between the frames of display objects.
class Frames {
public:
    /// From the object's frame to its parent's: its matrix after the shift of a scroll rectangle. A tilt is left out.
    static Matrix placement(const DisplayObject& object);

    /// The same with the tilt.
    static QTransform projection(const DisplayObject& object);

    static Box toParent(const DisplayObject& object, const Box& local);

    /// None when the object is flattened.
    static std::optional<Point> fromParent(const DisplayObject& object, Point point);

    /// From one object's frame to another's (null: the stage's), by way of their nearest common ancestor.
    static QTransform between(const DisplayObject* from, const DisplayObject* to);

    /// From the frame of an object's mask to its own.
    static Matrix maskPlacement(const DisplayObject& owner);

private:
    static bool isTilted(const DisplayObject& object);
    static int depthOf(const DisplayObject* object);
};

QTransform toTransform(const Matrix& matrix);
Point mapPoint(const QTransform& transform, Point point);
Box mapBox(const QTransform& transform, const Box& box);
QRectF toRectF(const Box& box);
Box toBox(const QRectF& rect);
QPainterPath devicePath(const Box& box, const Matrix& toDevice);

/// `first`, and then `second`.
inline Matrix followedBy(Matrix first, const Matrix& second)
{
    return first.concat(second);
}

/// By how much the axes are stretched, at least and at most.
double smallestScale(const Matrix& matrix);
double largestScale(const Matrix& matrix);

}  // namespace platform
