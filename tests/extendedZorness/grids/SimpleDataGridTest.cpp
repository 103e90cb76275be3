/*
 * Covers the arithmetic of column widths and two grids that save cells: UISimpleDataGrid, which
 * sets all its data rows as lines of one text block with tab stops, and UILongDataGrid, which
 * keeps cells for little more than the rows in view. The width functions are tested as plain
 * calculations. The grids are built by a Driver, filled, and checked through texts, row bands and
 * pixels. The long grid sits in a scrolling view, which receives its data and scroll positions.
 */
#include "extendedZorness/grids/UISimpleDataGrid.h"

#include "extendedZorness/grids/UILongDataGrid.h"
#include "extendedZorness/scrollers/UIScrollDataGrid.h"
#include "support/Grids.h"
#include "support/Printing.h"

#include <gmock/gmock.h>

namespace extendedZorness {
namespace {

using namespace support;
using drive::Driver;
using testing::ElementsAre;

TEST(ColumnWidths, EstimatesByKindOfCharacterAndIgnoresTags)
{
    // The width is a sum over kinds of character: the digits give 23.4 / 3 = 7.8 each, which is
    // 0.6 of the 13 passed in. The "<" in "a<b" opens no tag, so it is counted.
    const std::pair<const char*, double> cases[] = {{"Standings", 63.83},        {"Game Log", 63.05}, {"123", 23.4},
                                                    {"<b>Standings</b>", 63.83}, {"W@", 27.3},        {"a<b", 23.27}};
    for (const auto& [text, width] : cases)
        EXPECT_NEAR(estimatedTextWidth(13, text), width, 1e-9) << text;
}

TEST(ColumnWidths, PercentagesTakeWhatThePixelsLeave)
{
    // Pixels come off first: 300 - 38 = 262. A width that is no number counts as 0.
    EXPECT_THAT(givenWidths({"100%", "38"}, 300), ElementsAre(262, 38));
    EXPECT_THAT(givenWidths({"50%", "25%"}, 300), ElementsAre(150, 75));
    EXPECT_THAT(givenWidths({"wide", "100%"}, 300), ElementsAre(0, 300));
}

TEST(ColumnWidths, SpareWidthIsSharedEqually)
{
    ColumnWidths widths{50, 60};
    // The spare 300 - 110 = 190 gives each column 95, whatever its width was. A second call finds
    // nothing to share and says so.
    EXPECT_TRUE(shareOut(widths, 300));
    EXPECT_THAT(widths, ElementsAre(145, 155));
    EXPECT_FALSE(shareOut(widths, 300));
}

TEST(ColumnWidths, TheSqueezeCutsOnlyTheWidestColumnsAndNeverTooFar)
{
    // In the first case 390 is 90 too wide, so the two widest give 45 each and the 40 stays. In
    // the second the columns are too narrow to give up 80 and are left alone. In the third the
    // widest gives the whole 40.
    const struct {
        ColumnWidths before;
        double tableWidth;
        ColumnWidths after;
    } cases[] = {
        {{200, 150, 40}, 300, {155, 105, 40}},
        {{60, 50}, 30, {60, 50}},
        {{200, 140}, 300, {160, 140}},
    };
    // The binding copies each case, so squeeze can work on the widths in place.
    for (auto [widths, tableWidth, after] : cases) {
        squeeze(widths, tableWidth, UISimpleDataGrid::THRESHOLD);
        EXPECT_EQ(widths, after);
    }
}

TEST(SimpleDataGrid, ShowsAHeaderBlockAndADataBlockWithTabStopsAndLines)
{
    Driver driver(R"(<simpleDataGrid id="grid" widths="100%,60" background="#033366,#FFFF00,#00FF00" colour="#000000">
                         <title>League</title>
                     </simpleDataGrid>)");
    auto grid = driver.find<UISimpleDataGrid>("grid");
    grid->headerAndData(
        Value::list({Value::list({"Team", "W"}), Value::list({"A", 3.5}), Value::list({Value(), "2"})}));

    // Each cell ends in a tab and each row in a return. The header is a block of its own, the two
    // data rows share the other, and the missing value leaves an empty column.
    EXPECT_THAT(textsOf(grid), ElementsAre(Texts{"Team\tW\t\r"}, Texts{"A\t3.5\t\r\t2\t\r"}));
    EXPECT_EQ(grid->numChildren(), 3);
    const auto header = cellAt(grid, 0, 0);
    const auto block = cellAt(grid, 1, 0);
    EXPECT_EQ(header->y(), grid->titleCell()->height());
    EXPECT_LT(header->height(), 24);
    EXPECT_EQ(block->y(), header->bottom());
    // The stops are the right edges of the columns: 360 - 60 = 300, then 360.
    EXPECT_THAT(*block->getTextFormat().tabStops, ElementsAre(300, 360));
    // Character 2 is the "3" of 3.5, which starts just after the first stop.
    EXPECT_NEAR(block->getCharBoundaries(2)->x, 304, 4);

    const int secondLine = toInt32(grid->rowPosition(2));
    EXPECT_EQ(driver.pixel(200, toInt32(header->y()) + 5), 0x033366u);
    // Both data rows show the second background colour, since one block has one fill. The line
    // between them is found at the exact start of row 2.
    EXPECT_EQ(driver.pixel(200, secondLine - 5), 0xFFFF00u);
    EXPECT_EQ(driver.pixel(200, secondLine + 5), 0xFFFF00u);
    EXPECT_NE(driver.pixel(200, secondLine), 0xFFFF00u);
    EXPECT_NE(driver.pixel(300, secondLine + 5), 0xFFFF00u);
    // The column line seen in the data block does not run through the header.
    EXPECT_EQ(driver.pixel(300, toInt32(header->y()) + 1), 0x033366u);
}

TEST(SimpleDataGrid, DecidesMarkupCellByCellAndKeepsColumns)
{
    Driver driver(R"(<simpleDataGrid id="grid"/>)");
    auto grid = driver.find<UISimpleDataGrid>("grid");
    grid->data(rowsOf({{"<b>bold</b>", "R&D <b>", "a\tb"}}));

    const auto block = cellAt(grid, 0, 0);
    // The tab inside "a\tb" becomes a space, otherwise it would push the text into another column.
    // "R&D <b>" is not valid markup and stays as written, while its neighbour is read as markup.
    EXPECT_EQ(block->text(), "bold\tR&D <b>\ta b\t\r");
    EXPECT_EQ(block->getTextFormat(0, 1).bold, true);
    // Characters 14 and 15 belong to the third cell, so the bold of the first must not spread to
    // it.
    EXPECT_EQ(block->getTextFormat(14, 15).bold, false);

    grid->title("<b>Player Stats</b>");
    EXPECT_EQ(grid->titleCell()->text(), "Player Stats");
    grid->title("Wins & losses");
    EXPECT_EQ(grid->titleCell()->text(), "Wins & losses");
}

TEST(SimpleDataGrid, FindsTheRowBandAtAHeight)
{
    Driver driver(R"(<simpleDataGrid id="grid">
                         <title>League</title>
                         <data><header>a,b</header><row>1,2</row><row>3,4</row><row>5,6</row></data>
                     </simpleDataGrid>)");
    auto grid = driver.find<UISimpleDataGrid>("grid");

    ASSERT_EQ(grid->numberOfRows(), 4);
    EXPECT_TRUE(grid->fits());
    for (int row = 0; row < 4; ++row)
        EXPECT_EQ(grid->yToRow(grid->rowPosition(row) + grid->rowHeight(row) / 2), row);
    // 5 falls in the header although a title stands above it, while 0 itself is in no row, like a
    // height below the last one.
    EXPECT_EQ(grid->yToRow(5), 0);
    EXPECT_EQ(grid->yToRow(0), -1);
    EXPECT_EQ(grid->yToRow(grid->theHeight() + 1), -1);
}

TEST(SimpleDataGrid, NoRowsLeaveNothingEvenWithTheHeaderFlag)
{
    Driver driver(R"(<simpleDataGrid id="grid"/>)");
    auto grid = driver.find<UISimpleDataGrid>("grid");
    grid->headerAndData(numberedRows(2, 2));
    // The earlier header and rows must leave nothing behind, not even a fill, although the grid
    // was told to expect a header.
    grid->headerAndData(Value::list());

    EXPECT_EQ(grid->numberOfRows(), 0);
    EXPECT_EQ(grid->yToRow(5), -1);
    EXPECT_FALSE(grid->fits());
    EXPECT_FALSE(grid->findViewById("", 0, 0));
    EXPECT_EQ(driver.pixel(100, 5), Colour::WHITE);
}

class LongDataGrid : public testing::Test {
protected:
    /// The first cells of the rows that are shown, from top to bottom, which must follow each other without gaps.
    Texts shownRows()
    {
        std::vector<Ref<UICell>> cells;
        // The cells come in the order of the children, which need not be that of the rows, hence
        // the sort by their place on the stage.
        for (const auto& cell : driver.all<UICell>(grid)) {
            if (cell->name() == "0" && cell->isShown())
                cells.push_back(cell);
        }
        std::ranges::sort(cells, {}, [](const auto& cell) { return stageBox(cell).y; });

        Texts texts;
        for (const auto& cell : cells) {
            if (!texts.empty()) {
                EXPECT_NEAR(stageBox(cell).y, shownBottom, 1e-6);
            }
            // Kept after the call, so that a test can check how far down the last shown row
            // reaches. It is stale until shownRows runs again.
            shownBottom = stageBox(cell).bottom();
            texts.push_back(cell->text());
        }
        return texts;
    }

