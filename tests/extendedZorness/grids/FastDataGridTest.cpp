/*
 * Drives UIFastDataGrid, which keeps a text cell for each column of each row, and
 * UISpecialDataGrid, which adds pictures to such cells. The tests load a grid from markup, hand it
 * rows and then read back texts, cell boxes, pixels and the data. Much depends on how the rows
 * arrive: a refill through data or headerAndData keeps the existing cells and forces the first
 * row's length on the others, while newData lets a short row span the table. Where a header is
 * present it counts as row 0 in the row indexes used here. The expected positions rest on a stage
 * 360 wide.
 */
#include "extendedZorness/grids/UIFastDataGrid.h"

#include "extendedZorness/grids/UISpecialDataGrid.h"
#include "support/Grids.h"
#include "support/Printing.h"

#include <gmock/gmock.h>

#include <cmath>

namespace extendedZorness {
namespace {

using namespace support;
using drive::Driver;
using testing::ElementsAre;

// Too long for one line on a stage 360 wide, yet it fits in two, which the wrapping tests count
// on.
const std::string LONG_TEXT = "The Northern Lights send their whole bench to the Harbour Seals for two draft picks";

// The width that the text takes on one line, with the gutter on both sides and the left margin, if
// one is set. The right margin is not included.
double textWidthOf(const UICell* cell)
{
    return cell->textWidth() + 2 * TextField::GUTTER + cell->getTextFormat().leftMargin.value_or(0);
}

TEST(FastDataGrid, DrawsAHeaderAndCyclesTheRowColoursOfTheListItWasGiven)
{
    Driver driver(R"(<fastDataGrid id="grid" background="#033366"/>)");
    auto grid = driver.find<UIFastDataGrid>("grid");
    // Samples the first cell of each row, so a header's colour comes first in the result.
    const auto rowColours = [&] {
        std::vector<Rgb> colours;
        for (const CellRow& row : grid->tableCells())
            colours.push_back(colourBehind(driver, row.front()));
        return colours;
    };

    grid->headerAndData(numberedRows(3, 2));
    // numberedRows gives one row more than its count, the first being meant as a header: 3 makes
    // four rows. The data colours start afresh below the header, so the first and third data rows
    // match.
    EXPECT_THAT(rowColours(), ElementsAre(0x033366, 0xE8EDF5, 0xCFD8E9, 0xE8EDF5));
    EXPECT_FALSE(cellAt(grid, 0, 0)->border());
    EXPECT_TRUE(cellAt(grid, 1, 0)->border());

    const Value list = Value::list({0xFF0000, 0x00FF00});
    grid->colours(list);
    // The list is changed after the grid has got it, and the second row still turns blue: the grid
    // reads the same list, not a copy taken at the call.
    list.set(1, 0x0000FF);
    grid->data(numberedRows(1, 2));
    EXPECT_THAT(rowColours(), ElementsAre(0xFF0000, 0x0000FF));
    // Filled through data, row 0 is no longer a header and takes the text colour of a data row.
    EXPECT_EQ(cellAt(grid, 0, 0)->getTextFormat().colour, 0x333333u);

    // An empty list brings the default colours back, and the rows on show are repainted without
    // new data.
    grid->colours(Value::list());
    EXPECT_THAT(rowColours(), ElementsAre(0xE8EDF5, 0xCFD8E9));
}

TEST(FastDataGrid, ARefillKeepsItsCellsAndGivesEveryRowTheLengthOfTheFirst)
{
    Driver driver(R"(<fastDataGrid id="grid"/>)");
    auto grid = driver.find<UIFastDataGrid>("grid");
    grid->headerAndData(rowsOf({{"a", "b"}, {"<b>bold</b>", "x"}, {"y", "z"}}));
    const auto kept = cellAt(grid, 1, 0);

    // The header sets three columns: "2" is followed by an empty cell, "4" is dropped and the
    // empty row gets three empty cells.
    grid->headerAndData(rowsOf({{"a", "b", "c"}, {"1", "2"}, {"1", "2", "3", "4"}, {}}));
    EXPECT_THAT(textsOf(grid),
                ElementsAre(Texts{"a", "b", "c"}, Texts{"1", "2", ""}, Texts{"1", "2", "3"}, Texts{"", "", ""}));
    EXPECT_EQ(cellAt(grid, 1, 0), kept);
    // The cell is the same object that showed bold markup before, so its old format must not leak
    // into the new text.
    EXPECT_EQ(kept->getTextFormat().bold, false);
    EXPECT_EQ(cellAt(grid, 0, 2)->getTextFormat().colour, Colour::WHITE);

    // With one row of one cell, the surplus cells have to leave the grid, not just lose their
    // text.
    grid->headerAndData(rowsOf({{"a"}}));
    EXPECT_EQ(grid->numChildren(), 1);
}

TEST(FastDataGrid, TheSharedPoolServesEveryGridThatAsksForIt)
{
    Driver driver(R"(<vertical>
                         <simpleDataGrid id="simple" recycle="shared" colour="#FF0000"/>
                         <fastDataGrid id="own" recycle="true"/>
                         <fastDataGrid id="fast" recycle="shared" colour="#0000FF"/>
                     </vertical>)");
    auto simple = driver.find<UISimpleDataGrid>("simple");
    auto own = driver.find<UIFastDataGrid>("own");
    auto fast = driver.find<UIFastDataGrid>("fast");
    simple->data(numberedRows(3, 2));
    const auto pooled = cellAt(simple, 0, 0);
    // Clearing hands the cells to the shared pool, which takes them off their parent.
    simple->clear();
    EXPECT_FALSE(pooled->parent());

    // The grid with a pool of its own is filled first. Had it drawn on the shared pool, it would
    // have taken the waiting cell before the other grid could.
    own->data(rowsOf({{"own"}}));
    fast->data(rowsOf({{"reused"}}));
    EXPECT_NE(cellAt(own, 0, 0), pooled);
    EXPECT_EQ(cellAt(fast, 0, 0), pooled);
    EXPECT_EQ(pooled->parent(), fast);
    // The reused cell was a block of several rows in the simple grid, so its height and border
    // colour must be set anew by its next owner.
    EXPECT_EQ(pooled->height(), cellAt(own, 0, 0)->height());
    EXPECT_EQ(pooled->borderColour(), 0x0000FFu);
}

TEST(FastDataGrid, ColumnsAreMeasuredSharedOutOrSqueezed)
{
    Driver driver(R"(<vertical border="false">
                         <fastDataGrid id="plain"/>
                         <fastDataGrid id="wrapping" wordWrap="true"/>
                     </vertical>)");
    auto plain = driver.find<UIFastDataGrid>("plain");
    auto wrapping = driver.find<UIFastDataGrid>("wrapping");

    plain->data(rowsOf({{"1", LONG_TEXT, "two\nlines"}}));
    EXPECT_FALSE(plain->fits());
    // Without wrapping a column gets the full width of its text plus 1, rounded up, even if the
    // table then runs off the stage.
    EXPECT_EQ(cellAt(plain, 0, 1)->width(), std::ceil(textWidthOf(cellAt(plain, 0, 1)) + 1));
    EXPECT_EQ(cellAt(plain, 0, 1)->numLines(), 1);
    // The whole row takes the height of its tallest cell, here the one with two lines, plus 4.
    EXPECT_EQ(cellAt(plain, 0, 0)->height(), cellAt(plain, 0, 2)->textHeight() + 4);

    plain->data(rowsOf({{"1", "1", "1"}}));
    EXPECT_TRUE(plain->fits());
    // Equal short texts share the spare width: 360 / 3 = 120 each.
    EXPECT_NEAR(cellAt(plain, 0, 1)->width(), 120, 1);
    EXPECT_EQ(plain->rightEdge(), 360);

    // With wrapping the wide column is squeezed until the table fits, and its text breaks into a
    // second line.
    wrapping->data(rowsOf({{"1", LONG_TEXT}}));
    EXPECT_NEAR(wrapping->rightEdge(), 360, 2);
    EXPECT_EQ(cellAt(wrapping, 0, 1)->numLines(), 2);
    EXPECT_GT(wrapping->rowHeight(0), 30);
}

TEST(FastDataGrid, RoundingNeverCutsTheLastColumnOfATableThatJustFits)
{
    Driver driver(R"(<fastDataGrid id="grid"/>)");
    auto grid = driver.find<UIFastDataGrid>("grid");
    grid->data(rowsOf({Texts(12, "100")}));

    // Most of these widths do not divide by 12, 361 for one, so the columns must be rounded. If
    // the last column paid for the rounding, its text would break.
    for (int width = 360; width < 400; ++width) {
        driver.resize(width, 640);
        EXPECT_EQ(cellAt(grid, 0, 11)->numLines(), 1) << width;
    }
    EXPECT_TRUE(grid->fits());
}

TEST(FastDataGrid, GivenWidthsAndPercentagesReplaceMeasuring)
{
    Driver driver(R"(<vertical border="false">
                         <fastDataGrid id="given" widths="100%,38"><data><row>a,b</row></data></fastDataGrid>
                         <fastDataGrid id="shares"><widths>50,10</widths><data><row>a,b,c,d</row></data></fastDataGrid>
                     </vertical>)");
    auto given = driver.find<UIFastDataGrid>("given");
    // The pixels are taken off first and the percentage gets the rest: 360 - 38 = 322.
    EXPECT_EQ(cellAt(given, 0, 1)->x(), 322);
    // Columns beyond the given widths repeat the last one: 50% is 180, and the second and third
    // columns take 36 each.
    EXPECT_EQ(cellAt(driver.find<UIFastDataGrid>("shares"), 0, 3)->x(), 180 + 36 + 36);

    // Empty widths return the grid to measuring. Two equal texts then halve the 360.
    given->widths("");
    given->doLayout();
    EXPECT_NEAR(cellAt(given, 0, 1)->x(), 180, 1);
}

TEST(FastDataGrid, AShortRowOfARebuildSpansAndWrapsOrWidensTheTable)
{
    for (const bool wraps : {true, false}) {
        Driver driver(wraps ? R"(<fastDataGrid id="grid"/>)" : R"(<fastDataGrid id="grid" colSpanWrap="false"/>)");
        auto grid = driver.find<UIFastDataGrid>("grid");
        grid->hasHeader(true);
        grid->newData(rowsOf({{"a", "b", "c"}, {LONG_TEXT}, {}, {"1", "2", "3"}}));

        const auto span = cellAt(grid, 1, 0);
        // The lone text reaches the right edge of the third column, whether it wraps or widens the
        // table.
        EXPECT_EQ(span->right(), cellAt(grid, 3, 2)->right());
        EXPECT_EQ(span->numLines(), wraps ? 2 : 1);
        EXPECT_EQ(grid->fits(), wraps);
        EXPECT_EQ(grid->rowHeight(2), 0);
        // The empty row 2 has no height, so the point just below the span already belongs to row
        // 3.
        EXPECT_EQ(grid->yToRow(span->bottom() - 1), 1);
        EXPECT_EQ(grid->yToRow(span->bottom() + 1), 3);
    }
}

TEST(FastDataGrid, RowOperationsKeepTheDataInStepWhetherOrNotItHoldsTheHeader)
{
    Driver driver(R"(<fastDataGrid id="grid"><header>h</header><data><row>a</row><row>b</row></data></fastDataGrid>)");
    auto grid = driver.find<UIFastDataGrid>("grid");
    // From h, a, b the two inserts give h, first, a, b, last, the swap of 2 and 4 gives h, first,
    // last, b, a, and deleting row 3 drops b. Row 9 does not exist, so the last call changes
    // nothing.
    const auto edit = [&] {
        const double height = grid->rowHeight(1);
        grid->insertRow(3, Value::list({"last"}));
        grid->insertRow(1, Value::list({"first"}));
        grid->swapRows(2, 4);
        grid->deleteRow(3);
        grid->deleteRow(9);
        EXPECT_THAT(textsOf(grid), ElementsAre(Texts{"h"}, Texts{"first"}, Texts{"last"}, Texts{"a"}));
        EXPECT_NEAR(grid->rowPosition(3), 3 * height, 1e-9);
    };

    edit();
    // The header came separately, so it is absent from the data, although the indexes in edit
    // counted it.
    EXPECT_EQ(grid->data(), rowsOf({{"first"}, {"last"}, {"a"}}));

    grid->headerAndData(rowsOf({{"h"}, {"a"}, {"b"}}));
    edit();
    EXPECT_EQ(grid->data(), rowsOf({{"h"}, {"first"}, {"last"}, {"a"}}));
}

TEST(FastDataGrid, TextsAreRewrittenAndReadBackUnderTheHeader)
{
    Driver driver(R"(<fastDataGrid id="grid"><header>h,i</header><data><row>a,b</row></data></fastDataGrid>)");
    auto grid = driver.find<UIFastDataGrid>("grid");
    // The new row is shorter than the header and is padded to the header's two columns.
    grid->dataProvider(rowsOf({{"x"}}));
    EXPECT_THAT(textsOf(grid), ElementsAre(Texts{"h", "i"}, Texts{"x", ""}));

    cellAt(grid, 1, 1)->text("y");
    // A text set directly on a cell reaches the grid's data through this call.
    grid->invalidate(true);
    EXPECT_EQ(grid->data(), rowsOf({{"x", "y"}}));

    grid->textSize(26);
    EXPECT_GT(grid->rowPosition(1), 30);
}

class SpecialDataGrid : public testing::Test {
protected:
    // The driver is declared before the grid because the grid's initializer searches it.
    Driver driver{R"(<specialDataGrid id="grid" imageMarginH="3" imageMarginV="4"/>)"};
    Ref<UISpecialDataGrid> grid = driver.find<UISpecialDataGrid>("grid");
    Value flag = flagClass();
};

TEST_F(SpecialDataGrid, PlacesPicturesRoundTheTextAndConsumesTheRows)
{
    // A cell may be a list of pictures round a text, nothing, a lone picture or a plain value.
    const Value row = Value::list({Value::list({flag, "R&D <b>", flag}), Value(), flag, 7});
    grid->data(Value::list({row}));

    EXPECT_THAT(textsOf(grid), ElementsAre(Texts{"R&D <b>", "", "", "7"}));
    // The grid empties the texts out of the caller's own rows and leaves its pictures there as
    // Bitmap objects, so a row cannot be shown twice.
    EXPECT_TRUE(row[0][1].isNone());
    EXPECT_TRUE(row[3].isNone());
    EXPECT_EQ(grid->rowHeight(0), 24 + 2 * 4);

    const auto name = cellAt(grid, 0, 0);
    // The text is kept clear of a picture 10 wide with 3 on either side: 10 + 2 * 3 = 16.
    EXPECT_EQ(name->getTextFormat().leftMargin, 16);
    EXPECT_EQ(name->getTextFormat().rightMargin, 16);
    EXPECT_EQ(stageBox(row[0][0].object<Bitmap>()), (Rect{3, 4, 10, 24}));
    EXPECT_EQ(stageBox(row[0][2].object<Bitmap>()).right(), name->right() - 3);
    EXPECT_EQ(stageBox(row[2].object<Bitmap>()).topLeft(), (Point{cellAt(grid, 0, 2)->x() + 3, 4}));

    grid->data(rowsOf({{"plain"}}));
    EXPECT_TRUE(driver.all<Bitmap>(grid).empty());
    // The cell is reused, so the margin that made room for the picture has to go with it.
    EXPECT_EQ(name->getTextFormat().rightMargin, 0);
}

TEST_F(SpecialDataGrid, ShowsNoPicturesFromNewDataNorBeyondTheFirstRowsLength)
{
    grid->newData(Value::list({Value::list({Value::list({"name", flag})})}));
    EXPECT_THAT(textsOf(grid), ElementsAre(Texts{"name"}));
    EXPECT_TRUE(driver.all<Bitmap>(grid).empty());

    for (const char* fill : {"rebuild", "refill"}) {
        // The rows are made anew in each pass because the grid consumes them. The header allows
        // one column, so the flag after "a" is not shown and must not raise its row to a picture's
        // height of 24.
        grid->headerAndData(Value::list({Value::list({"h"}), Value::list({flag}), Value::list({"a", flag})}));
        EXPECT_EQ(driver.all<Bitmap>(grid).size(), 1u) << fill;
        EXPECT_LT(grid->rowHeight(2), 24) << fill;
    }
}

}  // namespace
}  // namespace extendedZorness
