/*
 * Measures the columns of the grid and places its cells. compact first takes the widths from the
 * texts, then if asked fits them to the table, makes room for spanning cells and finally has rejig
 * place the rows from top to bottom. The flag _fits carries the outcome from the measuring to the
 * placing: when set, rows end exactly at the table's width. The remaining methods answer from the
 * placed cells where a row lies.
 */
#include "extendedZorness/grids/UIFastDataGrid.h"

#include <algorithm>
#include <cmath>

namespace extendedZorness {

namespace {

/// How much wider a measured column is than its widest cell.
constexpr double SLACK = 1;

}  // namespace

void UIFastDataGrid::initialiseColumnWidths()
{
    _columnWidths.assign(numberOfColumns(), 0);
    _colSpanWidths.clear();
    for (const CellRow& row : _table) {
        // A short row counts only through its last cell, the one that spans; its other cells do
        // not widen their columns.
        if (_colSpan && countOf(row) < numberOfColumns()) {
            measureSpan(row);
            continue;
        }
        for (int column = 0; column < std::min(countOf(row), numberOfColumns()); ++column) {
            const double width = row[column]->unwrappedSize().x;
            // The comparison includes the slack already added. A text of 50 makes the column 51,
            // and a later one of 50.5 leaves it at that.
            if (width > _columnWidths[column])
                _columnWidths[column] = width + SLACK;
        }
    }
}

void UIFastDataGrid::measureSpan(const CellRow& row)
{
    if (row.empty())
        return;
    _colSpanWidths.resize(numberOfColumns());
    // The index is the column in which the last cell starts: in a table of 4 columns, a row of 2
    // cells is recorded under column 1.
    double& widest = _colSpanWidths[row.size() - 1];
    widest = std::max(widest, row.back()->unwrappedSize().x);
}

void UIFastDataGrid::compact(bool padding)
{
    _fits = false;
    if (_table.empty())
        return;
    initialiseColumnWidths();
    if (padding && !_columnWidths.empty())
        fitColumns();
    addColSpanPadding();
    rejig();
}

void UIFastDataGrid::fitColumns()
{
    // Taken before the spare width is shared out, while the column still is its text plus the
    // slack.
    const double lastTextWidth = _columnWidths.back() - SLACK;
    _fits = shareOut(_columnWidths, _tableWidth);
    if (!_fits) {
        if (_wordWrap)
            squeeze(_columnWidths, _tableWidth, THRESHOLD);
        return;
    }

    // The last column gets what the others leave. Where rounding them up would cut its text, they round down.
    const double lastLeft = calculateWidth() - std::ceil(_columnWidths.back());
    // In a table of 100, shared widths of 33.3, 33.3 and 33.4 put the last column at 34 + 34 = 68.
    // A last text of 32.3 would end at 100.3, so all become 33 and the last column starts at 66.
    if (lastLeft + lastTextWidth > _tableWidth) {
        for (double& width : _columnWidths)
            width = std::floor(width);
    }
}

void UIFastDataGrid::addColSpanPadding()
{
    // Spans that may wrap need no extra room, and without a spanning row the list is empty.
    if (!_colSpan || _colSpanWrap || _colSpanWidths.empty() || _colSpanWidths.size() != _columnWidths.size())
        return;

    double x = 0;
    double farthest = 0;
    for (int column = 0; column < countOf(_columnWidths); ++column) {
        farthest = std::max(farthest, x + _colSpanWidths[column]);
        x += _columnWidths[column];
    }
    if (farthest > x) {
        // With columns of 40, 30 and 30, a span of 80 starting in the second reaches 120. The last
        // column grows by 20, and the table no longer counts as fitting.
        _columnWidths.back() += farthest - x;
        _fits = false;
    }
}

double UIFastDataGrid::calculateWidth() const
{
    double width = 0;
    for (int column = 0; column < numberOfColumns(); ++column)
        width += columnWidth(column, numberOfColumns());
    return width;
}

void UIFastDataGrid::rejig()
{
    if (_table.empty())
        return;
    graphics().clear();

    ColumnWidths widths;
    for (int column = 0; column < numberOfColumns(); ++column)
        widths.push_back(columnWidth(column, numberOfColumns()));
    // Rounded column widths can add up to more than the table, so a fitted table uses its own
    // width and not their sum.
    const double totalWidth = _fits ? _tableWidth : std::max(totalOf(widths), _tableWidth);

    double y = placeTitle();
    for (int index = 0; index < numberOfRows(); ++index)
        y += placeRow(index, y, widths, totalWidth);
}

double UIFastDataGrid::placeRow(int index, double y, const ColumnWidths& widths, double totalWidth)
{
    const CellRow& row = _table[index];
    const int last = countOf(row) - 1;
    const bool endsInWrappingSpan = _colSpanWrap && countOf(row) < countOf(widths);
    // The last cell takes whatever is left, whether or not it spans. In columns of 40, 30 and 30,
    // the second cell of a two-cell row gets 60. The lower limit of 0 applies when nothing is
    // left.
    const auto widthAt = [&](int column, double x) {
        return std::max(column == last ? std::ceil(totalWidth - x) : elementOr(widths, column), 0.0);
    };

    double height = initialHeight(index);
    double x = 0;
    for (int column = 0; column <= last; ++column) {
        const double width = widthAt(column, x);
        const bool wraps = _wordWrap || (column == last && endsInWrappingSpan);
        height = std::max(height, wraps ? row[column]->wrappedHeight(width) : row[column]->unwrappedSize().y);
        x += width;
    }

    // Placing needs a second pass because the height of the row is known only once every cell has
    // been measured. Both passes must work out the same widths.
    x = 0;
    for (int column = 0; column <= last; ++column) {
        const double width = widthAt(column, x);
        row[column]->place({x, y, width, height});
        x += width;
    }
    return height;
}

void UIFastDataGrid::drawBackground()
{
    drawRowBackgrounds();
}

double UIFastDataGrid::rowPosition(int index) const
{
    if (!hasIndex(_table, index))
        return 0;

    // A row without cells has no height and lies where the one before it ends.
    for (int earlier = index; earlier >= 0; --earlier) {
        // The nearest row with a cell decides, by its top if it is the row asked for and otherwise
        // by its bottom. If there is none, the position is just below the title.
        if (const auto first = elementOr(_table[earlier], 0))
            return earlier == index ? first->y() : first->bottom();
    }
    return titleHeight();
}

double UIFastDataGrid::rowHeight(int index) const
{
    return hasIndex(_table, index) && !_table[index].empty() ? _table[index].front()->height() : 0;
}

int UIFastDataGrid::yToRow(double y) const
{
    const double bottom = theHeight();
    // This also turns away a height of 0 before the division below.
    if (_table.empty() || !(y > 0 && y <= bottom))
        return -1;
    // The first guess assumes rows of equal height: with 10 rows in 200 pixels, a y of 50 gives
    // 2.5, rounded to 3. rowNear starts from there.
    return rowNear(toInt32(roundHalfUp(numberOfRows() * y / bottom)), y);
}

}  // namespace extendedZorness
