#pragma once

#include "extendedZorness/Namespace.h"
#include "widgets/shapes/Arcs.h"

namespace extendedZorness {

/// A ring of some width about a centre line. Its pieces are drawn as closed figures in the current fill and line style.
struct RingBand {
    Circle line;
    double width = 0;

    Circle inner() const { return {line.centre, line.radius - width / 2}; }
    Circle outer() const { return {line.centre, line.radius + width / 2}; }
};

/// The piece between two angles, clockwise, with square ends or with half circles beyond them.
void drawArc(Graphics& graphics, const RingBand& band, double from, double to);
void drawRoundedArc(Graphics& graphics, const RingBand& band, double from, double to);

/// A bar across the ring, a quarter as thick as it is long.
void drawSquareButton(Graphics& graphics, const RingBand& band, double angle);

}  // namespace extendedZorness