    Driver driver{R"(<scrollDataGrid id="view" datagrid="long"><title>All players</title></scrollDataGrid>)"};
    Ref<UIScrollDataGrid> view = driver.find<UIScrollDataGrid>("view");
    // The cast relies on datagrid="long" in the markup above.
    Ref<UILongDataGrid> grid = view->dataGrid().as<UILongDataGrid>();
    double shownBottom = 0;
};

TEST_F(LongDataGrid, HoldsOnlyTheRowsInViewWhereverItIsScrolled)
{
    view->headerAndData(numberedRows(1000, 3));
    // Also sets shownBottom, which the checks below use. The header, r0c0, is not among the rows
    // found.
    const int rowsInView = countOf(shownRows());
    EXPECT_EQ(shownRows().front(), "r1c0");
    EXPECT_EQ(grid->numberOfRows(), 1001);
    // A row outside the view has no place of its own: one below it reports the grid's height, and
    // further down one above it reports 0.
    EXPECT_EQ(grid->rowPosition(500), grid->theHeight());
    EXPECT_GE(shownBottom, 640);
    EXPECT_LT(shownBottom, 660);

    // Small steps let rows be moved from one end to the other. The jump to 9000 and the step back
    // then test a view with no row in common with the last.
    for (int y = 10; y <= 1000; y += 10)
        view->scrollPositionY(y);
    EXPECT_THAT(shownRows(), testing::Contains("r70c0"));
    EXPECT_GE(shownBottom, 640);

    view->scrollPositionY(9000);
    view->scrollPositionY(8990);
    EXPECT_THAT(shownRows(), testing::Contains("r490c0"));
    EXPECT_EQ(grid->rowPosition(3), 0);
    // Three columns, with five spare rows allowed: the number of cells must not grow with the
    // distance scrolled.
    EXPECT_LE(countOf(driver.all<UICell>(grid)), 3 * (rowsInView + 5));
}

TEST_F(LongDataGrid, TheLastRowCanBeReachedUnderATitle)
{
    view->headerAndData(numberedRows(60, 2));
    for (int y = 10; y <= 1000; y += 10)
        view->scrollPositionY(y);

    EXPECT_EQ(shownRows().back(), "r60c0");
    // The last row ends at the bottom of the stage, 640, so the title's height has been allowed
    // for in the scroll range.
    EXPECT_NEAR(shownBottom, 640, 0.5);
}

TEST_F(LongDataGrid, ShowsRowZeroWhenItIsNoHeaderAndNothingOnceCleared)
{
    view->data(rowsOf({{"first", "1"}, {"second", "2"}}));
    // A position above the top must not push out row 0, which is a data row here.
    view->scrollPositionY(-40);
    EXPECT_THAT(shownRows(), ElementsAre("first", "second"));

    view->clear();
    // Scrolling after a clear must not bring back rows from the old data.
    view->scrollPositionY(0);
    EXPECT_THAT(shownRows(), ElementsAre());
}

}  // namespace
}  // namespace extendedZorness
