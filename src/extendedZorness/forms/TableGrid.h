#pragma once

#include "base/Geometry.h"
#include "extendedZorness/Namespace.h"

#include <vector>

namespace extendedZorness {

/// What the grid of a table is drawn from: the table's rectangle and gaps, and where its rows and their cells lie.
struct TableLayout {
    struct Row {
        double y = 0;
        double height = 0;

        /// The row's own horizontal gap.
        double gapH = 0;

        /// The x of each cell in the row's frame.
        std::vector<double> cellXs;
    };

    /// Where the rows start: the inset of a table with a border of its own, else 0.
    double border = 0;
    double width = 0;
    double height = 0;

    /// The size with a fixed `width` or `height` in place of the rectangle's.
    double fixedWidth = 0;
    double fixedHeight = 0;

    double gapH = 0;
    double gapV = 0;
    std::vector<Row> rows;
};

/// The fill behind a table and its lines, each a rectangle one pixel across. The lines run through the middle of the
/// gap above each row and left of each cell, and frame the right and bottom sides within the table's area.
struct TableGrid {
    Rect fill;
    std::vector<Rect> lines;
};

/// A table without rows has no frame lines either.
TableGrid tableGrid(const TableLayout& table);

}  // namespace extendedZorness
