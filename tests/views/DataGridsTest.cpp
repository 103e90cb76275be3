/*
 * Drives the data grids by taps and holds on an open screen, then checks the events sent, the
 * names and rows reported, and the colours left behind. DataGrids and the shell's mode are reached
 * through static calls, so a test sets the mode and fills the grids before it touches a row. Row
 * numbers come in two kinds: taps and row operations count the heading as row 0, while rowIndices
 * and undoTransactionIndexes count from the first data row. Colours carry meaning too, and several
 * tests check that they return after a change.
 */
#include "views/data/DataGrids.h"

#include "base/Number.h"
#include "base/Text.h"
#include "extendedZorness/grids/UICell.h"
#include "views/Screens.h"
#include "views/shell/Pages.h"
#include "views/shell/SlideOutNavigation.h"
#include "zorcomponents/controls/UIButton.h"
#include "zorcomponents/engine/UI.h"

#include <ranges>

namespace views {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Shell = SlideOutNavigation;

constexpr Rgb ACTIVE = 0xAAFFAA;
constexpr Rgb BENCH = 0xFFDDAA;
// Marks the first row of a trade; the rows below it, up to the next of this colour, belong to the
// same trade.
constexpr Rgb TRADE = 0x033366;

class DataScreen : public Screens {
protected:
    struct Grid {
        /// Each row as its position and its name, parted by a comma.
        Texts rows;
        // One colour for each data row, with none for the heading, so the colour at index 0
        // belongs to table row 1.
        std::vector<Value> colours;
    };

    void SetUp() override { open(); }

    static Ref<UISimpleDataGrid> grid(int index) { return DataGrids::dataGrids()->dataGrids().at(index); }

    // Rebuilds the grids from the given rows, at most NUMBER_OF_GRIDS of them, and hides the grids
    // left over. The layout comes last, since the taps that follow aim at the centres of laid-out
    // cells.
    static void fill(const std::vector<Grid>& grids)
    {
        DataGrids::initialise(countOf(grids));
        DataGrids::pageButtonsEnabled(false);
        for (int i = 0; i < DataGrids::NUMBER_OF_GRIDS; ++i) {
            grid(i)->visible(hasIndex(grids, i));
            grid(i)->includeInLayout(hasIndex(grids, i));
        }
        for (int i = 0; i < countOf(grids); ++i) {
            const Value rows = Value::list({Value::list({"Pos", "Player", "Points"})});
            // The added "1" fills the Points column: "C,Ann" becomes the cells C, Ann and 1. In
            // "SS, " the name is a single blank, which stands for an empty place.
            for (const std::string& row : grids[i].rows)
                rows.append(Value::listOf(split(row + ",1", ",")));
            // The calls that take no grid index, such as headerAndData, act on the grid selected
            // here, so this must come before them.
            DataGrids::selectDataGrid(i);
            grid(i)->title("Grid");
            DataGrids::headerAndData(rows);
            grid(i)->colours(Value::listOf(grids[i].colours));
        }
        DataGrids::doLayout();
    }

    static Point nameCell(int index, int row)
    {
        return drive::Driver::centreOf(grid(index)->tableCells().at(row).at(1));
    }

    void tapRow(int index, int row) { tap(nameCell(index, row)); }

    // The finger rests for 80 frames so that the touch counts as a long press and not as a tap; 30
    // more frames run after the release, before a test reads the outcome.
    void holdRow(int index, int row)
    {
        const Point point = nameCell(index, row);
        _driver->down(point.x, point.y);
        _driver->frames(80);
        _driver->up(point.x, point.y);
        _driver->frames(30);
    }

    // Skips the heading and joins position and name as Grid::rows writes them, so that the two can
    // be compared directly. Points are left out.
    static Texts rows(int index)
    {
        Texts found;
        for (const CellRow& row : grid(index)->tableCells() | std::views::drop(1))
            found.push_back(row.at(0)->text() + "," + row.at(1)->text());
        return found;
    }

