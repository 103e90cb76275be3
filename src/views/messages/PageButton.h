#pragma once

#include "platform/display/Sprite.h"
#include "views/Namespace.h"

namespace views {

/// A round button that floats over a thread's rows: a disc that darkens them, round an arrow that lightens them. The
/// two are separate objects, for the owner to add.
class PageButton : public Object {
public:
    /// The sign of the y that the arrow points to.
    enum Direction : int { UP = -1, DOWN = 1 };

    void construct(Direction direction);

    Ref<Sprite> arrow() const { return _arrow; }
    Ref<Sprite> disc() const { return _disc; }

    /// Stands above or below that point.
    void placeAround(Point centre);
    void visible(bool value);
    void pressed(bool value);

    bool isTargetOf(const Event& press) const;

private:
    void traceArrow(Graphics& graphics) const;

    Direction _direction = UP;
    Ref<Sprite> _arrow;
    Ref<Sprite> _disc;
};

}  // namespace views
