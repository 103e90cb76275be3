/*
 * Measures the columns, stacks the table's text blocks below the title, and draws the row
 * backgrounds and grid lines. A layout runs through `doLayout`, which picks where the column
 * widths come from, lets `rejig` place the blocks and then has `drawBackground` paint behind them.
 * `_columnWidths` links the steps, since it gives both the tab stops and the vertical lines.
 * Drawing refills `_rowPositions`, from which `yToRow` and the other row lookups answer, so they
 * describe the last drawing and not data set since.
 */
#include "extendedZorness/grids/UISimpleDataGrid.h"

#include "base/Number.h"
#include "base/Text.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace extendedZorness {

namespace {

constexpr double LEADING = 4;
constexpr double COLUMN_SUM_MARGIN = 6;

/// How far a row's line lies above its characters.
constexpr double LINE_RISE = 2;

}  // namespace

void UISimpleDataGrid::layout(const Attributes& attributes)
{
    ZorSprite::layout(attributes);
    moveTo(attributes.x, attributes.y);
    doLayout();
}

void UISimpleDataGrid::doLayout()
{
    _tableWidth = _attributes.widthH();
    // Percentages from the `widths` element win over both measured and custom widths. They need no
    // measuring here, because `columnWidth` works them out from `_tableWidth`, which must
    // therefore be set first.
    if (!_cellWidths.empty())
        rejig();
    else if (_compactTable)
        compact(true);
    else
        customWidths();
    drawBackground();
}

void UISimpleDataGrid::widths(std::string_view value)
{
    _compactTable = value.empty();
    _theWidths = _compactTable ? std::vector<std::string>() : split(value, ",");
    // Given widths were not measured, so they cannot claim to fit.
    _fits = _fits && _compactTable;
    calculateCustomWidths();
}

void UISimpleDataGrid::calculateCustomWidths()
{
    _columnWidths = givenWidths(_theWidths, _attributes.widthH());
}

void UISimpleDataGrid::customWidths()
{
    calculateCustomWidths();
    rejig();
}

double UISimpleDataGrid::columnWidth(int column, int columnCount) const
{
    // Rounding up can make the columns together wider than the table: three equal shares of 250
    // are 84 each, 252 in all.
    if (hasIndex(_columnWidths, column))
        return std::ceil(_columnWidths[column]);
    if (_cellWidths.empty())
        return std::ceil(_tableWidth / columnCount);

    // Columns beyond the list reuse its last percentage; an entry that is not a number gives width
    // 0.
    const double percentage = leadingNumber(elementOr(_cellWidths, column, _cellWidths.back()));
    return std::isfinite(percentage) ? std::ceil(_tableWidth * percentage / 100) : 0;
}

double UISimpleDataGrid::estimateWidth(double size, std::string_view text) const
{
    return estimatedTextWidth(size, text) + 2 * _leftMargin;
}

void UISimpleDataGrid::initialiseColumnWidths()
{
    // The header texts, if there are any, fix the number of columns, and further cells in longer
    // rows are not measured. Without them row 0 decides, so the data must not be empty; `compact`
    // checks that.
    _columnWidths.assign(_headerText.empty() ? _data[0].size() : countOf(_headerText), 0);
    const auto widenFor = [this](const Value& row, const TextFormat& format) {
        for (int column = 0; column < std::min(row.size(), countOf(_columnWidths)); ++column) {
            const double width = estimateWidth(format.size.value_or(0), textOf(row[column]));
            _columnWidths[column] = std::max(_columnWidths[column], width);
        }
    };

    widenFor(Value::listOf(_headerText), _headerStyle);
    for (const Value& row : _data)
        widenFor(row, _dataStyle);
}

void UISimpleDataGrid::compact(bool padding)
{
    _fits = false;
    if (_data.empty())
        return;
    initialiseColumnWidths();
    // Without padding, `shareOut` is not called and the columns keep their measured widths.
    _fits = padding && shareOut(_columnWidths, _tableWidth);
    rejig();
}

double UISimpleDataGrid::initialHeight(int) const
{
    return 0;
}

double UISimpleDataGrid::titleHeight() const
{
    return _title ? _title->height() : 0;
}

double UISimpleDataGrid::placeTitle()
{
    if (_title) {
        _title->autoSize(TextField::AutoSize::LEFT);
        _title->fixwidth(_tableWidth);
    }
    return titleHeight();
}

void UISimpleDataGrid::rejig()
{
    // Updated even when there is no table yet, so the sum matches the current widths.
    _columnSum = totalOf(_columnWidths) + COLUMN_SUM_MARGIN;
    if (_table.empty())
        return;
    graphics().clear();

    TextFormat format{.tabStops = _columnWidths};
    // Tab stops are running totals: widths 50, 30 and 20 give stops at 50, 80 and 100. The copy
    // made above only gives the list its size.
    std::partial_sum(_columnWidths.begin(), _columnWidths.end(), format.tabStops->begin());

    double y = placeTitle();
    for (int index = 0; index < countOf(_table); ++index) {
        const auto& block = _table[index].front();
        // A header block keeps its own leading. It can only be block 0, so the value, once set,
        // holds for the blocks that follow.
        if (index > 0 || !_hasHeader)
            format.leading = LEADING;
        block->moveTo(0, y);
        block->setTextFormat(format);
        // The block must have its format before it is fitted, as its bottom is where the next
        // block starts.
        block->fitToText();
        y = block->bottom();
    }
}

