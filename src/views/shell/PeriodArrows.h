#pragma once

#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "views/Namespace.h"
#include "zorcomponents/core/PressTracker.h"

namespace views {

/// The two arrows beside a roster's status line, which step to the previous and to the next period.
class PeriodArrows : public Sprite {
public:
    /// The arrows report on the screen.
    void construct(Sprite* screen);

    /// An arrow that is not drawn takes no taps.
    void draw(bool back, bool forward);

    /// Where the view that they stand in begins, in their parent's frame: what of them lies above is cut off, and takes
    /// no taps, as the view cuts off what scrolls out of it.
    void viewTop(double y);

private:
    void drawArrow(double tipX, double baseX);
    void mouseDown();
    void mouseUp(const Event& release);

    Weak<Sprite> _screen;
    bool _back = false;
    bool _forward = false;
    PressTracker _press;
    Ref<Shape> _view;
};

}  // namespace views
