/*
 * Checks that the flag picture in a grid's name cell stays beside the name while rows are edited
 * and columns are frozen or released. Rows go in through the scrolling view, a layout places the
 * pictures, and flagFollows then compares stage positions and a pixel. The layout must come before
 * the checks.
 */
#include "korbalt/UIKorbaltDataGrid.h"

#include "extendedZorness/scrollers/UIScrollDataGrids.h"
#include "support/Grids.h"
#include "support/Printing.h"

#include <gtest/gtest.h>

namespace korbalt {
namespace {

using namespace support;
using drive::Driver;

class KorbaltDataGrid : public testing::Test {
protected:
    static Value playerRow(const std::string& name)
    {
        // The name cell is a list of text and picture class; the 60 digits make the grid wide
        // enough to scroll sideways.
        return Value::list({"QB", Value::list({name, flagClass()}), std::string(60, '0')});
    }

    /// Whether the row's flag is on screen, 5 behind that character of the name and 4 below the row's top.
    testing::AssertionResult flagFollows(int row, int character)
    {
        const auto name = cellAt(grid, row, 1);
        const Point expected = name->localToGlobal({name->getCharBoundaries(character)->right() + 5, 4});
        for (const auto& flag : driver.all<Bitmap>(view)) {
            // Position alone would also accept a covered or clipped flag, so a pixel inside it
            // must be red too.
            if ((stageBox(flag).topLeft() - expected).length() < 1e-6 &&
                driver.pixel(toInt32(expected.x) + 5, toInt32(expected.y) + 5) == 0xFF0000)
                return testing::AssertionSuccess();
        }
        return testing::AssertionFailure() << "no flag at " << expected;
    }

    Driver driver{R"(<scrollDataGrids id="view" fixedColumns="0">
                         <korbaltDataGrid id="grid" imageMarginH="3" imageMarginV="4" multiLine="true"/>
                     </scrollDataGrids>)"};
    // Members are initialised in the order of declaration, so the driver must stand before the two
    // lookups that use it.
    Ref<UIScrollDataGrids> view = driver.find<UIScrollDataGrids>("view");
    Ref<UIKorbaltDataGrid> grid = driver.find<UIKorbaltDataGrid>("grid");
};

TEST_F(KorbaltDataGrid, AFlagFollowsTheFirstLineOfTheName)
{
    // Character 2 ends the first line in Ann and Zoë. In the third name character 0 is the line
    // break, so the flag goes behind Cy, the first line with text.
    view->data(Value::list({playerRow("Ann"), playerRow("Zoë\nHarbour Seals"), playerRow("\nCy")}));
    view->doLayout();

    EXPECT_TRUE(flagFollows(0, 2));
    EXPECT_TRUE(flagFollows(1, 2));
    EXPECT_TRUE(flagFollows(2, 2));
}

TEST_F(KorbaltDataGrid, FlagsFollowTheirRowsThroughEditsFreezingAndThawing)
{
    view->fixedColumns(2);
    view->headerAndData(Value::list({Value::list({"", "", ""}), playerRow("A"), playerRow("Bb"), playerRow("Ccc")}));
    view->doLayout();

    // Below the header stand A, Bb, Ccc. Inserting gives Dddd, A, Bb, Ccc; swapping 2 and 4 gives
    // Dddd, Ccc, Bb, A; deleting 3 leaves Dddd, Ccc, A, whose last characters are 3, 2 and 0.
    grid->insertRow(1, playerRow("Dddd"));
    grid->swapRows(2, 4);
    grid->deleteRow(3);
    const auto expectFlags = [&] {
        view->doLayout();
        view->scrollPositionX(20);
        EXPECT_EQ(driver.all<Bitmap>(view).size(), 3u);
        EXPECT_TRUE(flagFollows(1, 3));
        EXPECT_TRUE(flagFollows(2, 2));
        EXPECT_TRUE(flagFollows(3, 0));
    };
    expectFlags();
    // With two columns frozen the flags hang elsewhere in the view, not under the grid; releasing
    // the columns must bring all three back.
    EXPECT_TRUE(driver.all<Bitmap>(grid).empty());

    view->gridFixedColumns(0, 0);
    expectFlags();
    EXPECT_EQ(driver.all<Bitmap>(grid).size(), 3u);
}

TEST_F(KorbaltDataGrid, ShortAndEmptyRowsFreezeThePicturesTheyHave)
{
    view->fixedColumns(2);
    // One row ends after its first cell and one has no cells, so freezing two columns meets
    // missing cells. Two pictures remain, the short row's and A's.
    view->headerAndData(
        Value::list({Value::list({"", "", ""}), Value::list({flagClass()}), Value::list(), playerRow("A")}));
    view->doLayout();
    view->scrollPositionX(20);

    EXPECT_EQ(driver.all<Bitmap>(view).size(), 2u);
    EXPECT_TRUE(driver.all<Bitmap>(grid).empty());
    EXPECT_TRUE(flagFollows(3, 0));
}

TEST(KorbaltDataGridByName, IsBuiltByAScrolledGridContainer)
{
    Driver driver(R"(<scrollDataGrid id="view" datagrid="UIKorbaltDataGrid"/>)");
    EXPECT_TRUE(driver.find<UIScrollDataGrid>("view")->dataGrid().as<UIKorbaltDataGrid>());
}

}  // namespace
}  // namespace korbalt
