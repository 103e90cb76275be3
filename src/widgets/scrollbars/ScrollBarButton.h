#pragma once

#include "widgets/scrollbars/ScrollBarStyle.h"

namespace widgets {

/// An end button with its arrow. A button made `up` is drawn mirrored, upwards from its origin, so its arrow points
/// down; either way its rounded corner lies next to the track.
class ScrollBarButton : public ScrollBarStyle {
public:
    void construct(Sprite* screen, double xx, double yy, bool up = false);

    bool up() const { return _up; }
    const Ref<Sprite>& arrow() const { return _arrow; }

    void redraw(const Pair& fillstyle, const Pair& linestyle);

    /// Entering with the pointer held counts as a press.
    void mover();
    void mout();
    void mdown();
    void mup();

    void destructor() override;

private:
    bool _up = false;
    Ref<Sprite> _arrow;
};

}  // namespace widgets
