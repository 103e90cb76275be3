#pragma once

#include "platform/display/Sprite.h"

#include <functional>

namespace platform {

/// Finds what lies under a point, by real shape. Points are in the frame of the object that is asked about.
class HitTest {
public:
    /// Whether the object, or something visible in it, draws at the point.
    static bool touches(const DisplayObject& object, Point point);

    /// The target of a press, or null when nothing inside the container takes it.
    static InteractiveObject* target(Sprite& container, Point point);

    /// Calls `visit` for the object and each visible thing in it that draws at the point, from the front.
    static void eachDrawingAt(DisplayObject& object, Point point, const std::function<void(DisplayObject&)>& visit);

private:
    struct Hit {
        bool touched = false;
        InteractiveObject* target = nullptr;
    };

    static Hit find(InteractiveObject& object, Point point);
    static bool passesClips(const DisplayObject& object, Point point);
    static bool fills(const DisplayObject& mask, Point point);

    /// The children whose bounds hold the point, from front to back, each with the point in its own frame.
    static std::vector<std::pair<DisplayObject*, Point>> childrenAt(const DisplayObject& object, Point point);
    static bool isPainted(const DisplayObject& object) { return object._visible && !object.isMask(); }
};

}  // namespace platform
