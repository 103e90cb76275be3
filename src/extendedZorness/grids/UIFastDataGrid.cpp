/*
 * Fills, refills and edits a table that has one cell for each entry, keeping the cells in step
 * with the rows in the data. A refill normally reshapes the existing table, rewrites its texts and
 * then lays it out; only after newData does it build everything afresh through the base class.
 * Editing single rows changes the cells and the data together. Table and data indices differ by
 * one when the header is not part of the data, which dataIndex accounts for.
 */
#include "extendedZorness/grids/UIFastDataGrid.h"

#include <algorithm>

namespace extendedZorness {

void UIFastDataGrid::construct(Sprite* screen, const Xml& xml, const Attributes& attributes)
{
    // These flags are read before the base constructs the grid, because that already makes cells,
    // and new cells take the multiline and word wrap settings.
    _multiLine = xml.isTrue("multiLine");
    _wordWrap = xml.isTrue("wordWrap");
    _colSpan = !xml.isFalse("colSpan");
    _colSpanWrap = !xml.isFalse("colSpanWrap");
    UISimpleDataGrid::construct(screen, xml, attributes);
}

void UIFastDataGrid::makeTable(std::span<const Value> rows, RowKind kind)
{
    for (const Value& entries : rows) {
        CellRow row;
        // The first row of the table decides the number of columns. Later rows are cut to it but
        // may stay shorter: after a row of 3 entries, rows of 5 and 2 get 3 and 2 cells.
        growRow(row, _table.empty() ? entries.size() : std::min(entries.size(), numberOfColumns()), kind);
        for (int column = 0; column < countOf(row); ++column)
            row[column]->show(textOf(entries[column]), formatOf(kind));
        _table.push_back(std::move(row));
    }
}

void UIFastDataGrid::setData(const Value& rows, bool includeHeader)
{
    if (_newData) {
        UISimpleDataGrid::setData(rows, includeHeader);
        return;
    }

    _data = rows;
    _headerInData = includeHeader;
    // Afterwards _hasHeader equals includeHeader, so table rows and given rows correspond one to
    // one, and the top row is restyled only when its role changes.
    if (includeHeader && !_hasHeader)
        addHeaderToTable();
    else if (!includeHeader && _hasHeader)
        removeHeaderFromTable();
    newDimensions(rows.size(), rows[0].size());
    invalidate(false, includeHeader);
    doLayout();
}

void UIFastDataGrid::growRow(CellRow& row, int columns, RowKind kind)
{
    row.reserve(columns);
    while (countOf(row) < columns)
        row.push_back(newCell(kind));
}

void UIFastDataGrid::newDimensions(int rows, int columns)
{
    // Read before removeEntries, which may take away the row that the column count comes from.
    const int keptColumns = std::min(columns, numberOfColumns());
    removeEntries(rows);
    for (auto row = _table.rbegin(); row != _table.rend(); ++row) {
        for (; countOf(*row) > columns; row->pop_back())
            removeCell(row->back());
    }

    // New rows first get only the columns that are kept, and the loop below then completes every
    // row. Going from 2 rows of 2 to 3 rows of 4, the third row starts with 2 cells before all
    // three grow to 4.
    while (countOf(_table) < rows)
        growRow(_table.emplace_back(), keptColumns, RowKind::DATA);
    for (int index = 0; index < rows; ++index)
        growRow(_table[index], columns, index == 0 && _hasHeader ? RowKind::HEADER : RowKind::DATA);
}

void UIFastDataGrid::dataProvider(const Value& rows)
{
    _data = rows;
    _headerInData = false;
    invalidate();
}

void UIFastDataGrid::invalidate(bool readGrid, bool includeHeader)
{
    // With a header that is left out, table row 1 goes with entry 0 of the data; otherwise the
    // indices are equal.
    const int offset = _hasHeader && !includeHeader ? 1 : 0;
    for (int index = offset; index < numberOfRows(); ++index) {
        const RowKind kind = index == 0 && _hasHeader ? RowKind::HEADER : RowKind::DATA;
        const Value entries = _data[index - offset];
        const CellRow& row = _table[index];
        // Rows are only lengthened here, so entries beyond the last cell survive a read from the
        // grid.
        if (readGrid && entries.size() < countOf(row))
            entries.resize(countOf(row));

        for (int column = 0; column < countOf(row); ++column) {
            if (readGrid) {
                entries.set(column, row[column]->text());
                continue;
            }
            row[column]->show(textOf(entries[column]), formatOf(kind));
            row[column]->border(hasBorder(kind));
        }
    }
}

void UIFastDataGrid::swapRows(int a, int b)
{
    if (!hasIndex(_table, a) || !hasIndex(_table, b))
        return;
    std::swap(_table[a], _table[b]);
    // A header outside the data has data index -1. In that case only the cells change places.
    if (hasIndex(_data, dataIndex(a)) && hasIndex(_data, dataIndex(b))) {
        const Value rowA = _data[dataIndex(a)];
        _data.set(dataIndex(a), _data[dataIndex(b)]).set(dataIndex(b), rowA);
    }
    // The two rows may differ in height, so all rows are placed again. That clears the graphics,
    // which is why the backgrounds are drawn afterwards.
    rejig();
    drawBackground();
}

void UIFastDataGrid::shiftRows(int index, double deltaHeight)
{
    for (; index < numberOfRows(); ++index) {
        for (const auto& cell : _table[index])
            cell->y(cell->y() + deltaHeight);
    }
}

void UIFastDataGrid::insertRow(int index, const Value& row)
{
    if (!canInsertAt(index))
        return;
    const int last = numberOfRows() - 1;
    // A row added at the end starts where the last one stops; any other takes over the position of
    // the row it pushes down.
    const double top = index > last ? rowPosition(last) + rowHeight(last) : rowPosition(index);
    if (index <= last)
        shiftRows(index, rowHeight(index));

    CellRow cells;
    // The last row serves as the model for the number of cells, their positions and widths, which
    // is why an empty table accepts no insertion. The count of cells made so far is the current
    // column.
    for (const auto& model : _table[last]) {
        auto cell = newCell(RowKind::DATA);
        cell->show(textOf(row[countOf(cells)]), _dataStyle);
        cell->place({model->x(), top, model->width(), cell->unwrappedSize().y});
        cells.push_back(cell);
    }
    _table.insert(_table.begin() + index, std::move(cells));
    // Inserting above a header that is outside the data would give -1, hence the lower limit of 0.
    _data.insert(std::max(dataIndex(index), 0), row);
    drawBackground();
}

void UIFastDataGrid::deleteRow(int index)
{
    if (!hasIndex(_table, index))
        return;
    // The height must be read while the row is still in the table. The row itself is shifted too,
    // which does not matter as its cells are removed next.
    shiftRows(index, -rowHeight(index));
    _data.remove(dataIndex(index));
    for (const auto& cell : _table[index])
        removeCell(cell);
    _table.erase(_table.begin() + index);
    drawBackground();
}

void UIFastDataGrid::textSize(double value)
{
    // The styles are changed for texts written later, the cells below for those already shown.
    _dataStyle.size = value;
    _headerStyle.size = value;
    for (const CellRow& row : _table) {
        for (const auto& cell : row)
            cell->setTextFormat({.size = value});
    }
    rejig();
}

}  // namespace extendedZorness
