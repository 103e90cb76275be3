/*
 * Turns polygons into horizontal runs of pixels with their coverage, one row at a time. The
 * constructor breaks the outlines into edges sorted by their top; each call of next() goes on to a
 * row that has runs and adds up the edges crossing it. addPiece() notes for each column by how
 * much the covered area changes there, and sweep() sums these changes from left to right into
 * runs. Edges going down count as positive and those going up as negative, so the two sides of a
 * shape cancel beyond it.
 */
#include "platform/display/private/Scanlines.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

constexpr double STEPS_PER_PIXEL = 64;
constexpr double LEVELS = 256;
constexpr unsigned WHOLE = 255;

/// Below any real share of a pixel: what the sums of a row may be off by.
constexpr double SLACK = 1e-6;

// Rounds to 64ths of a pixel, so 0.51 becomes 33 / 64 = 0.515625. Equal points round alike, so
// edges that share a corner still meet.
QPointF onGrid(QPointF point)
{
    return {std::round(point.x() * STEPS_PER_PIXEL) / STEPS_PER_PIXEL,
            std::round(point.y() * STEPS_PER_PIXEL) / STEPS_PER_PIXEL};
}

}  // namespace

Scanlines::Scanlines(std::span<const QPolygonF> polygons, Qt::FillRule rule, const QRect& clip) : _rule(rule)
{
    QRectF bounds;
    for (const QPolygonF& polygon : polygons) {
        // The remainder joins the last point to the first. If the polygon already repeats its
        // first point, that edge has no height and is dropped.
        for (qsizetype i = 0, count = polygon.size(); i < count; ++i)
            addEdge(onGrid(polygon[i]), onGrid(polygon[(i + 1) % count]));
    }
    double left = INFINITY;
    double right = -INFINITY;
    double top = INFINITY;
    double bottom = -INFINITY;
    for (const Edge& edge : _edges) {
        const double xAtBottom = edge.xAtTop + (edge.bottom - edge.top) * edge.slope;
        left = std::min({left, edge.xAtTop, xAtBottom});
        right = std::max({right, edge.xAtTop, xAtBottom});
        top = std::min(top, edge.top);
        bottom = std::max(bottom, edge.bottom);
    }
    if (_edges.empty() || clip.isEmpty())
        return;
    // Bounding the value first matters, as converting a double beyond the range of int is
    // undefined.
    _left = std::max(clip.left(), static_cast<int>(std::floor(std::max(left, -1e9))));
    _width = std::min(clip.right() + 1, static_cast<int>(std::ceil(std::min(right, 1e9)))) - _left;
    // Starts one row early because next() steps forward before it looks at a row.
    _y = std::max(clip.top(), static_cast<int>(std::floor(std::max(top, -1e9)))) - 1;
    _bottom = _width > 0 ? std::min(clip.bottom() + 1, static_cast<int>(std::ceil(std::min(bottom, 1e9)))) : _y;
    std::ranges::sort(_edges, {}, &Edge::top);
    _added.assign(_width + 1, 0);
}

bool Scanlines::next()
{
    while (++_y < _bottom) {
        std::erase_if(_active, [this](const Edge& edge) { return edge.bottom <= _y; });
        // As edges are sorted by top, the index only moves forward. Those that end above this row,
        // for instance above the clip, are passed over for good.
        for (; _nextEdge < _edges.size() && _edges[_nextEdge].top < _y + 1; ++_nextEdge) {
            if (_edges[_nextEdge].bottom > _y)
                _active.push_back(_edges[_nextEdge]);
        }
        if (_active.empty()) {
            if (_nextEdge == _edges.size())
                return false;
            // Skips the empty rows between shapes: if the next edge starts at 40.5, the row is set
            // to 39 and the loop's step makes it 40.
            _y = std::max(_y, static_cast<int>(std::floor(_edges[_nextEdge].top)) - 1);
            continue;
        }
        for (const Edge& edge : _active) {
            // Only the part of the edge within this row counts, with its columns measured from the
            // left of the row and its height signed by direction.
            const double from = std::max(edge.top, 1.0 * _y);
            const double to = std::min(edge.bottom, _y + 1.0);
            addPiece(edge.xAtTop + (from - edge.top) * edge.slope - _left,
                     edge.xAtTop + (to - edge.top) * edge.slope - _left, (to - from) * edge.direction);
        }
        sweep();
        // A row whose pieces cancel out or cover too little gives no runs and is passed over.
        if (!_runs.empty())
            return true;
    }
    return false;
}

