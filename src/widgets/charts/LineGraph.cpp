/*
 * Draws each series as a line of evenly spaced points. A redraw drops the old lines, gathers the
 * cells of one series after another and hands each list to drawline, which makes a fresh line,
 * sets its start and extends it point by point.
 */
#include "widgets/charts/LineGraph.h"

#include "base/Error.h"

#include <algorithm>

namespace widgets {

void LineGraph::construct(Sprite* container, double x, double y, const Ref<Packet>& data)
{
    GraphPalette::construct(container, x, y, data);
    resize(wdth, hght);
}

void LineGraph::bgredraw()
{
    keepShapes(lines, 0);
    // For a single row or column this also keeps drawline from dividing by a point count less one
    // that is 0.
    if (no < 2) {
        trace("bargraph error! no=" + std::to_string(no));
        return;
    }
    if (datai == 1 || dataj == 1) {
        std::vector<Ref<Cell>> points;
        points.reserve(no);
        for (int n = 0; n < no; ++n)
            points.push_back(datai == 1 ? readcell(0, n) : readcell(n, 0));
        drawline(0, points);
        return;
    }
    const int series = swap ? datai : dataj;
    const int length = swap ? dataj : datai;
    for (int s = 0; s < series; ++s) {
        std::vector<Ref<Cell>> points;
        points.reserve(std::max(length, 0));
        for (int k = 0; k < length; ++k)
            points.push_back(swap ? readcell(s, k) : readcell(k, s));
        drawline(s, points);
    }
}

void LineGraph::drawline(int series, const std::vector<Ref<Cell>>& points)
{
    const auto line = make<Line>(grph, this);
    lines.push_back(line);
    // Five points have four gaps, so over 400 pixels they stand 100 apart.
    const double pitch = double(mywidth) / (countOf(points) - 1);
    line->moveto(colour(series, 0), soffset, pitch, shght, points.front());
    for (int k = 1; k < countOf(points); ++k)
        line->lineto(k, points[k]);
}

}  // namespace widgets
