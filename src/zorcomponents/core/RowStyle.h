#pragma once

#include "base/Colour.h"
#include "zorcomponents/Namespace.h"

namespace zorcomponents {

/// What the rows of lists and of group forms have in common.
class RowStyle {
public:
    RowStyle() = delete;

    /// The colour of a pressed row. The root attribute `clickColour` sets it.
    static inline Rgb HIGHLIGHT = 0x9999FF;

    /// The corner of a group of rows, in the classic and the flat look.
    static inline double CURVE = 8;
    static inline double CURVE7 = 4;

    /// The corner of a group's only row.
    static double loneCorner() { return 1.5 * CURVE; }

    /// Each adds the closed outline of a row whose upper, or lower, corners are rounded.
    static void curvedTop(Graphics& shape, double left, double top, double right, double bottom, bool style7 = true);
    static void curvedBottom(Graphics& shape, double left, double top, double right, double bottom, bool style7 = true);
};

}  // namespace zorcomponents
