#pragma once

#include "widgets/scrollbars/ScrollBarStyle.h"

namespace widgets {

/// The part that is dragged: a rounded bar with five grip lines, which lights under the pointer and while pressed.
class ScrollBarSlider : public ScrollBarStyle {
public:
    static constexpr double LENGTH = 100;

    void construct(Sprite* screen, double xx, double yy);

    /// The drawn length, a whole number of pixels. Writing it redraws the slider at rest.
    double height() const { return _length; }
    void height(double value) override;

    void redraw(const Pair& fillstyle, const Pair& linestyle, Rgb mcolour);

    void mover();
    void mout();
    /// The pressed look until the next release anywhere; meanwhile the pointer entering and leaving change nothing.
    void mdown();
    void mup();

    void destructor() override;

private:
    double _length = LENGTH;
    bool _pressed = false;
};

}  // namespace widgets
