#pragma once

#include "base/Colour.h"
#include "base/Geometry.h"
#include "platform/Namespace.h"

#include <QColor>
#include <QPainter>

namespace platform {

/// What a display object paints itself on.
class Canvas {
public:
    /// The painter, set to the object's own frame, opacity and clip. Pen and brush are the caller's to set; whoever
    /// changes anything else restores it.
    QPainter& painter();

    /// The part of the object's own frame that is being painted; what lies outside may be skipped.
    Rect visibleRect() const;

    /// A colour as it is to be painted here.
    QColor colour(Rgb rgb, double alpha = 1) const;
};

}  // namespace platform
