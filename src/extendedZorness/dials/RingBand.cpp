#include "extendedZorness/dials/RingBand.h"

#include <cmath>

namespace extendedZorness {

void drawArc(Graphics& graphics, const RingBand& band, double from, double to)
{
    penTo(graphics, band.outer().at(from));
    lineTo(graphics, band.inner().at(from));
    arcTo(graphics, band.inner(), from, to);
    lineTo(graphics, band.outer().at(to));
    arcTo(graphics, band.outer(), to, from);
}

void drawRoundedArc(Graphics& graphics, const RingBand& band, double from, double to)
{
    penTo(graphics, band.outer().at(from));
    arcTo(graphics, {band.line.at(from), band.width / 2}, from, from - PI);
    arcTo(graphics, band.inner(), from, to);
    arcTo(graphics, {band.line.at(to), band.width / 2}, to + PI, to);
    arcTo(graphics, band.outer(), to, from);
}

void drawSquareButton(Graphics& graphics, const RingBand& band, double angle)
{
    const double half = std::atan(band.width / (4 * band.line.radius)) / 2;
    drawArc(graphics, band, angle - half, angle + half);
}

}  // namespace extendedZorness
