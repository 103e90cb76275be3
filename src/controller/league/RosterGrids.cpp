/*
 * Counts the grids a roster needs, opens the shared screen for that number, then fills them in
 * order: the parts, the draft picks, the salaries. The helpers claim their grids with nextGrid, so
 * the calls between begin and finish must keep that order and match the count. Rows of parts and
 * picks go through the static DataGrids interface, while salaries are written to the grid itself.
 */
#include "controller/league/RosterGrids.h"

#include "controller/shared/Context.h"
#include "extendedZorness/grids/UISimpleDataGrid.h"
#include "extendedZorness/scrollers/UIScrollTouchGrids.h"
#include "model/players/TeamRosterRequest.h"
#include "views/data/DataGrids.h"

#include <algorithm>

namespace controller {

namespace {

void addPart(Context& context, TeamRosterRequest& roster, int index)
{
    context.grids.nextGrid(context.maps.scoringCategory->map()[roster.titleKey(index)]["name"].text());
    DataGrids::headerAndData(roster.headerAndData(index));
    DataGrids::dataGrids()->colours(colourList(roster.rowColours(index)));
}

void addDraftPicks(Grids& screen, TeamRosterRequest& roster, int index)
{
    const bool perYear = roster.hasDraftPicksPerYear();
    const auto grid = screen.nextGrid(perYear ? "Draft Picks" : roster.draftPicksTableTitle());
    if (!grid)
        return;

    if (perYear) {
        DataGrids::draftYearGrid(grid);
    } else {
        DataGrids::draftGrid(grid);
        // The picks follow the parts, so with three parts, numbered 0 to 2, this index is 3.
        DataGrids::dataGrids()->gridFixedColumns(index, 1);
    }
    const Value rows = perYear ? roster.draftPicksPerYearData() : roster.draftPicksHeaderAndData();
    const Value colours = white(rows.size());
    DataGrids::headerAndData(rows);
    DataGrids::dataGrids()->colours(colours);
}

void addSalaries(Grids& screen, const TeamRosterRequest& roster, std::string_view title)
{
    const auto grid = screen.nextGrid(title);
    if (!grid)
        return;

    DataGrids::salaryGrid(grid);
    grid->data(roster.salariesGrid());

    // The grid would keep the colours of whatever it held before.
    grid->colours(white());
}

}  // namespace

void fillRosterGrids(Context& context, TeamRosterRequest& roster, const std::string& heading, Rgb headingBackground)
{
    // Parts beyond NUMBER_OF_GRIDS are left out, while picks and salaries are counted on top of
    // that cap. Three parts with both extras make five grids.
    const int parts = std::min(roster.numberOfGrids(), DataGrids::NUMBER_OF_GRIDS);
    const auto salaryTitle = roster.salaryTitle();
    const int grids = parts + (roster.hasDraftPicks() ? 1 : 0) + (salaryTitle ? 1 : 0);
    roster.begin();
    roster.positionMap(context.maps.position->map());
    roster.statusMap(context.maps.fantasyItemStatus->map());

    Grids& screen = context.grids;
    screen.begin({.grids = grids, .frozenColumns = 2, .heading = heading, .headingBackground = headingBackground});
    for (int index = 0; index < parts; ++index)
        addPart(context, roster, index);
    if (roster.hasDraftPicks())
        addDraftPicks(screen, roster, parts);
    if (salaryTitle)
        addSalaries(screen, roster, *salaryTitle);
    screen.finish();

    // A second pass, after finish, colours the bye column of the parts alone and passes over picks
    // and salaries. It leaves the last part selected.
    for (int index = 0; index < parts; ++index) {
        DataGrids::selectDataGrid(index);
        DataGrids::colourCells(index, roster.byeColumn(index));
    }
}

}  // namespace controller
