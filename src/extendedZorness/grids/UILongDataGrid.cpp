/*
 * Shows a long table by keeping row objects only for the part in view. After a move, update
 * compares the view with the stretch of rows already made, then extends that stretch downwards or
 * upwards, or starts a new one at an estimated row. Row objects come from a spare list or from the
 * end that has left the view before new ones are made. The first and last row numbers, the two
 * outer edges and the deque describe the same stretch and must change together. A running estimate
 * of the row height stands in for rows not made.
 */
#include "extendedZorness/grids/UILongDataGrid.h"

#include "base/Number.h"
#include "zorcomponents/core/IContainerUI.h"

#include <algorithm>
#include <cmath>

namespace extendedZorness {

namespace {

/// The weight of the latest row in the estimate of a row's height.
constexpr double LATEST_ROW_WEIGHT = 0.2;

}  // namespace

void UILongDataGrid::construct(Sprite* screen, const Xml& xml, const Attributes& attributes)
{
    _multiLine = xml.isTrue("multiLine");
    _wordWrap = xml.isTrue("wordWrap");
    // The row layer has to exist before the base constructs the grid, as the layout at the end of
    // that may clear and fill it.
    _slider = addNew<Sprite>();
    UISimpleDataGrid::construct(screen, xml, attributes);
}

void UILongDataGrid::setData(const Value& rows, bool includeHeader)
{
    // Old row objects are dropped and not reused, because rewriting fills just the cells that a
    // row object has, and the new data may have other columns.
    clearAndRemove();
    UISimpleDataGrid::setData(rows, includeHeader);
}

void UILongDataGrid::clear()
{
    UISimpleDataGrid::clear();
    clearAndRemove();
    _data = Value::list();
}

void UILongDataGrid::makeTable(std::span<const Value> rows, RowKind kind)
{
    // Only the header becomes part of the table; data rows are left to update.
    if (kind == RowKind::HEADER)
        UISimpleDataGrid::makeTable(rows, kind);
}

void UILongDataGrid::rejig()
{
    UISimpleDataGrid::rejig();
    // Data rows start below the header, or below the title if there is no header. The value must
    // be set before update, which relies on it.
    _last = _table.empty() ? placeTitle() : _table.front().front()->bottom();
    clearAndRemove();
    update();
}

double UILongDataGrid::myScrollPosition() const
{
    // Scrolling down moves the content up, so the offset is its negated y. Outside such a
    // container the grid counts as not scrolled.
    if (name() == GeneratedName::CONTENT)
        return -y();
    const auto holder = parent();
    return holder && holder->name() == GeneratedName::CONTENT ? -holder->y() : 0;
}

double UILongDataGrid::zeroPosition() const
{
    // Counted back from the first row made: if row 50 lies at 1100 and the estimate is 20, row 0
    // would lie at 100.
    return _firstRowTop - (_firstRow - firstDataRow()) * _estimateRowHeight;
}

int UILongDataGrid::estimatedTopRow() const
{
    const double range = theHeight() - (_attributes.height - _last);
    // The row is found by proportion. With 101 rows and a scroll range of 1000, a position of 250
    // gives a factor of 0.25 and so row 25.
    const double factor = range > 0 ? std::clamp(myScrollPosition() / range, 0.0, 1.0) : 0;
    return std::max(toInt32(std::floor(factor * (_data.size() - 1))), firstDataRow());
}

void UILongDataGrid::update()
{
    // Nothing to show when the data holds no more than its header.
    if (_data.size() <= firstDataRow())
        return;
    const int topRow = estimatedTopRow();
    // As the estimate changes, the computed start of the first data row drifts. Moving the layer
    // by the same amount keeps that start at _last.
    _slider->y(_last - zeroPosition());

    // The upper edge of the visible data area, converted to the coordinates of the row layer.
    const double top = myScrollPosition() - _slider->y() + _last;
    const auto isMade = [this](double y) { return !_rows.empty() && y >= _firstRowTop && y <= _lastRowBottom; };
    const bool topIn = isMade(top);
    const bool bottomIn = isMade(top + _attributes.height - _last);
    if (topIn && bottomIn)
        return;

    // If one end of the view is covered, the stretch is extended from there. If neither is, as
    // after a long jump or at the first call, it is begun anew.
    if (topIn)
        makeRowsBelow();
    else if (bottomIn)
        makeRowsAbove();
    else
        makeRows(topRow, std::max(top, zeroPosition()));
}

bool UILongDataGrid::onScreen(double position) const
{
    const double y = position + _slider->y() - myScrollPosition();
    return y >= 0 && y < _attributes.height;
}

bool UILongDataGrid::firstRowOffScreen() const
{
    return !_rows.empty() && !onScreen(_firstRowTop) && !onScreen(_firstRowTop + _rows.front()->height());
}

bool UILongDataGrid::lastRowOffScreen() const
{
    return !_rows.empty() && !onScreen(_lastRowBottom) && !onScreen(_lastRowBottom - _rows.back()->height());
}

void UILongDataGrid::makeRowsBelow()
{
    // As long as the lower edge is in view, the last row does not count as off screen, so
    // recycleRow can take rows only from the top and the new row joins on directly.
    while (onScreen(_lastRowBottom) && _lastRow + 1 < _data.size()) {
        const auto row = recycleRow(_data[++_lastRow]);
        row->y(_lastRowBottom);
        _lastRowBottom += row->height();
        _rows.push_back(row);
    }
}

void UILongDataGrid::makeRowsAbove()
{
    while (onScreen(_firstRowTop) && _firstRow > firstDataRow()) {
        const auto row = recycleRow(_data[--_firstRow]);
        // The height must be known before the row can be placed, since it grows upwards: an edge
        // at 100 and a height of 20 put the row at 80.
        _firstRowTop -= row->height();
        row->y(_firstRowTop);
        _rows.push_front(row);
    }
}

void UILongDataGrid::makeRows(int first, double position)
{
    clearAndRecycle();
    _firstRow = first;
    // An empty stretch: makeRowsBelow increments the number before use and so begins with the row
    // asked for.
    _lastRow = first - 1;
    _firstRowTop = _lastRowBottom = position;
    makeRowsBelow();
}

Ref<Sprite> UILongDataGrid::takeFreeRow()
{
    Ref<Sprite> row;
    if (!_recycleRows.empty()) {
        row = _recycleRows.back();
        _recycleRows.pop_back();
        row->visible(true);
    } else if (firstRowOffScreen()) {
        // Taking a row from an end moves the number and the edge with it. If row 10 at 200 is 20
        // high, the stretch then starts with row 11 at 220.
        row = _rows.front();
        _rows.pop_front();
        ++_firstRow;
        _firstRowTop += row->height();
    } else if (lastRowOffScreen()) {
        row = _rows.back();
        _rows.pop_back();
        --_lastRow;
        _lastRowBottom -= row->height();
    }
    return row;
}

Ref<Sprite> UILongDataGrid::recycleRow(const Value& row)
{
    auto rowObject = takeFreeRow();
    if (rowObject)
        rewrite(rowObject, row);
    else
        rowObject = makeNewRow(row);
    // Recent rows count for more, but one unusual row shifts the estimate little: from 20, a row
    // of 30 leads to 0.2 * 30 + 0.8 * 20 = 22.
    _estimateRowHeight = LATEST_ROW_WEIGHT * rowObject->height() + (1 - LATEST_ROW_WEIGHT) * _estimateRowHeight;
    return rowObject;
}

void UILongDataGrid::rewrite(Sprite* rowObject, const Value& row)
{
    for (int column = 0; column < rowObject->numChildren(); ++column)
        rowObject->getChildAt(column).as<UICell>()->show(textOf(row[column]), _dataStyle);
}

Ref<Sprite> UILongDataGrid::makeNewRow(const Value& row)
{
    auto rowObject = _slider->addNew<Sprite>();
    const double rightEdge = std::max(_columnSum, _tableWidth);

    // An empty row still gets a cell: without one it would have no height and could never show another row.
    const int columns = std::max(row.size(), 1);
    double x = 0;
    for (int column = 0; column < columns; ++column) {
        // The last cell is stretched to the right edge, so a row with fewer entries still fills
        // the width.
        const double width = column == columns - 1 ? std::ceil(rightEdge - x) : columnWidth(column, columns);
        auto cell = newCell(RowKind::DATA);
        cell->name(std::to_string(column));
        cell->show(textOf(row[column]), _dataStyle);
        cell->place({x, 0, std::max(width, 0.0), cell->unwrappedSize().y});
        // Both flags are set after placing, so that the grid's own settings are the ones that
        // remain.
        cell->multiline(_multiLine);
        cell->wordWrap(_wordWrap);
        rowObject->addChild(cell);
        x = cell->right();
    }
    return rowObject;
}

void UILongDataGrid::clearAndRecycle()
{
    for (const auto& row : _rows) {
        // Hidden rows stay children of the layer, so reusing one takes no more than making it
        // visible again.
        row->visible(false);
        _recycleRows.push_back(row);
    }
    _rows.clear();
    _firstRow = firstDataRow();
    _lastRow = -1;
}

void UILongDataGrid::clearAndRemove()
{
    clearAndRecycle();
    _recycleRows.clear();
    _slider->removeChildren();
    _firstRowTop = _lastRowBottom = 0;
}

double UILongDataGrid::rowPosition(int index) const
{
    // Rows before the stretch answer 0 and rows after it the total height, so only rows that are
    // made have an exact position.
    if (index < _firstRow)
        return 0;
    return index > _lastRow ? theHeight() : _rows[index - _firstRow]->y();
}

double UILongDataGrid::rowHeight(int index) const
{
    return index < _firstRow || index > _lastRow ? _estimateRowHeight : _rows[index - _firstRow]->height();
}

double UILongDataGrid::theHeight() const
{
    if (_rows.empty())
        return UISimpleDataGrid::theHeight();

    // One more row stands for the header; where the row layer lies lower than that, the last row must still be reached.
    const double rowsToCome = (_data.size() - 1 - _lastRow) * _estimateRowHeight;
    // With 100 rows, row 9 the last made, its bottom at 200 and an estimate of 20, the 90 rows to
    // come add 1800. At least one more row height is added to these 2000.
    return _lastRowBottom + rowsToCome + std::max(_estimateRowHeight, _last - zeroPosition());
}

}  // namespace extendedZorness
