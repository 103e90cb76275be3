#include "base/Number.h"
#include "base/Text.h"
#include "views/data/DataScreen.h"
#include "views/shell/SlideOutNavigation.h"
#include "zorcomponents/core/RowStyle.h"

namespace views {

namespace {

/// The row colour with which each pending trade starts.
constexpr Rgb TRADE_HEADING_COLOUR = 0x033366;
constexpr Rgb DIVIDER_COLOUR = 0xE4F2FB;
constexpr std::string_view BYE_PREFIX = "#BYE|";

int selectedDataRow()
{
    return DataGrids::dataGrids()->selectIndex() - 1;
}

bool startsTrade(const Value& colours, int dataRow)
{
    return colours[dataRow] == Value(TRADE_HEADING_COLOUR);
}

void countPicks(int count)
{
    dataScreen().pickCount = count;
    SlideOutNavigation::proposeTradeEnableNext(count > 0);
}

void colourText(const CellRow& row, Rgb colour)
{
    for (const auto& cell : row)
        cell->setTextFormat({.colour = colour});
}

/// The highlight belongs to the drawing of whatever holds the cell, and goes when that is next drawn: whoever draws
/// the rows' colours again paints the bye cells again too.
void paintBye(const UICell& cell)
{
    if (const auto layer = cell.parent())
        layer->graphics().fillRect(DataGrids::HIGHLIGHT_COLOUR, {cell.x(), cell.y(), cell.width(), cell.height()});
}

}  // namespace

void DataScreen::highlightTrade()
{
    const Value colours = grid(0)->colours().copy();
    if (colours.size() <= 1)
        return;
    savedColours = {colours.copy()};

    int start = selectedDataRow();
    while (start > 0 && !startsTrade(colours, start))
        --start;
    int end = selectedDataRow() + 1;
    while (end < colours.size() && !startsTrade(colours, end))
        ++end;

    for (int row = start; row < end; ++row)
        colours.set(row, RowStyle::HIGHLIGHT);
    grid(0)->colours(colours);
    DataGrids::redrawColourCells();
}

int DataGrids::whichActionGrid()
{
    const Value colours = dataScreen().grid(0)->colours();
    int trade = -1;
    for (int row = 0; row <= selectedDataRow(); ++row) {
        if (startsTrade(colours, row))
            ++trade;
    }
    return trade;
}

void DataScreen::togglePick()
{
    const int row = selectedDataRow();
    const Value colours = selectedGrid()->colours().copy();
    if (row >= colours.size())
        return;

    const bool picked = colours[row] == Value(DataGrids::HIGHLIGHT_ROW_COLOUR);
    colours.set(row, picked ? elementOr(savedColours, container->selectDataGrid())[row]
                            : Value(DataGrids::HIGHLIGHT_ROW_COLOUR));
    countPicks(pickCount + (picked ? -1 : 1));
    selectedGrid()->colours(colours);
    container->drawRowColours();
    DataGrids::redrawColourCells();
}

std::vector<ChosenRow> DataGrids::rowIndices()
{
    const auto& screen = dataScreen();
    std::vector<ChosenRow> picks;
    for (int index = 0; index < screen.fill.numberOfGrids; ++index) {
        const auto grid = screen.grid(index);
        const Value colours = grid->colours();
        for (int row = 0; row < colours.size(); ++row) {
            if (colours[row] == Value(HIGHLIGHT_ROW_COLOUR))
                picks.push_back({.gridId = index, .rowId = row, .draftYear = grid == screen.fill.draftYearGrid.lock()});
        }
    }
    return picks;
}

std::vector<std::string> DataGrids::rowNames()
{
    std::vector<std::string> names;
    for (const ChosenRow& pick : rowIndices()) {
        const CellRow row = elementOr(dataScreen().grid(pick.gridId)->tableCells(), pick.rowId + 1);
        if (const auto cell = elementOr(row, DataScreen::NAME_COLUMN))
            names.push_back(replaceAll(cell->text(), "\r", " "));
    }
    return names;
}

void DataGrids::saveRowColours()
{
    auto& screen = dataScreen();
    screen.savedColours.clear();
    for (int index = 0; index < screen.fill.numberOfGrids; ++index)
        screen.savedColours.push_back(screen.grid(index)->colours().copy());
    countPicks(0);
}

void DataGrids::restoreRowColours()
{
    const auto& screen = dataScreen();
    for (int index = 0; index < countOf(screen.savedColours); ++index)
        screen.grid(index)->colours(screen.savedColours[index].copy());
    screen.container->drawRowColours();
    redrawColourCells();
    countPicks(0);
}

bool DataGrids::getCancel()
{
    auto& marks = dataScreen().fill.undoMarks;
    return marks && (*marks)[selectDataGrid()].contains(selectedDataRow());
}

void DataGrids::flipCancel()
{
    const int row = selectedDataRow();
    const CellRow cells = dataScreen().cells(row + 1);
    if (row < 0 || cells.empty())
        return;

    auto& marks = dataScreen().fill.undoMarks;
    if (!marks)
        marks.emplace();
    std::set<int>& marked = (*marks)[selectDataGrid()];
    if (!marked.insert(row).second)
        marked.erase(row);
    colourText(cells, marked.contains(row) ? OFF_COLOUR : ON_COLOUR);
}

void DataGrids::restoreCancels()
{
    auto& screen = dataScreen();
    for (int index = 0; index < screen.fill.numberOfGrids; ++index) {
        const CellTable& table = screen.grid(index)->tableCells();
        for (int row = 1; row < countOf(table); ++row)
            colourText(table[row], ON_COLOUR);
    }
    screen.fill.undoMarks.reset();
}

std::optional<std::vector<std::vector<int>>> DataGrids::undoTransactionIndexes()
{
    auto& fill = dataScreen().fill;
    if (!fill.undoMarks)
        return std::nullopt;

    std::vector<std::vector<int>> indexes;
    for (int index = 0; index < fill.numberOfGrids; ++index) {
        const std::set<int>& marked = (*fill.undoMarks)[index];
        indexes.emplace_back(marked.begin(), marked.end());
    }
    return indexes;
}

void DataGrids::colourCells(int gridIndex, int column)
{
    if (column < 0)
        return;

    CellRow& byes = dataScreen().fill.byeCells[gridIndex];
    byes.clear();
    for (const CellRow& row : dataGrid()->tableCells()) {
        const auto cell = elementOr(row, column);
        if (!cell || !cell->text().starts_with(BYE_PREFIX))
            continue;
        cell->text(cell->text().substr(BYE_PREFIX.size()));
        paintBye(*cell);
        byes.push_back(cell);
    }
}

void DataGrids::redrawColourCells()
{
    for (const auto& [gridIndex, byes] : dataScreen().fill.byeCells) {
        for (const auto& cell : byes)
            paintBye(*cell);
    }
}

void DataGrids::standingsDividers(const std::vector<int>& positions, const std::vector<std::string>& titles)
{
    for (int i = 0; i < countOf(positions); ++i)
        newDivider(positions[i], elementOr(titles, i));
}

void DataGrids::newDivider(int row, std::string_view title)
{
    const auto grid = dataGrid();
    const auto first = elementOr(elementOr(grid->tableCells(), row), 0);
    if (!first)
        return;

    const Rect box{0, first->y(), grid->width(), first->height()};
    const auto band = make<UICell>(grid, box.x, box.y);
    band->text(title);
    band->place(box);
    band->defaultColour(DIVIDER_COLOUR);
    dataScreen().dividers.push_back(band);
}

void DataGrids::clearDividers()
{
    for (const auto& band : std::exchange(dataScreen().dividers, {}))
        band->removeFromParent();
}

void DataGrids::resizeDividers(double width)
{
    for (const auto& band : dataScreen().dividers)
        band->fixwidth(width);
    redrawColourCells();
}

}  // namespace views