void UISimpleDataGrid::fixwidth(double value)
{
    for (const CellRow& row : _table) {
        // The target is an x in the grid, not a width: a last cell at x 120 with a target of 300
        // becomes 180 wide.
        if (!row.empty())
            row.back()->fixwidth(value - row.back()->x());
    }
}

double UISimpleDataGrid::rightEdge() const
{
    double right = 0;
    for (const CellRow& row : _table) {
        if (!row.empty())
            right = std::max(right, row.back()->right());
    }
    return right;
}

bool UISimpleDataGrid::drawRowBackgrounds()
{
    graphics().clear();
    const auto last = std::find_if(_table.rbegin(), _table.rend(), [](const CellRow& row) { return !row.empty(); });
    if (last == _table.rend())
        return false;

    // One width for all rows, taken from the last row that has cells but never less than the
    // layout's width, keeps the bands and the title flush.
    const double fillWidth = std::max(last->back()->right() + 1, _attributes.widthH());
    if (_title)
        _title->fixwidth(fillWidth);
    for (int index = 0; index < countOf(_table); ++index) {
        if (const auto first = elementOr(_table[index], 0))
            graphics().fillRect(rowColour(index), {0, first->y(), fillWidth, first->height()});
    }
    return true;
}

void UISimpleDataGrid::drawBackground()
{
    // Cleared before the early return, so a grid with nothing to fill reports no rows instead of
    // those of an earlier drawing.
    _rowPositions.clear();
    if (!drawRowBackgrounds())
        return;
    verticalGridLines();
    horizontalGridLines();
}

void UISimpleDataGrid::verticalGridLines()
{
    const double top = _headerLines ? 0 : roundHalfUp(_table.back().front()->y());
    const double bottom = theHeight();
    double x = 0;
    for (double width : _columnWidths) {
        x += width;
        // Only the running sum is rounded, so errors do not add up: three columns of 33.4 put
        // lines at 33, 67 and 100, where rounded widths would give 33, 66 and 99.
        graphics().fillRect(_borderColour, {roundHalfUp(x), top, LINE_THICKNESS, bottom - top});
    }
}

void UISimpleDataGrid::horizontalGridLines()
{
    const auto& block = _table.back().front();
    if (_title)
        _rowPositions.push_back(0);
    _rowPositions.push_back(block->y());

    const double lineWidth = getBounds(this).width;
    // Decoded so that a position counts characters; in UTF-8 bytes, an accented letter before a
    // break would shift every later index.
    const std::u32string text = decodeUtf8(block->text());
    for (auto end = text.find(U'\r'); end != 0 && end != std::u32string::npos; end = text.find(U'\r', end + 1)) {
        // The character after the break is the first of the next row, and its box tells where that
        // row begins. If it has no box, no band is added.
        if (const auto box = block->getCharBoundaries(static_cast<int>(end) + 1)) {
            _rowPositions.push_back(roundHalfUp(block->y() + box->y - LINE_RISE));
            graphics().fillRect(_borderColour, {0, _rowPositions.back(), lineWidth, LINE_THICKNESS});
        }
    }
    _rowPositions.push_back(theHeight());
}

double UISimpleDataGrid::theHeight() const
{
    return getBounds(this).bottom();
}

int UISimpleDataGrid::numberOfRows() const
{
    if (_rowPositions.empty())
        return 0;
    const int bands = countOf(_rowPositions) - 1;
    return _hasHeader ? bands : bands - 1;
}

double UISimpleDataGrid::rowPosition(int index) const
{
    return elementOr(_rowPositions, index);
}

double UISimpleDataGrid::rowHeight(int index) const
{
    return index >= 0 && index < countOf(_rowPositions) - 1 ? _rowPositions[index + 1] - _rowPositions[index] : 0;
}

int UISimpleDataGrid::yToRow(double y) const
{
    const double bottom = theHeight();
    if (numberOfRows() == 0 || !(y > 0 && y <= bottom))
        return -1;
    // The estimate treats all rows as equally high, and `rowNear` corrects it. With a title of 20,
    // a bottom of 120 and 5 rows, y 65 gives floor(5 * 45 / 100) = 2.
    return rowNear(toInt32(std::floor(numberOfRows() * (y - titleHeight()) / (bottom - titleHeight()))), y);
}

int UISimpleDataGrid::rowNear(int estimate, double y) const
{
    // Needs at least one row, or the clamp's range would be reversed. The walk up can end at -1,
    // above the first row, and the walk down at `numberOfRows`. A y exactly on a shared edge stays
    // with whichever row the walk reaches first.
    int row = std::clamp(estimate, 0, numberOfRows() - 1);
    if (y < rowPosition(row)) {
        while (row >= 0 && y < rowPosition(row))
            --row;
        return row;
    }
    while (row < numberOfRows() && y > rowPosition(row) + rowHeight(row))
        ++row;
    return row;
}

}  // namespace extendedZorness
