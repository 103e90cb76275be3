#pragma once

#include "platform/display/Sprite.h"
#include "platform/display/private/Canvas.h"

#include <QPainterPath>

namespace platform {

/// Walks the display list and paints what reaches into a canvas's clip. The objects' reach must be up to date; the
/// `DamageTracker` sees to that.
class Renderer {
public:
    /// Paints an object where it lies in the canvas's frame.
    static void paintChild(const DisplayObject& object, const Canvas& outer);

    /// Paints an object whose own frame is the canvas's.
    static void paintInPlace(const DisplayObject& object, Canvas canvas);

    /// The one rectangle that a mask consists of, if it does. Text, a bitmap and a scroll rectangle count as one.
    static std::optional<Box> maskRectangle(const DisplayObject& mask);

private:
    static void paintTilted(const DisplayObject& object, Canvas outer);
    static void paintMasked(const DisplayObject& object, Canvas& canvas);
    static void paintWithEffects(const DisplayObject& object, Canvas& canvas);
    static void paintScrolled(const DisplayObject& object, Canvas& canvas);
    static void paintContent(const DisplayObject& object, Canvas& canvas);

    static void collectMask(const DisplayObject& mask, const Matrix& toDevice, const QRect& clip,
                            std::vector<QPainterPath>& paths);
};

}  // namespace platform
