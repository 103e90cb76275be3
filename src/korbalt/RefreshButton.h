#pragma once

#include "korbalt/FilterButton.h"

namespace korbalt {

/// The tag `refresh`: a button with two arrows that chase each other round a ring.
class RefreshButton : public FilterButton {
protected:
    /// Half the height, and the left edge, of the band that cuts the ring into two arcs.
    static constexpr double GAP = 3;
    static constexpr double SIDE = 10;

    void drawButton(Rgb colour) override;

private:
    void drawArrowhead(Point one, Point two, Point three);
    void drawAltMarks();
};

}  // namespace korbalt
