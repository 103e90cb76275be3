/*
 * Computes the fill and the line rectangles of a table from plain numbers, without drawing
 * anything. `UITable::drawBackground` supplies the layout and paints the result.
 */
#include "extendedZorness/forms/TableGrid.h"

#include <algorithm>

namespace extendedZorness {

namespace {

constexpr double LINE = 1;

Rect horizontal(double x, double y, double length)
{
    return {x, y, length, LINE};
}

Rect vertical(double x, double y, double length)
{
    return {x, y, LINE, length};
}

}  // namespace

TableGrid tableGrid(const TableLayout& table)
{
    const double b = table.border;
    // The last pixel inside the area: border 10 and width 100 make 120 across, so a line at 119
    // still fits.
    const double right = table.width + 2 * b - 1;
    const double bottom = table.height + 2 * b - 1;
    const double wanted = table.fixedWidth;
    const double tall = table.fixedHeight;

    // Lines left of the area are cut at 0, and shortened by what was cut.
    const double left0 = b - table.gapH / 2;
    const double left = std::max(left0, 0.0);

    TableGrid grid;
    grid.fill = {left, b, std::min(wanted + table.gapH, right) - (left - left0), std::min(tall + b, bottom - b)};

    for (const TableLayout::Row& row : table.rows) {
        const double rowLeft0 = b - row.gapH / 2;
        const double top0 = row.y - table.gapV / 2;
        const double rowLeft = std::max(rowLeft0, 0.0);
        const double top = std::max(top0, 0.0);
        // With border 0, gap 10 and width 100, a line from -5 of length 110 becomes one from 0 of
        // length 105, ending at 105 either way.
        grid.lines.push_back(horizontal(rowLeft, top, wanted + row.gapH - (rowLeft - rowLeft0)));
        // Starts below the row's line. For y 20, height 30 and gap 4 it runs from 19 to 52, where
        // the next row's line lies.
        for (const double cellX : row.cellXs)
            grid.lines.push_back(
                vertical(std::max(rowLeft0 + cellX, 0.0), top + 1, row.height + table.gapV - (top - top0) - 1));
    }

    // The frame lines below need the last row's gap.
    if (table.rows.empty())
        return grid;
    const double lastGap = table.rows.back().gapH;
    grid.lines.push_back(vertical(std::min(b + wanted + lastGap / 2, right), b, std::min(tall + b, bottom - b)));
    grid.lines.push_back(
        horizontal(left, std::min(tall + b + table.gapV, bottom), std::min(wanted + lastGap, right) - (left - left0)));
    return grid;
}

}  // namespace extendedZorness