    const Grid _roster{{"C,Ann", "1B,Bob", "SS, ", "OF,Cy", " ,Dee", " ,Eve"},
                       {ACTIVE, ACTIVE, ACTIVE, ACTIVE, BENCH, BENCH}};
    const Grid _pair{{"P,Flo", "P,Gus"}, {ACTIVE, BENCH}};
};

TEST_F(DataScreen, WhatARowTapSendsDependsOnTheTabTheGridAndTheName)
{
    struct Case {
        void (*mode)();
        int grid;
        int row;
        Texts events;
    };
    // Row 3 of the roster has a blank name: standings open a pop-up for it all the same, and the
    // team roster does not. Row 0 is the heading. With the team roster on show, the salary grid
    // stays silent and the draft year grid answers.
    const Case cases[] = {
        {Shell::standingsMode, 0, 3, {"showPopUp"}},
        {Shell::standingsMode, 2, 1, {}},
        {Shell::teamRosterMode, 0, 1, {"showPopUp"}},
        {Shell::teamRosterMode, 0, 3, {}},
        {Shell::teamRosterMode, 0, 0, {}},
        {Shell::teamRosterMode, 1, 1, {}},
        {Shell::teamRosterMode, 2, 1, {"showPopUp"}},
        {Shell::liveScoringMode, 0, 2, {"liveScoringPopUp"}},
        {Shell::pendingTransactionsMode, 0, 1, {}},
        {Shell::transactionHistoryMode, 0, 2, {"showProfile"}},
    };
    fill({_roster, _pair, _pair});
    DataGrids::salaryGrid(grid(1));
    DataGrids::draftYearGrid(grid(2));

    for (const Case& each : cases) {
        each.mode();
        // Keeps the row chosen in one case from influencing the next, as the grids are filled just
        // once for all the cases.
        DataGrids::clearSelection();
        tapRow(each.grid, each.row);
        EXPECT_EQ(sent(), each.events) << Shell::mode() << ", grid " << each.grid << ", row " << each.row;
    }
}

TEST_F(DataScreen, ALongPressAsksForTheProfileOfANamedPlayerOnly)
{
    fill({_roster});
    Shell::playersMode();
    // Selects Ann first and discards her events, so that "Bob" below can come only from the hold
    // itself.
    tapRow(0, 1);
    sent();

    holdRow(0, 2);
    EXPECT_THAT(sent(), ElementsAre("showProfile"));
    EXPECT_EQ(DataGrids::trName(), "Bob");

    holdRow(0, 3);
    EXPECT_THAT(sent(), IsEmpty());
}

TEST_F(DataScreen, RowOperationsKeepPositionsAndColoursInTheirPlaces)
{
    Shell::teamRosterMode();
    fill({_pair, _roster});
    // Row 5 is Dee, on the bench. Row 3, the SS without a name, is the one empty place that
    // emptyRowPosition can find; C is taken by Ann, hence -1.
    tapRow(1, 5);
    EXPECT_TRUE(DataGrids::isReserve());
    EXPECT_EQ(DataGrids::emptyRowPosition("SS"), 3);
    EXPECT_EQ(DataGrids::emptyRowPosition("C"), -1);
    EXPECT_EQ(DataGrids::insertRowPosition("SS", ACTIVE), -1);
    EXPECT_EQ(DataGrids::insertRowPosition("C", ACTIVE), 3);

    // The insert goes below the given row, so "2B" becomes row 5 and Dee moves to row 6. The swap
    // exchanges names but not positions or colours, giving "2B,Dee" above a blank row, which the
    // delete removes. Inserting at 0 puts "DH" straight under the heading.
    DataGrids::clearSelection();
    DataGrids::insertRow(4, "2B");
    DataGrids::swapWith(5, 6);
    DataGrids::deleteRow(6);
    DataGrids::insertRow(0, "DH", BENCH);
    EXPECT_THAT(rows(1), ElementsAre("DH, ", "C,Ann", "1B,Bob", "SS, ", "OF,Cy", "2B,Dee", " ,Eve"));
    EXPECT_EQ(grid(1)->colours(), Value::list({BENCH, ACTIVE, ACTIVE, ACTIVE, ACTIVE, ACTIVE, BENCH}));
    EXPECT_THAT(rows(0), ElementsAre("P,Flo", "P,Gus"));
}

TEST_F(DataScreen, WithoutASelectionOrOutsideTheGridNothingHappens)
{
    // Rows and columns of 99 lie outside the grid. The two names are joined so that a single
    // comparison proves both empty.
    const auto tryEverything = [](int row) {
        DataGrids::insertRow(row, "C");
        DataGrids::deleteRow(row);
        DataGrids::swapWith(1, row);
        DataGrids::flipCancel();
        DataGrids::newDivider(99, "East");
        DataGrids::colourCells(0, 99);
        EXPECT_EQ(DataGrids::pName() + DataGrids::trName(), "");
        EXPECT_FALSE(DataGrids::hasAName() || DataGrids::isReserve() || DataGrids::getCancel());
        EXPECT_EQ(DataGrids::whichActionGrid(), -1);
        EXPECT_THAT(rows(0), ElementsAre("P,Flo", "P,Gus"));
    };
    // Before the first tap there is no grid to act on, so even row 2, a real one, must stay as it
    // is.
    fill({_pair});
    tryEverything(2);

    tapRow(0, 1);
    // Clearing drops the row but keeps the tapped grid as the target, so from here the rows tried
    // are those just outside 0 to 2.
    DataGrids::clearSelection();
    tryEverything(-1);
    tryEverything(3);
}

TEST_F(DataScreen, TapsInTheTradeWizardPickAndUnpickRows)
{
    Shell::proposeTradeMode();
    Pages::goToDataGrid();
    fill({_roster, _pair});
    DataGrids::draftYearGrid(grid(1));
    // Must follow fill, for these are the colours that come back when a row is unpicked.
    DataGrids::saveRowColours();
    const auto next = UI::findViewById<UIButton>("apply");

    // Gus is tapped before Dee, yet names and indices come out in grid order. Table rows 5 and 2
    // are reported as 4 and 1, without the heading, and the flag is true for the draft year grid.
    tapRow(1, 2);
    tapRow(0, 5);
    EXPECT_EQ(next->text(), " Next ");
    EXPECT_THAT(DataGrids::rowNames(), ElementsAre("Dee", "Gus"));
    EXPECT_EQ(DataGrids::rowIndices(), (std::vector<ChosenRow>{{0, 4, false}, {1, 1, true}}));

    tapRow(1, 2);
    EXPECT_TRUE(next->mouseEnabled());
    tapRow(0, 5);
    EXPECT_FALSE(next->mouseEnabled());
    EXPECT_EQ(grid(0)->colours(), Value::listOf(_roster.colours));
    EXPECT_THAT(sent(), IsEmpty());
}

TEST_F(DataScreen, ATappedTradeIsNamedBeforeItsBlockIsHighlighted)
{
    constexpr Rgb LIT = 0x9999FF;
    Shell::pendingTradesMode();
    fill({{{"a,1", "b,2", "c,3", "d,4", "e,5"}, {TRADE, ACTIVE, BENCH, TRADE, ACTIVE}}});
    std::vector<int> trades;
    // Reads the trade's number while the event is being sent. It has to be known before the
    // highlight paints over the TRADE rows that part one trade from the next.
    _screen->addEventListener("showPopUp", [&] { trades.push_back(DataGrids::whichActionGrid()); });

    tapRow(0, 3);
    EXPECT_EQ(grid(0)->colours(), Value::list({LIT, LIT, LIT, TRADE, ACTIVE}));
    // Without this the first trade would still be lit, its TRADE row gone, and the second tap
    // could not be told to lie in trade 1.
    DataGrids::restoreRowColours();
    tapRow(0, 4);
    EXPECT_EQ(grid(0)->colours(), Value::list({TRADE, ACTIVE, BENCH, LIT, LIT}));
    EXPECT_THAT(trades, ElementsAre(0, 1));
}

TEST_F(DataScreen, UndoMarksGreyTheirRowsUntilTheyAreRestored)
{
    Shell::pendingTransactionsMode();
    fill({_roster, _pair});
    const auto colourOfRow = [](int row) { return grid(0)->tableCells()[row][1]->getTextFormat().colour; };
    EXPECT_FALSE(DataGrids::undoTransactionIndexes());

    // Row 2 of grid 1 is flipped twice and so ends unmarked. Grid 0 keeps table rows 4 and 1,
    // reported as 0 and 3 in ascending order, and grid 1 keeps an empty list in its place.
    for (const auto& [index, row] : {std::pair{0, 4}, {1, 2}, {0, 1}, {1, 2}}) {
        tapRow(index, row);
        DataGrids::flipCancel();
    }
    EXPECT_EQ(DataGrids::undoTransactionIndexes(), (std::vector<std::vector<int>>{{0, 3}, {}}));
    EXPECT_EQ(colourOfRow(4), DataGrids::OFF_COLOUR);

    DataGrids::restoreCancels();
    EXPECT_FALSE(DataGrids::undoTransactionIndexes());
    EXPECT_EQ(colourOfRow(4), DataGrids::ON_COLOUR);
}

TEST_F(DataScreen, TheHeadingReportsTapsOnlyWhileItIsClickable)
{
    for (bool clickable : {false, true}) {
        DataGrids::initialise(1, "Line-ups lock at noon", Colour::WHITE, clickable);
        DataGrids::doLayout();
        tap("gridHeading");
        EXPECT_EQ(sent(), clickable ? Texts{"textHeadingClicked"} : Texts{});
    }
}

}  // namespace
}  // namespace views
