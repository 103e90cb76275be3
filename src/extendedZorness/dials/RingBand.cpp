/*
 * Traces the closed outline of a ring segment, with flat or rounded ends, in pieces that each
 * start where the pen was left. The order is start, inner edge, end, outer edge back. Fill and
 * line style are left to the caller.
 */
#include "extendedZorness/dials/RingBand.h"

#include <cmath>

namespace extendedZorness {

namespace {

/// The half circle that rounds an end of a band.
Circle endCap(const RingBand& band, double angle)
{
    // Centred on the middle line with half the width as radius, so it meets both edges.
    return {band.line.at(angle), band.width / 2};
}

}  // namespace

void drawArc(Graphics& graphics, const RingBand& band, double from, double to)
{
    drawStart(graphics, band, from);
    drawArcOut(graphics, band, from, to);
    drawEnd(graphics, band, to);
    drawArcBack(graphics, band, from, to);
}

void drawRoundedArc(Graphics& graphics, const RingBand& band, double from, double to)
{
    drawRoundStart(graphics, band, from);
    drawArcOut(graphics, band, from, to);
    drawRoundEnd(graphics, band, to);
    drawArcBack(graphics, band, from, to);
}

void drawStart(Graphics& graphics, const RingBand& band, double from)
{
    penTo(graphics, band.outer().at(from));
    lineTo(graphics, band.inner().at(from));
}

void drawRoundStart(Graphics& graphics, const RingBand& band, double from)
{
    penTo(graphics, band.outer().at(from));
    // Turns backwards from the outer to the inner edge, so the cap bulges away from the band when
    // `to` is greater than `from`.
    arcTo(graphics, endCap(band, from), from, from - PI);
}

void drawArcOut(Graphics& graphics, const RingBand& band, double from, double to)
{
    arcTo(graphics, band.inner(), from, to);
}

void drawEnd(Graphics& graphics, const RingBand& band, double to)
{
    lineTo(graphics, band.outer().at(to));
}

void drawRoundEnd(Graphics& graphics, const RingBand& band, double to)
{
    arcTo(graphics, endCap(band, to), to + PI, to);
}

void drawArcBack(Graphics& graphics, const RingBand& band, double from, double to)
{
    arcTo(graphics, band.outer(), to, from);
}

void drawSquareButton(Graphics& graphics, const RingBand& band, double angle)
{
    // Width 40 on radius 100 gives about 0.05 radians each side, some 10 along the middle line.
    const double half = std::atan(band.width / (4 * band.line.radius)) / 2;
    drawArc(graphics, band, angle - half, angle + half);
}

}  // namespace extendedZorness
