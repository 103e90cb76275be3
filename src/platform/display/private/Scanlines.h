#pragma once

#include "platform/Namespace.h"

#include <QPolygonF>
#include <QRect>

#include <span>
#include <vector>

namespace platform {

/// How much of each pixel some closed polygons cover, row by row, as runs of pixels of one coverage.
///
/// The coverage is the exact area under the fill rule: every edge adds, to each pixel of its row, the part of the
/// pixel that lies to its right, signed by its direction, so that the sum along a row is the winding-weighted area
/// that the rule then folds. Qt's anti-aliased rasteriser counts alike, down to its rounding of the vertices to
/// 64ths of a pixel, so the two give the same edges.
class Scanlines {
public:
    struct Run {
        int x;
        int length;

        /// From 1 to 255, which is whole.
        unsigned coverage;
    };

    Scanlines(std::span<const QPolygonF> polygons, Qt::FillRule rule, const QRect& clip);

    /// Moves on to the next row that anything covers; false after the last.
    bool next();

    int y() const { return _y; }
    std::span<const Run> runs() const { return _runs; }

private:
    struct Edge {
        double top;
        double bottom;
        double xAtTop;
        double slope;

        /// 1 downwards, -1 upwards.
        double direction;
    };

    void addEdge(QPointF from, QPointF to);
    void addPiece(double fromX, double toX, double height);
    void sweep();
    unsigned coverageOf(double area) const;

    Qt::FillRule _rule;
    int _left = 0;
    int _width = 0;
    int _bottom = 0;
    int _y = 0;

    /// By their top; those from `_nextEdge` on have not been met yet.
    std::vector<Edge> _edges;
    std::size_t _nextEdge = 0;
    std::vector<Edge> _active;

    /// What each edge of the row adds from each pixel on, one more than the row is wide.
    std::vector<double> _added;

    /// The columns that `_added` holds anything for, in any order and perhaps more than once.
    std::vector<int> _touched;
    std::vector<Run> _runs;
};

}  // namespace platform
