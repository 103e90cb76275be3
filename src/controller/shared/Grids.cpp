/*
 * Drives the static `DataGrids` screen through one fill: `begin` notes what the mode wants and
 * starts counting, `nextGrid` hands out the grids in turn, and `finish` hides the rest and lays
 * the screen out. The noted content is later compared with the current mode, to tell whether the
 * rows on the screen still belong to it.
 */
#include "controller/shared/Grids.h"

#include "base/Number.h"
#include "extendedZorness/grids/UISimpleDataGrid.h"
#include "extendedZorness/scrollers/UIScrollTouchGrids.h"
#include "views/data/DataGrids.h"
#include "views/shell/SlideOutNavigation.h"

#include <algorithm>

namespace controller {

namespace {

void showGrid(UISimpleDataGrid& grid, bool shown)
{
    grid.visible(shown);
    grid.includeInLayout(shown);
}

}  // namespace

Grids::Content Grids::wanted()
{
    // Four modes share `ROSTER`, so a change between them leaves the rows valid. A mode that is
    // not listed here wants `NONE`.
    static constexpr std::pair<std::string_view, Content> BY_MODE[] = {
        {SlideOutNavigation::STANDINGS_MODE, Content::LEAGUE_HOME},
        {SlideOutNavigation::PLAYERS_MODE, Content::PLAYERS},
        {SlideOutNavigation::TEAM_ROSTER_MODE, Content::ROSTER},
        {SlideOutNavigation::TEMPORARY_TEAM_ROSTER_MODE, Content::ROSTER},
        {SlideOutNavigation::MOVE_PLAYER_MODE, Content::ROSTER},
        {SlideOutNavigation::DROP_PLAYER_MODE, Content::ROSTER},
        {SlideOutNavigation::PROPOSE_TRADE_MODE, Content::TRADE_ROSTER},
        {SlideOutNavigation::PENDING_TRANSACTIONS_MODE, Content::PENDING_CLAIMS},
        {SlideOutNavigation::PENDING_TRADES_MODE, Content::PENDING_TRADES},
        {SlideOutNavigation::TRANSACTION_HISTORY_MODE, Content::HISTORY},
    };
    for (const auto& [mode, content] : BY_MODE) {
        if (mode == SlideOutNavigation::mode())
            return content;
    }
    return Content::NONE;
}

void Grids::reveal() const
{
    DataGrids::visible(true);
    // The mode wants rows but the grids hold others or outdated ones, so they are hidden under an
    // empty heading.
    if (wanted() != Content::NONE && shown() == Content::NONE)
        showErrorInGrid("");
}

void Grids::begin(const Fill& fill)
{
    // Noted from the mode at the time of filling, so the mode must already be the one that the
    // rows are for.
    _content = wanted();
    _alignWidths = fill.alignWidths;
    _filled = 0;
    DataGrids::initialise(std::min(fill.grids, DataGrids::NUMBER_OF_GRIDS), fill.heading, fill.headingBackground);
    DataGrids::visible(true);
    DataGrids::dataGrids()->fixedColumns(fill.frozenColumns);
}

Ref<UISimpleDataGrid> Grids::nextGrid(std::string_view title)
{
    // Callers have to expect null once every grid has been handed out.
    if (_filled == DataGrids::NUMBER_OF_GRIDS)
        return nullptr;

    DataGrids::selectDataGrid(_filled++);
    auto grid = DataGrids::dataGrid();
    showGrid(*grid, true);
    grid->widths("");
    grid->title(title);
    return grid;
}

void Grids::showErrorInGrid(std::string_view text)
{
    DataGrids::gridHeading(text);
    DataGrids::dataGrids()->visible(false);
}

void Grids::finish(bool editButton) const
{
    const auto container = DataGrids::dataGrids();
    const auto& grids = container->dataGrids();
    // With two grids filled, those from index 2 on are hidden. This comes before the layout, which
    // would otherwise still count them in.
    for (int index = _filled; index < countOf(grids); ++index)
        showGrid(*grids[index], false);

    container->alignGridWidths(_alignWidths);
    DataGrids::doLayout();
    container->clearHighlightRow();
    container->editButton(editButton);
    container->scrollPositionY(0);
}

void Grids::showPage(const Value& resultSet)
{
    DataGrids::period("page " + resultSet["pageNumber"].text() + "/" + resultSet["totalNumPages"].text());
    DataGrids::pageinatedResultSet(resultSet);
}

void Grids::showStatus(std::string_view text)
{
    DataGrids::period(text);
    DataGrids::pageButtonsEnabled(false);
}

int Grids::selectedGrid()
{
    return DataGrids::selectDataGrid();
}

int Grids::selectedRow()
{
    // The index 1 is the first row, 0 here; an index of 0 gives -1, which is no row.
    return DataGrids::index() - 1;
}

Value colourList(const std::vector<Rgb>& colours)
{
    return Value::listOf(std::vector<Value>(colours.begin(), colours.end()));
}

Value white(int length)
{
    return colourList(std::vector(length, Colour::WHITE));
}

}  // namespace controller
