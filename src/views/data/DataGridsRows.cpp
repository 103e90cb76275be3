#include "base/Number.h"
#include "extendedZorness/grids/UIFastDataGrid.h"
#include "views/data/DataScreen.h"

#include <algorithm>

namespace views {

namespace {

constexpr int POSITION_COLUMN = DataScreen::POSITION_COLUMN;
constexpr int NAME_COLUMN = DataScreen::NAME_COLUMN;

int rowCount()
{
    const auto grid = dataScreen().selectedGrid();
    return grid ? countOf(grid->tableCells()) : 0;
}

bool hasRow(int row)
{
    return row >= 0 && row < rowCount();
}

bool hasPosition(int row, std::string_view position)
{
    return dataScreen().cellText(row, POSITION_COLUMN) == position;
}

Ref<UIFastDataGrid> editedGrid()
{
    return as<UIFastDataGrid>(dataScreen().selectedGrid());
}

/// A copy, because grids that were given no colours share one list.
Value currentColours()
{
    return DataGrids::dataGrids()->colours().copy();
}

void finishEdit(const Value& colours)
{
    DataGrids::dataGrids()->colours(colours);
    DataGrids::dataGrids()->doLayout();
    DataGrids::redrawColourCells();
}

}  // namespace

CellRow DataScreen::cells(int row) const
{
    const auto selected = selectedGrid();
    return selected ? elementOr(selected->tableCells(), row) : CellRow();
}

std::string DataScreen::cellText(int row, int column) const
{
    const auto cell = elementOr(cells(row), column);
    return cell ? cell->text() : "";
}

bool DataScreen::isBlank(int row, int column) const
{
    const std::string text = cellText(row, column);
    return text.empty() || text == " ";
}

bool DataGrids::isReserve()
{
    const int row = dataGrids()->selectIndex();
    return hasRow(row) && dataScreen().isBlank(row, POSITION_COLUMN);
}

bool DataGrids::hasAName()
{
    return !emptyRow(dataGrids()->selectIndex());
}

std::string DataGrids::pName()
{
    return dataScreen().cellText(dataGrids()->selectIndex(), POSITION_COLUMN);
}

std::string DataGrids::trName()
{
    return dataScreen().cellText(dataGrids()->selectIndex(), NAME_COLUMN);
}

void DataGrids::insertRow(int row, std::string_view position, Rgb colour)
{
    if (!hasRow(row))
        return;

    const Value slot = Value::list({position});
    for (int column = 1; column < countOf(dataScreen().cells(0)); ++column)
        slot.append(" ");
    editedGrid()->insertRow(row + 1, slot);

    const Value colours = currentColours();
    finishEdit(colours.insert(row, colour > 0 ? Value(colour) : colours[std::max(row - 1, 0)]));
}

void DataGrids::deleteRow(int row)
{
    if (!hasRow(row))
        return;

    // The cells go back to the pool, and will next show something else.
    for (const auto& cell : dataScreen().cells(row))
        std::erase(dataScreen().fill.byeCells[selectDataGrid()], cell);

    editedGrid()->deleteRow(row);
    finishEdit(currentColours().remove(row - 1));
}

void DataGrids::swapWith(int target, int source)
{
    const auto one = elementOr(dataScreen().cells(target), POSITION_COLUMN);
    const auto other = elementOr(dataScreen().cells(source), POSITION_COLUMN);
    if (!one || !other)
        return;

    editedGrid()->swapRows(source, target);
    const std::string position = one->text();
    one->text(other->text());
    other->text(position);
    finishEdit(currentColours());
}

bool DataGrids::emptyRow(int row)
{
    return dataScreen().isBlank(row, NAME_COLUMN);
}

int DataGrids::insertRowPosition(std::string_view position, Rgb statusColour)
{
    const Value colours = dataGrids()->colours();
    int lastOfPosition = -1;
    for (int row = 1; row < rowCount(); ++row) {
        if (hasPosition(row, position)) {
            if (emptyRow(row))
                return -1;
            lastOfPosition = row;
        } else if (const Value nextRowColour = colours[row]; nextRowColour != Value(statusColour)) {
            return row - 1;
        }
    }
    return lastOfPosition;
}

int DataGrids::emptyRowPosition(std::string_view position)
{
    for (int row = 0; row < rowCount(); ++row) {
        if (hasPosition(row, position) && emptyRow(row))
            return row;
    }
    return -1;
}

}  // namespace views
