#pragma once

#include "platform/display/Sprite.h"

#include <QRect>

#include <vector>

namespace platform {

/// Works out which pixels the changes since the last update affect. A change only marks the way from its object up to
/// the stage; the tracker follows those marks down, and brings the objects' reach up to date as it clears them.
class DamageTracker {
public:
    /// A few rectangles within the screen that do not overlap.
    static std::vector<QRect> collect(const Sprite& stage, const QRect& screen);

    /// Readies an object for being painted elsewhere than on the stage.
    static void prepare(const DisplayObject& object);

    /// Where an object leaves paint, in its own frame.
    static Box reachOf(const DisplayObject& object);

    /// A mask in another branch of the display list can move without its owner being told, so owners are watched.
    static void watchMask(DisplayObject& owner, bool watched);

private:
    /// How a frame is shown on the screen. Without a clip nothing is recorded.
    struct View {
        Matrix matrix;
        Box clip;
    };

    static void noticeMovedMasks();
    static Box maskBounds(const DisplayObject& owner);
    static View inside(const DisplayObject& object, const View& outer);

    void update(const DisplayObject& object, const View& outer);
    Box updateContent(const DisplayObject& object, const View& view);
    void add(const Box& box, const View& view);

    QRect _screen;
    std::vector<QRect> _damage;
};

}  // namespace platform
