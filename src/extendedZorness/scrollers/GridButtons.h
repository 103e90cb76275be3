#pragma once

#include "base/Colour.h"
#include "extendedZorness/Namespace.h"

// The looks of the buttons that float over a `UIScrollTouchGrids`.

namespace extendedZorness {

/// A tab with a pointed left end and a knob. Its size includes an invisible margin for the finger above and below.
struct EditButtonLook {
    static constexpr double BUTTON_WIDTH = 40;
    static constexpr double BUTTON_HEIGHT = 36;
    static constexpr double SENSOR = 20;
    static constexpr double HEIGHT = BUTTON_HEIGHT + 2 * SENSOR;

    static void makeEditButton(Sprite& button, Rgb colour);
};

/// A disc that darkens what lies beneath it, with a hole through which an arrow lightens it. Both are centred on their
/// origin.
struct PageButtonLook {
    enum class Direction { UP, DOWN };

    /// The outer radius of the ring that a pressed button shows.
    static constexpr double PAGE_BUTTON_SENSOR_RADIUS = 40;

    static void pageButton(Sprite& button, Direction direction, bool pressed);
    static void drawArrow(Sprite& arrow, Direction direction);
};

}  // namespace extendedZorness