void Scanlines::addEdge(QPointF from, QPointF to)
{
    // A level edge crosses no height and would divide by zero below. The sum of the coordinates is
    // finite only if none of them is infinite or not a number.
    if (from.y() == to.y() || !std::isfinite(from.x() + from.y() + to.x() + to.y()))
        return;
    const double slope = (to.x() - from.x()) / (to.y() - from.y());
    if (!std::isfinite(slope))
        return;
    // Edges are stored from top to bottom, so the way the outline ran survives only in the sign.
    const bool down = to.y() > from.y();
    const QPointF& upper = down ? from : to;
    const QPointF& lower = down ? to : from;
    _edges.push_back({upper.y(), lower.y(), upper.x(), slope, down ? 1.0 : -1.0});
}

void Scanlines::addPiece(double fromX, double toX, double height)
{
    double left = std::min(fromX, toX);
    double right = std::max(fromX, toX);
    const auto add = [this](int column, double value) {
        // A column whose sum returns to 0 can be listed twice, which sweep() allows for.
        if (_added[column] == 0)
            _touched.push_back(column);
        _added[column] += value;
    };
    // Left of the row, a piece covers the whole row to its right; beyond its right end, nothing of the row.
    if (right <= 0) {
        add(0, height);
        return;
    }
    if (!(left < _width) || height == 0)
        return;
    if (left < 0) {
        // The share left of the row counts in full from column 0: a piece of height 1 from -1 to 3
        // adds 0.25 there and goes on with 0.75.
        const double outside = height * -left / (right - left);
        add(0, outside);
        height -= outside;
        left = 0;
    }
    // What lies past the right end is dropped. The last addition below may still fall on the
    // column at the width itself, for which there is one entry more than the row has pixels.
    if (right > _width) {
        height *= (_width - left) / (right - left);
        right = _width;
    }

    // Each column gets the part of the height that the piece crosses in it, times the share of the column to its
    // right; the rest goes to the columns after it.
    const int first = static_cast<int>(left);
    if (right <= first + 1) {
        // Within one column the average position decides: from 2.2 to 2.6 at height 1 the middle
        // is 0.4, so column 2 gets 0.6 and column 3 the other 0.4.
        const double middle = (left + right) / 2 - first;
        add(first, height * (1 - middle));
        add(first + 1, height * middle);
        return;
    }
    // From 0.5 to 2.5 at height 1, each full column takes 0.5 of the height. The additions sum up
    // to a coverage of 0.0625, 0.5 and 0.9375 in columns 0 to 2, and 1 after them.
    const double perColumn = height / (right - left);
    const double intoFirst = left - first;
    const double inFirst = perColumn * (1 - intoFirst);
    add(first, inFirst * (1 - intoFirst) / 2);
    add(first + 1, inFirst * (1 + intoFirst) / 2);
    const int last = static_cast<int>(std::ceil(right)) - 1;
    for (int column = first + 1; column < last; ++column) {
        add(column, perColumn / 2);
        add(column + 1, perColumn / 2);
    }
    const double intoLast = right - last;
    const double inLast = perColumn * intoLast;
    add(last, inLast * (1 - intoLast / 2));
    add(last + 1, inLast * intoLast / 2);
}

void Scanlines::sweep()
{
    std::ranges::sort(_touched);
    _runs.clear();
    double area = 0;
    unsigned coverage = 0;
    int start = 0;
    for (auto at = _touched.begin(); at != _touched.end(); ++at) {
        const int column = *at;
        if (at != _touched.begin() && column == at[-1])
            continue;
        // Taking the value out also clears it, which leaves the sums at zero for the next row.
        area += std::exchange(_added[column], 0);
        const unsigned next = coverageOf(area);
        if (next == coverage)
            continue;
        if (coverage != 0 && column > start)
            _runs.push_back({_left + start, column - start, coverage});
        start = column;
        coverage = next;
    }
    // A shape that goes on past the right end has no closing change in this row, so its run is
    // ended here.
    if (coverage != 0 && _width > start)
        _runs.push_back({_left + start, _width - start, coverage});
    _touched.clear();
}

unsigned Scanlines::coverageOf(double area) const
{
    // As Qt's rasteriser: the area in 256ths, rounded down; a whole pixel or more is 255.
    const long long levels = static_cast<long long>(std::floor(area * LEVELS + SLACK));
    // The sign tells only the direction, and shapes lying over each other the same way stay at
    // 255.
    if (_rule == Qt::WindingFill)
        return static_cast<unsigned>(std::min<long long>(std::abs(levels), WHOLE));
    // Odd-even coverage rises and falls with a period of 512: 300 gives 212, and 512, two full
    // layers, gives 0. The mask brings negative levels into the same period, so -300 gives 212
    // too.
    const auto folded = static_cast<unsigned>(levels & (2 * static_cast<long long>(LEVELS) - 1));
    return std::min<unsigned>(folded > LEVELS ? 2 * LEVELS - folded : folded, WHOLE);
}

}  // namespace platform
