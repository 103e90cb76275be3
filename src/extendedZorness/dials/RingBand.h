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

// The four parts of a piece's outline, in the order in which they are drawn: its start, its inner edge forwards, its
// far end and its outer edge back to the start. Each goes on from where the one before left the pen.

/// Puts the pen on the outer edge and draws straight across to the inner one.
void drawStart(Graphics& graphics, const RingBand& band, double from);

/// Puts the pen on the outer edge and draws a half circle that bulges backwards to the inner one.
void drawRoundStart(Graphics& graphics, const RingBand& band, double from);

void drawArcOut(Graphics& graphics, const RingBand& band, double from, double to);

/// Straight across from the inner edge to the outer one.
void drawEnd(Graphics& graphics, const RingBand& band, double to);

/// A half circle that bulges forwards from the inner edge to the outer one.
void drawRoundEnd(Graphics& graphics, const RingBand& band, double to);

void drawArcBack(Graphics& graphics, const RingBand& band, double from, double to);

/// A bar across the ring, a quarter as thick as it is long.
void drawSquareButton(Graphics& graphics, const RingBand& band, double angle);

}  // namespace extendedZorness
